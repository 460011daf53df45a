/*
 * Implements the clear-logs command: it takes a pileup and one or more run names and opens that
 * pileup's clear-logs state. It checks that no named run is in progress and marks the named runs,
 * then removes their files and prints each removed path. Any failed step before removal ends the
 * command with CliFailure, so nothing is removed.
 */
#include "cli_support.h"

#include "library/clear_logs.h"

namespace {

const QString Name = QStringLiteral("clear-logs");

int runClearLogs(TCliContext &context, const TCliArgs &args)
{
    // The first positional is the pileup; taking it leaves just the run names for the checks
    // below.
    QStringList runNames = args.positional();
    const TPileupStore store = cliStore(context);
    const std::optional<TPileupName> pileup = cliKnownPileup(context, store, runNames.takeFirst());
    if (!pileup)
        return CliFailure;
    TClearLogs dialog;
    if (!ShowIfProblem(context.messages, OpenClearLogs(store, context.folders.scoreHistoryFile, *pileup, &dialog)))
        return CliFailure;
    // Both checks come before any removal. cliCheckNamedRuns writes its result into dialog.checks,
    // which RemoveCheckedLogs is then given through dialog.
    if (!cliRefuseRunsInProgress(context, store, *pileup, runNames)
        || !cliCheckNamedRuns(context, dialog.runs, pileup->text(), runNames, &dialog.checks))
        return CliFailure;
    QStringList removed;
    const bool ok = ShowIfProblem(context.messages, RemoveCheckedLogs(store, dialog, &removed));
    // The removed files are printed even when removal reported a problem, so a partial removal
    // stays visible; the exit code is then CliFailure.
    cliPrintLines(context, removed);
    return ok ? CliOk : CliFailure;
}

} // namespace

TCliCommand clearLogsCommand()
{
    return {
        Name,
        QStringLiteral("Remove the log, paper log, timed scores and report of the named runs; print each file "
                       "removed."),
        QString(),
        {cliPileupArgument(),
         {QStringLiteral("RUNNAME"), QStringLiteral("A run as the scoreboard names it, e.g. K1ABC_2019-03-05-1407."),
          TCliRepeat::OnceOrMore}},
        {},
        runClearLogs,
    };
}
