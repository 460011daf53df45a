/*
 * Writes reports for the chosen runs of a pileup and prints the path of each report written.
 * Exactly one of --all, --best or a list of run names chooses the runs. The candidates are loaded
 * from the store and the score history, and runs in progress are refused. Check marks over the
 * candidates then pick the runs that go to WriteReports, in candidate order.
 */
#include "cli_support.h"

#include "reports/report_writer.h"

namespace {

const QString Name = QStringLiteral("write-reports");

// The check marks the arguments ask for; nothing after a message when a run is unknown.
std::optional<QList<bool>> chosenRuns(TCliContext &context, const TReportCandidates &candidates, bool all, bool best,
                                      const QStringList &runNames)
{
    // With --all or --best the marks come straight from the check rule, and all takes precedence
    // if both are set. Named runs start with every mark unchecked, and each name sets its own
    // mark.
    const int count = static_cast<int>(candidates.runs.size());
    if (all || best)
        return CheckMarks(all ? TCheckRule::CheckAll : TCheckRule::CheckOnlyBest, count);
    QList<bool> marks = CheckMarks(TCheckRule::UncheckAll, count);
    if (!cliCheckNamedRuns(context, candidates.runs, candidates.pileup->text(), runNames, &marks))
        return std::nullopt;
    return marks;
}

int runWriteReports(TCliContext &context, const TCliArgs &args)
{
    const bool all = args.flag(QStringLiteral("all"));
    const bool best = args.flag(QStringLiteral("best"));
    QStringList runNames = args.positional();
    const QString pileupText = runNames.takeFirst();
    // Exactly one way of choosing must be given. For example, --all together with names sums to 2,
    // and no choice at all sums to 0, and both are usage errors.
    if (int(all) + int(best) + int(!runNames.isEmpty()) != 1)
        return cliUsageError(context, Name, QStringLiteral("choose the runs with --all, --best or their run names"));
    const std::optional<TPileupName> pileup = cliPileupName(context, pileupText);
    if (!pileup)
        return CliFailure;

    const TPileupStore store = cliStore(context);
    TReportCandidates candidates;
    if (!ShowIfProblem(context.messages, LoadReportCandidates(store, context.folders.scoreHistoryFile, *pileup, &candidates)))
        return CliFailure;
    // Only named runs are checked for being in progress. With --all or --best the list is empty,
    // so this passes.
    if (!cliRefuseRunsInProgress(context, store, *pileup, runNames))
        return CliFailure;
    const std::optional<QList<bool>> marks = chosenRuns(context, candidates, all, best, runNames);
    if (!marks)
        return CliFailure;
    QList<TRankedRun> ticked;
    // marks has one entry per candidate, in the same order, so index i picks candidates.runs[i].
    for (qsizetype i = 0; i < candidates.runs.size(); ++i) {
        if (marks->at(i))
            ticked.append(candidates.runs.at(i));
    }
    QStringList written;
    const bool ok = ShowIfProblem(context.messages, WriteReports(store, *pileup, ticked, &written));
    // The written list is printed whether or not WriteReports reported a problem. The exit code
    // alone tells whether it failed.
    cliPrintLines(context, written);
    return ok ? CliOk : CliFailure;
}

} // namespace

TCliCommand writeReportsCommand()
{
    return {
        Name,
        QStringLiteral("Write the reports of the chosen runs of a pileup and print each report's path."),
        QStringLiteral("Choose the runs with --all, --best or their run names."),
        {cliPileupArgument(),
         {QStringLiteral("RUNNAME"), QStringLiteral("A run as the scoreboard names it, e.g. K1ABC_2019-03-05-1407."),
          TCliRepeat::AnyNumber}},
        {QCommandLineOption(QStringLiteral("all"), QStringLiteral("Every run of the pileup.")),
         QCommandLineOption(QStringLiteral("best"), QStringLiteral("Only the best-ranked run."))},
        runWriteReports,
    };
}
