/*
 * Builds the data for a chart of calls copied against the pileup second and loads the timed scores
 * it plots. LoadCallsOverTime reads the on-site records ordered by calls then characters and, for
 * a computer-logged run, searches this machine's timed scores for the run's own file; both go to
 * CallsOverTimeChart. The chart lists the run's own series in bold first, then up to TopCount
 * on-site players, then a dashed on-site average, and each missing part adds a sentence to the
 * note instead.
 */
#include "calls_over_time.h"

#include "common/file_system.h"
#include "store/pileup_store.h"
#include "review/race_averages.h"
#include "review/run_review.h"

#include <algorithm>

namespace {

constexpr int TopCount = 5;

template <typename CallsAt>
TChartSeries callsSeries(const QString &name, CallsAt callsAt, TSeriesLook look = TSeriesLook::Plain)
{
    // One point per whole second, t from 0 to TimedScoreSeconds - 1; the callable lets a record
    // and the averages share this loop.
    TChartSeries series{name, {}, look};
    for (int t = 0; t < TimedScoreSeconds; ++t)
        series.points.append(QPointF(t, callsAt(t)));
    return series;
}

// The run is named with its time stamp, as the run chooser names it; an
// on-site player by the call alone, as the Morse Race names its lanes.
QString runName(const TTimedScore &record)
{
    return record.GetCall() + u' ' + record.GetTimeStamp();
}

} // namespace

TChartData CallsOverTimeChart(const TTimedScore *run, bool isComputerLog, const TTimedScoreList &onSiteByCalls)
{
    TChartData chart;
    chart.title = CallsOverTimeTexts::Title;
    chart.xTitle = CallsOverTimeTexts::Seconds;
    chart.yTitle = CallsOverTimeTexts::Calls;
    // Six minutes, a tick a minute.
    chart.xMin = 0;
    chart.xMax = TimedScoreSeconds;
    // For 360 seconds this gives 360 / 60 + 1 = 7 ticks, from 0 to 360.
    chart.xTicks = TimedScoreSeconds / 60 + 1;
    QStringList notes;
    if (run)
        chart.series.append(
            callsSeries(runName(*run), [run](int t) { return run->CallsAt(t); }, TSeriesLook::Bold));
    else
        notes.append(isComputerLog ? CallsOverTimeTexts::NoTimedScore : CallsOverTimeTexts::PaperRun);

    // With fewer than five on-site records every one of them is drawn; being ordered by calls, the
    // first ones are the leaders.
    const int top = std::min(TopCount, onSiteByCalls.count());
    for (int i = 0; i < top; ++i) {
        const TTimedScore *record = onSiteByCalls.at(i);
        chart.series.append(callsSeries(record->GetCall(), [record](int t) { return record->CallsAt(t); }));
    }
    if (onSiteByCalls.count() > 0) {
        TRaceAverages averages;
        averages.compute(onSiteByCalls);
        // averages is captured by reference, which holds because callsSeries calls the lambda
        // before returning.
        chart.series.append(
            callsSeries(CallsOverTimeTexts::Average, [&averages](int t) { return averages.callsAt(t); },
                        TSeriesLook::Dashed));
    } else {
        notes.append(CallsOverTimeTexts::NoOnSite);
    }
    // With no notes the joined note is empty.
    chart.note = notes.join(u' ');
    return chart;
}

bool LoadCallsOverTime(const TPileupStore &store, const TPileupName &pileup, const TReviewRun &run, TChartData *chart,
                       QString *error)
{
    TTimedScoreList onSite;
    // An unreadable on-site file stops here and leaves *chart untouched.
    if (!LoadTimedScores(store.onSiteTimedScoresFolder(pileup), onSite, CompareByCallsThenChars, error))
        return false;
    std::unique_ptr<TTimedScore> own;
    if (run.isComputerLog) {
        for (const QString &path : FindTimedScoreFiles(store.timedScoresFolder(pileup))) {
            std::unique_ptr<TTimedScore> record = TTimedScore::fromFile(path, error);
            // Any unreadable file in the folder fails the whole load, even one that is not this
            // run's.
            if (!record)
                return false;
            // The first file whose call and time stamp, joined by an underscore, match the run's
            // name is taken; with no match own stays null and the chart notes NoTimedScore.
            if (sameName(record->GetCall() + u'_' + record->GetTimeStamp(), run.runName())) {
                own = std::move(record);
                break;
            }
        }
    }
    *chart = CallsOverTimeChart(own.get(), run.isComputerLog, onSite);
    return true;
}
