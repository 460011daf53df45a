#include "cli_support.h"

#include "scoring/score_history.h"

namespace {

const QString Name = QStringLiteral("winner");

int runWinner(TCliContext &context, const TCliArgs &args)
{
    const QString summary = FindWinnerSummary(context.folders.scoreHistoryFile, args.positional().first());
    if (!summary.isEmpty())
        context.out << summary << '\n';
    return CliOk;
}

} // namespace

TCliCommand winnerCommand()
{
    return {
        Name,
        QStringLiteral("Print the on-site winner sentence of a pileup (nothing when the score history has no row "
                       "for it)."),
        QString(),
        {cliPileupArgument()},
        {},
        runWinner,
    };
}
