/*
 * Ranks the run totals, then fills a score-history row and gives its line.
 */
#include "on_site_summary_row.h"

#include "common/file_system.h"
#include "scoring/score_history.h"

#include <algorithm>

QString OnSiteSummaryRow(const QString &pileup, QList<TOnSiteTotals> runs, bool hasTestData,
                         bool hasTimedScores, const QString &introText)
{
    // Sorting by file name first and then, stably, by calls and characters leaves runs tied on
    // both in file-name order.
    std::stable_sort(runs.begin(), runs.end(), [](const TOnSiteTotals &a, const TOnSiteTotals &b) {
        return compareNames(a.timedScoreFileName, b.timedScoreFileName) < 0;
    });
    std::stable_sort(runs.begin(), runs.end(), [](const TOnSiteTotals &a, const TOnSiteTotals &b) {
        return a.calls != b.calls ? a.calls > b.calls : a.chars > b.chars;
    });
    TScoreHistoryRow row{.event = pileup, .hasTestData = hasTestData, .hasTimedScores = hasTimedScores,
                         .introSkipText = introText};
    if (!runs.isEmpty()) {
        row.winner = runs.first().player;
        // A timed-score file never counts fewer than no calls.
        row.topScore = static_cast<quint32>(std::max(0, runs.first().calls));
        qint64 sum = 0;
        for (const TOnSiteTotals &run : runs)
            sum += std::max(0, run.calls);
        // The sum is divided rounding up, with negative counts taken as 0: calls 10, 11 and 13
        // give (34 + 2) / 3 = 12.
        row.averageScore = static_cast<quint32>((sum + runs.size() - 1) / runs.size());
    }
    return row.line();
}
