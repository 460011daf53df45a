#include "cli_support.h"

#include "library/clear_logs.h"

#include <limits>

namespace {

const QString Name = QStringLiteral("clear-logs");

int runClearLogs(TCliContext &context, TCliArgs &args)
{
    std::optional<QStringList> positional = cliPositional(context, args, Name, 2, std::numeric_limits<int>::max());
    if (!positional)
        return CliUsage;
    const QString pileup = positional->takeFirst();
    const TPileupStore store = cliStore(context);
    TClearLogs dialog;
    if (!OpenClearLogs(store, context.folders.scoreHistoryFile, pileup, &dialog, context.messages))
        return CliFailure;
    if (!cliCheckNamedRuns(context, dialog.runs, pileup, *positional, &dialog.checks))
        return CliFailure;
    QStringList removed;
    const bool ok = RemoveCheckedLogs(store, dialog, context.messages, &removed);
    cliPrintLines(context, removed);
    return ok ? CliOk : CliFailure;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("PILEUP RUNNAME..."),
    QStringLiteral("Remove the log, paper log, timed scores and report of the named runs; print each file removed."),
    runClearLogs,
});

} // namespace
