/*
 * Builds a pileup's scoreboard from the store and the score history file. It optionally writes the
 * rows to the --csv file, then prints the same rows as CSV lines.
 */
#include "cli_support.h"

#include "scoring/scoreboard.h"

namespace {

const QString Name = QStringLiteral("scoreboard");

int runScoreboard(TCliContext &context, const TCliArgs &args)
{
    const std::optional<QString> csvFile = args.option(QStringLiteral("csv"));
    const TPileupStore store = cliStore(context);
    const std::optional<TPileupName> pileup = cliKnownPileup(context, store, args.positional().first());
    if (!pileup)
        return CliFailure;

    TScoreboard board;
    if (!ShowIfProblem(context.messages, BuildPileupScoreboard(store, context.folders.scoreHistoryFile, *pileup, &board)))
        return CliFailure;
    // The file is written before anything is printed. A write problem therefore ends the command
    // with nothing on standard output.
    if (csvFile && !ShowIfProblem(context.messages, WriteScoreboardCsv(*csvFile, board.rows)))
        return CliFailure;
    // The printed lines come from the same rows that the --csv file received.
    cliPrintLines(context, ScoreboardCsvLines(board.rows));
    return CliOk;
}

} // namespace

TCliCommand scoreboardCommand()
{
    return {
        Name,
        QStringLiteral("Print the scoreboard of a pileup as CSV lines."),
        QString(),
        {cliPileupArgument()},
        {QCommandLineOption(QStringLiteral("csv"), QStringLiteral("Also write the lines to FILE."),
                            QStringLiteral("FILE"))},
        runScoreboard,
    };
}
