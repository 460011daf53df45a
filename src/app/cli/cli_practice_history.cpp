#include "cli_support.h"

#include "common/name_list.h"
#include "scoring/practice_history.h"

namespace {

const QString Name = QStringLiteral("practice-history");

int runPracticeHistory(TCliContext &context, TCliArgs &args)
{
    int exitCode = CliOk;
    const std::optional<int> column = cliSortColumn(context, args, Name, PracticeColumnCount, &exitCode);
    if (!column)
        return exitCode;
    if (!cliPositional(context, args, Name, 0, 0))
        return CliUsage;

    const TPileupStore store = cliStore(context);
    TNameList available = TNameList::sortedUnique();
    TPracticeHistoryList history;
    ListPracticePileups(context.folders.scoreHistoryFile, available, history);
    if (!ComputePracticeStats(store, history, context.clock, context.messages))
        return CliFailure;
    SortPracticeHistory(history, static_cast<TPracticeColumn>(*column));
    cliPrintRow(context, PracticeHistoryColumnTitles());
    for (const QStringList &row : PracticeHistoryRows(history, context.clock))
        cliPrintRow(context, row);
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("[--sort N]"),
    QStringLiteral("Print the practice history of every available pileup, sorted by column N (0 to 5)."),
    runPracticeHistory,
});

} // namespace
