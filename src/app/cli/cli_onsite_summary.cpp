#include "cli_command.h"
#include "cli_support.h"

#include "library/onsite_summary.h"
#include "library/pileup_store.h"

namespace {

const QString Name = QStringLiteral("onsite-summary");

int runOnSiteSummary(TCliContext &context, TCliArgs &args)
{
    bool missingValue = false;
    const std::optional<QString> skip = args.takeOption(QStringLiteral("--skip"), &missingValue);
    if (missingValue)
        return cliUsageError(context, Name, QStringLiteral("--skip wants the intro skip text"));
    const std::optional<QStringList> pileups = cliPositional(context, args, Name, 1, 1);
    if (!pileups)
        return CliUsage;

    const TPileupStore store = cliStore(context);
    const QString &pileup = pileups->first();
    const TOnSiteResults results = ComputeOnSiteResults(store, pileup);
    // The logs cannot be scored without valid calls, nor the winner found
    // with a file left out; a row of N/A and zeros, or another winner, would
    // read as a real result.
    if (!results.error.isEmpty()) {
        context.err << results.error << '\n';
        return CliFailure;
    }
    if (results.validCallsMissing) {
        context.err << "Valid calls file is missing -- cannot score the on-site logs of " << pileup << '\n';
        return CliFailure;
    }
    context.out << BuildOnSiteSummaryRow(store, pileup, results, skip.value_or(QStringLiteral("  "))) << '\n';
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("PILEUP [--skip TEXT]"),
    QStringLiteral("Print the score-history row rebuilt from a pileup's on-site files (the intro skip text\n"
                   "      defaults to two blanks). Fails when on-site logs must be scored without a valid-calls file,\n"
                   "      or when an on-site file cannot be read."),
    runOnSiteSummary,
});

} // namespace
