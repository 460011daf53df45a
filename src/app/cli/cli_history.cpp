#include "cli_support.h"

#include "scoring/history_table.h"

namespace {

const QString Name = QStringLiteral("history");

int runHistory(TCliContext &context, TCliArgs &args)
{
    int exitCode = CliOk;
    const std::optional<int> column = cliSortColumn(context, args, Name, HistoryColumnCount, &exitCode);
    if (!column)
        return exitCode;
    if (!cliPositional(context, args, Name, 0, 0))
        return CliUsage;

    THistoryList history;
    if (!LoadHistoryTable(context.folders.scoreHistoryFile, history, context.messages))
        return CliFailure;
    SortHistory(history, static_cast<THistoryColumn>(*column));
    cliPrintRow(context, HistoryColumnTitles());
    for (const QStringList &row : HistoryRows(history))
        cliPrintRow(context, row);
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("[--sort N]"),
    QStringLiteral("Print the score history as its window shows it, sorted by column N (0 to 6)."),
    runHistory,
});

} // namespace
