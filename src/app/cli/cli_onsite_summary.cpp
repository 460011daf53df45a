#include "cli_command.h"
#include "cli_support.h"

#include "common/file_system.h"
#include "library/onsite_summary.h"
#include "store/pileup_store.h"

namespace {

const QString Name = QStringLiteral("onsite-summary");

int runOnSiteSummary(TCliContext &context, const TCliArgs &args)
{
    const std::optional<QString> skip = args.option(QStringLiteral("skip"));
    const TPileupStore store = cliStore(context);
    const QString text = args.positional().first();
    const std::optional<TPileupName> pileup = cliPileupName(context, text);
    if (!pileup)
        return CliFailure;
    // The on-site files are beside the program; without a folder there the
    // row would be N/A and zeros, which reads as a real result.
    if (!folderExists(store.programPileupFolder(*pileup))) {
        context.err << "There is no pileup named \"" << text << "\"\n";
        return CliFailure;
    }
    const TOnSiteResults results = ComputeOnSiteResults(store, *pileup);
    // Nor can the logs be scored without valid calls, or the winner be found
    // with a file left out (that could name another winner).
    if (!results.error.isEmpty()) {
        context.err << results.error << '\n';
        return CliFailure;
    }
    if (results.validCallsMissing) {
        context.err << "Valid calls file is missing -- cannot score the on-site logs of " << text << '\n';
        return CliFailure;
    }
    context.out << BuildOnSiteSummaryRow(store, *pileup, results, skip.value_or(QStringLiteral("  "))) << '\n';
    return CliOk;
}

} // namespace

TCliCommand onSiteSummaryCommand()
{
    return {
        Name,
        QStringLiteral("Print the score-history row rebuilt from a pileup's on-site files."),
        QStringLiteral("Fails when on-site logs must be scored without a valid-calls file, or when an on-site "
                       "file cannot be read."),
        {cliPileupArgument()},
        {QCommandLineOption(QStringLiteral("skip"), QStringLiteral("The intro skip text (default: two blanks)."),
                            QStringLiteral("TEXT"))},
        runOnSiteSummary,
    };
}
