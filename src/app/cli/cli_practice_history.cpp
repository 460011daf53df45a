/*
 * Prints the practice history of the pileups that the score history lists, as comma-separated
 * lines: first a row of column titles, then the rows that PracticeHistoryRows builds, sorted by
 * the --sort column. The column is parsed before any file is read, so a bad value fails as a usage
 * error without touching the store.
 */
#include "cli_support.h"

#include "common/name_list.h"
#include "scoring/practice_history.h"

namespace {

const QString Name = QStringLiteral("practice-history");

int runPracticeHistory(TCliContext &context, const TCliArgs &args)
{
    // No value here means a usage error has already been printed.
    const std::optional<int> column = cliSortColumn(context, args, Name, PracticeColumnCount);
    if (!column)
        return CliUsage;

    const TPileupStore store = cliStore(context);
    TNameList available = TNameList::sortedUnique();
    TPracticeHistoryList history;
    ListPracticePileups(context.folders.scoreHistoryFile, available, history);
    // The stats depend on the clock as well as the store. A problem has already been reported
    // through the messages, so all that is left is the exit code.
    if (!ShowIfProblem(context.messages, ComputePracticeStats(store, history, context.clock)))
        return CliFailure;
    // The cast is valid because cliSortColumn only returns values from 0 to PracticeColumnCount -
    // 1.
    SortPracticeHistory(history, static_cast<TPracticeColumn>(*column));
    cliPrintRow(context, PracticeHistoryColumnTitles());
    for (const QStringList &row : PracticeHistoryRows(history, context.clock))
        cliPrintRow(context, row);
    return CliOk;
}

} // namespace

TCliCommand practiceHistoryCommand()
{
    return {
        Name,
        QStringLiteral("Print the practice history of every available pileup."),
        QString(),
        {},
        {cliSortOption(PracticeColumnCount)},
        runPracticeHistory,
    };
}
