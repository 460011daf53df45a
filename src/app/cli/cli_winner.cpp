#include "cli_support.h"

#include "scoring/score_history.h"

namespace {

const QString Name = QStringLiteral("winner");

int runWinner(TCliContext &context, TCliArgs &args)
{
    const std::optional<QStringList> positional = cliPositional(context, args, Name, 1, 1);
    if (!positional)
        return CliUsage;
    const QString summary = FindWinnerSummary(context.folders.scoreHistoryFile, positional->first());
    if (!summary.isEmpty())
        context.out << summary << '\n';
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("PILEUP"),
    QStringLiteral("Print the on-site winner sentence of a pileup (nothing when the score history has no row for it)."),
    runWinner,
});

} // namespace
