/*
 * Holds the helpers that the command-line commands share. They build the pileup store from the
 * context's folders, check pileup names and whether their folders exist, parse the --sort column,
 * check named runs, and print lines and rows. Each checking helper writes its own message to
 * context.err, or a usage error, before it reports failure, so callers only turn the result into
 * an exit code.
 */
#include "cli_support.h"

#include "common/file_system.h"
#include "store/pileup_name_check.h"

TPileupStore cliStore(const TCliContext &context)
{
    return TPileupStore(context.folders.programFolder, context.folders.dataFolder, &context.clock);
}

TCliArgument cliPileupArgument()
{
    return {QStringLiteral("PILEUP"), QStringLiteral("The pileup's name.")};
}

std::optional<TPileupName> cliPileupName(TCliContext &context, const QString &text)
{
    std::optional<TPileupName> name = TPileupName::fromText(text);
    // An unparsable name gets the same NotFolderName text that the pileup-name check uses, and the
    // empty optional is still returned.
    if (!name)
        context.err << "The pileup name \"" << text << "\" cannot be used. " << PileupNameTexts::NotFolderName << '\n';
    return name;
}

std::optional<TPileupName> cliKnownPileup(TCliContext &context, const TPileupStore &store, const QString &text)
{
    const std::optional<TPileupName> name = cliPileupName(context, text);
    if (!name)
        return std::nullopt;
    // A folder on either the data side or the program side is enough for the pileup to count as
    // known.
    if (folderExists(store.dataPileupFolder(*name)) || folderExists(store.programPileupFolder(*name)))
        return name;
    cliSayNoPileup(context, text);
    return std::nullopt;
}

void cliSayNoPileup(TCliContext &context, const QString &pileup)
{
    context.err << "There is no pileup named \"" << pileup << "\"\n";
}

void cliSayNoRun(TCliContext &context, const QString &runName, const QString &pileup)
{
    context.err << "There is no run named \"" << runName << "\" in pileup \"" << pileup << "\"\n";
}

QCommandLineOption cliSortOption(int columnCount)
{
    return QCommandLineOption(QStringLiteral("sort"),
                              QStringLiteral("Sort by column N (0 to %1); 0 when not given.").arg(columnCount - 1),
                              QStringLiteral("N"));
}

// Example with columnCount 5: no --sort gives 0, "--sort 3" gives 3, and "--sort 5", "-1" or "abc"
// each print a usage error naming 0 to 4 and give nothing.
std::optional<int> cliSortColumn(TCliContext &context, const TCliArgs &args, const QString &command, int columnCount)
{
    const std::optional<QString> sort = args.option(QStringLiteral("sort"));
    if (!sort)
        return 0;
    bool ok = false;
    const int column = sort->toInt(&ok);
    // toInt leaves ok false for text that is not a whole number.
    if (!ok || column < 0 || column >= columnCount) {
        cliUsageError(context, command,
                      QStringLiteral("--sort takes a column number from 0 to %1").arg(columnCount - 1));
        return std::nullopt;
    }
    return column;
}

bool cliRefuseRunsInProgress(TCliContext &context, const TPileupStore &store, const TPileupName &pileup,
                             const QStringList &runNames)
{
    // Stops at the first run with a non-empty in-progress message. An empty runNames list always
    // passes.
    for (const QString &runName : runNames) {
        const QString busy = store.RunInProgressProblem(pileup, runName);
        if (!busy.isEmpty()) {
            context.err << busy << '\n';
            return false;
        }
    }
    return true;
}

bool cliCheckNamedRuns(TCliContext &context, const QList<TRankedRun> &runs, const QString &pileup,
                       const QStringList &runNames, QList<bool> *marks)
{
    // found holds one index per name, in the order of runNames, and a negative index means no
    // match. marks must have one entry per run.
    const QList<int> found = FindRankedRuns(runs, runNames);
    for (qsizetype i = 0; i < runNames.size(); ++i) {
        if (found.at(i) < 0) {
            // Marks already set for earlier names stay set when a later name fails.
            cliSayNoRun(context, runNames.at(i), pileup);
            return false;
        }
        (*marks)[found.at(i)] = true;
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
