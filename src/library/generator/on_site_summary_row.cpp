#include "on_site_summary_row.h"

#include "common/file_system.h"

#include <algorithm>

namespace {

QString yesNo(bool flag)
{
    return flag ? QStringLiteral("YES") : QStringLiteral("NO");
}

} // namespace

QString OnSiteSummaryRow(const QString &pileup, QList<TOnSiteTotals> runs, bool hasTestData,
                         bool hasTimedScores, const QString &introText)
{
    std::stable_sort(runs.begin(), runs.end(), [](const TOnSiteTotals &a, const TOnSiteTotals &b) {
        return compareNames(a.timedScoreFileName, b.timedScoreFileName) < 0;
    });
    std::stable_sort(runs.begin(), runs.end(), [](const TOnSiteTotals &a, const TOnSiteTotals &b) {
        return a.calls != b.calls ? a.calls > b.calls : a.chars > b.chars;
    });
    QString winner = QStringLiteral("N/A");
    qint64 top = 0;
    qint64 average = 0;
    if (!runs.isEmpty()) {
        winner = runs.first().player;
        top = runs.first().calls;
        qint64 sum = 0;
        for (const TOnSiteTotals &run : runs)
            sum += run.calls;
        average = (sum + runs.size() - 1) / runs.size();
    }
    return QStringList({pileup, winner, QString::number(top), QString::number(average),
                        QString::number(std::max<qint64>(0, top - average)), yesNo(hasTestData),
                        yesNo(hasTimedScores), introText})
        .join(u',');
}
