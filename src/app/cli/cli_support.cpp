#include "cli_support.h"

#include "common/file_system.h"


TPileupStore cliStore(const TCliContext &context)
{
    return TPileupStore(context.folders.programFolder, context.folders.dataFolder);
}

bool cliPileupExists(TCliContext &context, const TPileupStore &store, const QString &pileup)
{
    if (folderExists(store.dataPileupFolder(pileup)) || folderExists(store.programPileupFolder(pileup)))
        return true;
    context.err << "There is no pileup named \"" << pileup << "\"\n";
    return false;
}

std::optional<int> cliSortColumn(TCliContext &context, TCliArgs &args, const QString &command, int columnCount,
                                 int *exitCode)
{
    bool missing = false;
    const std::optional<QString> sort = args.takeOption(QStringLiteral("--sort"), &missing);
    if (missing) {
        *exitCode = cliUsageError(context, command, QStringLiteral("--sort needs a column number"));
        return std::nullopt;
    }
    if (!sort)
        return 0;
    bool ok = false;
    const int column = sort->toInt(&ok);
    if (!ok || column < 0 || column >= columnCount) {
        *exitCode = cliUsageError(context, command,
                                  QStringLiteral("--sort takes a column number from 0 to %1").arg(columnCount - 1));
        return std::nullopt;
    }
    return column;
}

std::optional<QStringList> cliPositional(TCliContext &context, TCliArgs &args, const QString &command, int min,
                                         int max)
{
    QString unknown;
    const QStringList positional = args.positional(&unknown);
    if (!unknown.isEmpty()) {
        cliUsageError(context, command, QStringLiteral("unknown option ") + unknown);
        return std::nullopt;
    }
    if (positional.size() < min || positional.size() > max) {
        cliUsageError(context, command, QStringLiteral("wrong number of arguments"));
        return std::nullopt;
    }
    return positional;
}

bool cliCheckNamedRuns(TCliContext &context, const QList<TRankedRun> &runs, const QString &pileup,
                       const QStringList &runNames, QList<bool> *marks)
{
    for (const QString &runName : runNames) {
        const int index = FindRankedRun(runs, runName);
        if (index < 0) {
            context.err << "There is no run named \"" << runName << "\" in pileup \"" << pileup << "\"\n";
            return false;
        }
        (*marks)[index] = true;
    }
    return true;
}

void cliPrintLines(TCliContext &context, const QStringList &lines)
{
    for (const QString &line : lines)
        context.out << line << '\n';
}

void cliPrintRow(TCliContext &context, const QStringList &cells)
{
    context.out << cells.join(u',') << '\n';
}
