#include "cli_command.h"
#include "cli_support.h"

#include "library/pileup_store.h"
#include "review/segment_review.h"

namespace {

const QString Name = QStringLiteral("segments");

int runSegments(TCliContext &context, TCliArgs &args)
{
    const std::optional<QStringList> pileups = cliPositional(context, args, Name, 1, 1);
    if (!pileups)
        return CliUsage;

    const TPileupStore store = cliStore(context);
    TSegmentReview review;
    QString error;
    if (!review.open(store, pileups->first(), &error)) {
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
