/*
 * Opens a pileup's segment review and prints its table. The header row comes first, then each row,
 * with cells joined by commas and no quoting.
 */
#include "cli_command.h"
#include "cli_support.h"

#include "store/pileup_store.h"
#include "review/segment_review.h"

namespace {

const QString Name = QStringLiteral("segments");

int runSegments(TCliContext &context, const TCliArgs &args)
{
    const TPileupStore store = cliStore(context);
    const std::optional<TPileupName> pileup = cliKnownPileup(context, store, args.positional().first());
    if (!pileup)
        return CliFailure;
    TSegmentReview review;
    QString error;
    // open reports failure through error, which is printed unchanged.
    if (!review.open(store, *pileup, &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    // Header and row cells are joined as they are, so a cell holding a comma would split into two
    // columns.
    context.out << review.table().headers().join(u',') << '\n';
    for (const QStringList &row : review.table().rows())
        context.out << row.join(u',') << '\n';
    return CliOk;
}

} // namespace

TCliCommand segmentsCommand()
{
    return {
        Name,
        QStringLiteral("Print the segment table of a pileup."),
        QStringLiteral("Prints the headers, the top five on-site players, the best off-site run and its shortfall\n"
                       "row, comma-separated. Fails without five on-site players, an off-site run, or a segment in\n"
                       "which the top five copied anything."),
        {cliPileupArgument()},
        {},
        runSegments,
    };
}
