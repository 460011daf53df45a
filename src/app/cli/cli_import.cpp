#include "cli_support.h"

#include "app/app_folders.h"
#include "app/pileup_scan.h"
#include "library/pileup_import.h"
#include "store/pileup_name_check.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString Name = QStringLiteral("import");

// The import window's intro skip field has two digit positions: a number
// reads as the field shows it ("7 ", "12"), no number as the field left empty.
std::optional<QString> introSkipText(const std::optional<QString> &seconds)
{
    if (!seconds)
        return QStringLiteral("  ");
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    if (!digits.match(*seconds).hasMatch())
        return std::nullopt;
    return seconds->leftJustified(2, u' ');
}

int runImport(TCliContext &context, const TCliArgs &args)
{
    const std::optional<QString> skip = introSkipText(args.option(QStringLiteral("skip")));
    if (!skip)
        return cliUsageError(context, Name, QStringLiteral("--skip wants the seconds of introduction to skip, 0 to 99"));
    const QStringList positional = args.positional();
    // The window's folder chooser gives a whole path; a folder given here may
    // be relative to where the command runs.
    const TPileupImport import{TrimmedPileupName(positional.at(1)), QFileInfo(positional.at(0)).absoluteFilePath(),
                               *skip};

    // As the program's start does before any window opens: the data folder
    // and the working score history that the new row is added to.
    QString error;
    if (!SetUpFolders(context.folders, &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    const TPileupStore store = cliStore(context);
    TNameList pileupNames = TNameList::sortedUnique();
    TNameList pileupFolders = TNameList::sortedUnique();
    ScanPileupFolders(context.folders.dataFolder, pileupNames, pileupFolders);
    const TNameList taken = TakenPileupNames(store, pileupNames);
    const QString problem = ImportProblem(import, taken);
    if (!problem.isEmpty()) {
        context.err << problem << '\n';
        return CliFailure;
    }

    const TImportOutcome outcome = ImportPileup(store, context.folders.scoreHistoryFile,
                                                context.folders.scoreHistoryBackupFile, import, taken);
    ShowProblems(context.messages, outcome.problems);
    if (!outcome.registered)
        return CliFailure;
    context.out << "Imported \"" << import.name << "\"\n"
                << "Score history: " << outcome.row << '\n';
    // The window lists the files it could not copy and keeps what arrived; a
    // script must not take that for a whole import.
    return outcome.failedCopies.isEmpty() ? CliOk : CliFailure;
}

} // namespace

TCliCommand importCommand()
{
    return {
        Name,
        QStringLiteral("Import an exported pileup as \"Import a Pileup\" does, with the same checks; print its "
                       "score-history row."),
        QStringLiteral("The data folder is set up first, as the program's start does. Files that cannot be copied\n"
                       "are listed and the import fails, though what arrived is registered, as in the window."),
        {{QStringLiteral("FOLDER"), QStringLiteral("The exported pileup: the folder that holds On-Site and Off-Site.")},
         {QStringLiteral("NAME"), QStringLiteral("The pileup's name in this store.")}},
        {QCommandLineOption(QStringLiteral("skip"),
                            QStringLiteral("Seconds of introduction a player may skip, 0 to 99 (default: none)."),
                            QStringLiteral("SECONDS"))},
        runImport,
    };
}
