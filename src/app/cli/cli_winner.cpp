/*
 * Prints the winner summary that the score history holds for a pileup. It fails with a message
 * when that summary is empty.
 */
#include "cli_support.h"

#include "scoring/score_history.h"

namespace {

const QString Name = QStringLiteral("winner");

int runWinner(TCliContext &context, const TCliArgs &args)
{
    // Only the form of the name is checked here. No pileup folder has to exist, only a row in the
    // score history.
    const std::optional<TPileupName> pileup = cliPileupName(context, args.positional().first());
    if (!pileup)
        return CliFailure;
    const QString summary = FindWinnerSummary(context.folders.scoreHistoryFile, pileup->text());
    // Every row gives a sentence, so an empty one means there is no row.
    if (summary.isEmpty()) {
        context.err << "There is no pileup named \"" << pileup->text() << "\" in the score history\n";
        return CliFailure;
    }
    context.out << summary << '\n';
    return CliOk;
}

} // namespace

TCliCommand winnerCommand()
{
    return {
        Name,
        QStringLiteral("Print the on-site winner sentence of a pileup."),
        QStringLiteral("Fails when the score history has no row for the pileup."),
        {cliPileupArgument()},
        {},
        runWinner,
    };
}
