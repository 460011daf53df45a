#include "cli_command.h"

#include "library/pileup_store.h"
#include "review/segment_table.h"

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
    const QString &pileup = pileups.first();
    TTimedScoreList onSiteByCalls;
    TTimedScoreList offSiteByCalls;
    TSegmentTable table;
    QString error;
    if (!LoadTimedScores(store.onSiteTimedScoresFolder(pileup), onSiteByCalls, CompareByCallsThenChars, &error)
        || !LoadTimedScores(store.timedScoresFolder(pileup), offSiteByCalls, CompareByCallsThenChars, &error)
        || !BuildSegmentTable(onSiteByCalls, offSiteByCalls, table, &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    context.out << table.headers().join(u',') << '\n';
    for (const QStringList &row : table.rows())
        context.out << row.join(u',') << '\n';
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("PILEUP"),
    QStringLiteral("Print the segment table of a pileup: the headers, the top five on-site players, the best "
                   "off-site run and its shortfall row, comma-separated. Fails without five on-site players, "
                   "an off-site run, or a segment in which the top five copied anything."),
    runSegments,
});

} // namespace
