#include "cli_command.h"

#include "library/pileup_store.h"
#include "review/segment_review.h"

namespace {

const QString Name = QStringLiteral("segments");

int runSegments(TCliContext &context, TCliArgs &args)
{
    QString unknown;
    const QStringList pileups = args.positional(&unknown);
    if (!unknown.isEmpty())
        return cliUsageError(context, Name, QStringLiteral("unknown option ") + unknown);
    if (pileups.size() != 1)
        return cliUsageError(context, Name, QStringLiteral("wants one pileup name"));

    const TPileupStore store(context.folders.programFolder, context.folders.dataFolder);
    TSegmentReview review;
    QString error;
    if (!review.open(store, pileups.first(), &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    context.out << review.table().headers().join(u',') << '\n';
    for (const QStringList &row : review.table().rows())
        context.out << row.join(u',') << '\n';
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("PILEUP"),
    QStringLiteral("Print the segment table of a pileup: the headers, the top five on-site players, the best\n"
                   "      off-site run and its shortfall row, comma-separated. Fails without five on-site players,\n"
                   "      an off-site run, or a segment in which the top five copied anything."),
    runSegments,
});

} // namespace
