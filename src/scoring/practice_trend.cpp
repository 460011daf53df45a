/*
 * Builds a time chart of one pileup's attempts from its scored logs, with one series per player.
 * Logs are grouped in a map whose keys ignore letter case. Each point is the run's moment in
 * milliseconds since the epoch against its calls copied. Zero scores and undated logs are counted
 * and reported in the note instead of being plotted.
 */
#include "practice_trend.h"

#include "common/date_time.h"
#include "common/file_system.h"
#include "scoring/log_scoring.h"
#include "scoring/player_score.h"
#include "scoring/practice_history.h"

#include <QMap>

#include <algorithm>

namespace {

// Players by name without regard to letter case.
struct TPlayerKey
{
    QString name;
    // The order ignores case, so "ab" and "AB" fall into one series, and the map's order gives the
    // players A to Z.
    bool operator<(const TPlayerKey &other) const { return compareNames(name, other.name) < 0; }
};

} // namespace

QString PracticeTrendFileName(const QString &pileup)
{
    QString name = QStringLiteral("Practice-") + pileup;
    // The prefix holds no '_', so only the pileup's underscores change: "A_B" gives
    // "Practice-A-B.png".
    return name.replace(u'_', u'-') + QStringLiteral(".png");
}

TChartData PracticeTrendChart(const QString &pileup, const TLogScores &scores)
{
    TChartData chart;
    chart.title = PracticeTrendTexts::TitlePrefix + pileup;
    chart.xTitle = PracticeTrendTexts::Dates;
    chart.yTitle = PracticeTrendTexts::Score;
    chart.xAxis = TChartAxis::Time;

    QMap<TPlayerKey, TChartSeries> byPlayer;
    int leftOut = 0;
    int undated = 0;
    for (const TLogScore &logScore : scores) {
        const TPlayerScore score(logScore);
        if (score.GetCallsCopied() <= 0) {
            ++leftOut;
            continue;
        }
        const std::optional<double> when = StampToDateTime(score.GetTimeStamp());
        if (!when) {
            ++undated;
            continue;
        }
        TChartSeries &series = byPlayer[TPlayerKey{score.GetPlayer()}];
        // The name is set again for each log, and upper-casing makes every spelling of a player
        // give the same series name.
        series.name = score.GetPlayer().toUpper();
        series.pointsShown = true;
        series.points.append(
            QPointF(static_cast<double>(fromDayNumber(*when).toMSecsSinceEpoch()), score.GetCallsCopied()));
    }
    for (TChartSeries &series : byPlayer) {
        // The sort is stable, so runs in the same minute keep their log order.
        std::stable_sort(series.points.begin(), series.points.end(),
                         [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        chart.series.append(series);
    }

    QStringList notes;
    if (chart.series.isEmpty())
        notes.append(PracticeTrendTexts::NoAttempts);
    if (leftOut > 0)
        notes.append(PracticeTrendTexts::ZerosLeftOut);
    if (undated > 0)
        notes.append(QStringLiteral("Logs whose names carry no run time are left out (%1).").arg(undated));
    // Notes are joined with single spaces, and no notes give an empty note.
    chart.note = notes.join(u' ');
    return chart;
}

TStatus LoadPracticeTrend(const TPileupStore &store, const TPileupName &pileup, TChartData *chart)
{
    TLogScores lines;
    const TStatus scored = ScorePileupLogs(store, pileup, &lines);
    if (!scored)
        return scored;
    *chart = PracticeTrendChart(pileup.text(), lines);
    return scored;
}
