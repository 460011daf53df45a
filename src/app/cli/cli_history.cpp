/*
 * Implements the history command: it loads the score history, sorts it by the column that --sort
 * picks, and prints the column titles followed by one row per entry.
 */
#include "cli_support.h"

#include "scoring/history_table.h"

namespace {

const QString Name = QStringLiteral("history");

int runHistory(TCliContext &context, const TCliArgs &args)
{
    const std::optional<int> column = cliSortColumn(context, args, Name, HistoryColumnCount);
    // With no column, the command ends with CliUsage and prints nothing more here.
    if (!column)
        return CliUsage;

    THistoryList history;
    // A load problem goes to the message boxes, which print to standard error, and the command
    // fails.
    if (!ShowIfProblem(context.messages, LoadHistoryTable(context.folders.scoreHistoryFile, history)))
        return CliFailure;
    SortHistory(history, static_cast<THistoryColumn>(*column));
    cliPrintRow(context, HistoryColumnTitles());
    for (const QStringList &row : HistoryRows(history))
        cliPrintRow(context, row);
    return CliOk;
}

} // namespace

TCliCommand historyCommand()
{
    return {
        Name,
        QStringLiteral("Print the score history as its window shows it."),
        QString(),
        {},
        {cliSortOption(HistoryColumnCount)},
        runHistory,
    };
}
