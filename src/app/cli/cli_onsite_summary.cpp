#include "cli_command.h"
#include "cli_support.h"

#include "library/onsite_summary.h"
#include "library/pileup_store.h"

namespace {

const QString Name = QStringLiteral("onsite-summary");

int runOnSiteSummary(TCliContext &context, const TCliArgs &args)
{
    const std::optional<QString> skip = args.option(QStringLiteral("skip"));
    const TPileupStore store = cliStore(context);
    const QString pileup = args.positional().first();
    // The logs cannot be scored without valid calls; a row of N/A and zeros
    // would read as a real result.
    if (ComputeOnSiteResults(store, pileup).validCallsMissing) {
        context.err << "Valid calls file is missing -- cannot score the on-site logs of " << pileup << '\n';
        return CliFailure;
    }
    context.out << BuildOnSiteSummaryRow(store, pileup, skip.value_or(QStringLiteral("  "))) << '\n';
    return CliOk;
}

} // namespace

TCliCommand onSiteSummaryCommand()
{
    return {
        Name,
        QStringLiteral("Print the score-history row rebuilt from a pileup's on-site files."),
        QStringLiteral("Fails when on-site logs must be scored without a valid-calls file."),
        {cliPileupArgument()},
        {QCommandLineOption(QStringLiteral("skip"), QStringLiteral("The intro skip text (default: two blanks)."),
                            QStringLiteral("TEXT"))},
        runOnSiteSummary,
    };
}
