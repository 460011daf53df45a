#include "cli_support.h"

#include "scoring/scoreboard.h"

namespace {

const QString Name = QStringLiteral("scoreboard");

int runScoreboard(TCliContext &context, TCliArgs &args)
{
    bool missing = false;
    const std::optional<QString> csvFile = args.takeOption(QStringLiteral("--csv"), &missing);
    if (missing)
        return cliUsageError(context, Name, QStringLiteral("--csv needs a file name"));
    const std::optional<QStringList> positional = cliPositional(context, args, Name, 1, 1);
    if (!positional)
        return CliUsage;
    const QString &pileup = positional->first();
    const TPileupStore store = cliStore(context);
    if (!cliPileupExists(context, store, pileup))
        return CliFailure;

    TScoreboard board;
    if (!BuildPileupScoreboard(store, context.folders.scoreHistoryFile, pileup, &board, context.messages))
        return CliFailure;
    if (csvFile && !WriteScoreboardCsv(*csvFile, board.rows, context.messages))
        return CliFailure;
    cliPrintLines(context, ScoreboardCsvLines(board.rows));
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("PILEUP [--csv FILE]"),
    QStringLiteral("Print the scoreboard of a pileup as CSV lines; --csv also writes them to FILE."),
    runScoreboard,
});

} // namespace
