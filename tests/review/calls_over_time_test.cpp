/*
 * Tests the calls-over-time chart data. LoadCallsOverTime reads a run's timed score and the
 * on-site players' scores from the store and builds one cumulative-calls series per second: the
 * run, the five best on-site players, and the average of all on-site players. CallsOverTimeChart
 * builds the same data directly. RunReviewFixture provides the store and the pileup, and its
 * onSite adds players before loading. Notes explain missing lines, such as a paper run or a run
 * without its timed score.
 */
#include "review/calls_over_time.h"
#include "review/run_review.h"
#include "run_review_fixture.h"

#include <gtest/gtest.h>

namespace {

// Series names in chart order, which is the legend order the tests compare.
QStringList seriesNames(const TChartData &chart)
{
    QStringList names;
    for (const TChartSeries &series : chart.series)
        names.append(series.name);
    return names;
}

// Indexes points by position. This relies on each series holding one point per second with x equal
// to its index, as the first test checks.
double callsAt(const TChartSeries &series, int second)
{
    return series.points.at(second).y();
}

TEST(CallsOverTime, TheRunTheTopFiveAndTheAverage)
{
    RunReviewFixture fixture;
    // With the fixture's players this makes six on-site players; each added one has a single line
    // at second 100.
    for (const char *call : {"G4DDD", "G4EEE", "G4FFF"})
        fixture.onSite(call, {"100,1,4"});
    TChartData chart;
    QString error;
    ASSERT_TRUE(LoadCallsOverTime(fixture.tree.store, RunReviewFixture::PileupName, {"K1ABC", "2024-05-01-1930"}, &chart,
                                  &error))
        << error.toStdString();
    EXPECT_EQ(chart.title, CallsOverTimeTexts::Title);
    EXPECT_EQ(chart.xAxis, TChartAxis::Number);
    // 360 seconds with 7 ticks puts a tick every 60 seconds, from 0 to 360.
    EXPECT_EQ(chart.xMax, 360);
    EXPECT_EQ(chart.xTicks, 7);
    EXPECT_TRUE(chart.note.isEmpty());
    // Six on-site players: the five best and the average of all six.
    EXPECT_EQ(seriesNames(chart),
              QStringList({"K1ABC 2024-05-01-1930", "G4AAA", "G4BBB",
                           "G4CCC", "G4DDD", "G4EEE",
                           CallsOverTimeTexts::Average}));
    for (const TChartSeries &series : chart.series) {
        // Every series, the average included, has TimedScoreSeconds points.
        ASSERT_EQ(series.points.size(), TimedScoreSeconds) << series.name.toStdString();
        EXPECT_EQ(series.points.at(42).x(), 42);
    }
    const TChartSeries &run = chart.series.at(0);
    EXPECT_EQ(run.look, TSeriesLook::Bold);
    EXPECT_EQ(chart.series.at(1).look, TSeriesLook::Plain);
    EXPECT_EQ(chart.series.last().look, TSeriesLook::Dashed);
    // The run's line is a step: 0 until second 29, 1 from 30, and it holds its last value until
    // the end.
    EXPECT_EQ(callsAt(run, 29), 0);
    EXPECT_EQ(callsAt(run, 30), 1);
    EXPECT_EQ(callsAt(run, 199), 2);
    EXPECT_EQ(callsAt(run, 359), 3);
    // The first on-site series is the best player, already at 4 calls by second 150.
    EXPECT_EQ(callsAt(chart.series.at(1), 150), 4);
    // At second 100: 3, 2, 1, 1, 1, 1 calls; the average rounds up.
    EXPECT_EQ(callsAt(chart.series.last(), 100), 2);
    EXPECT_EQ(callsAt(chart.series.last(), 359), 2);
}

// A run whose flag is false has no line of its own. The note says why, and the chart still shows
// the on-site players and their average, here only three players.
TEST(CallsOverTime, APaperRunHasNoLineAndTheChartSaysSo)
{
    RunReviewFixture fixture;
    TChartData chart;
    ASSERT_TRUE(LoadCallsOverTime(fixture.tree.store, RunReviewFixture::PileupName, {"W9XYZ", "2024-04-30-2000", false},
                                  &chart));
    EXPECT_EQ(chart.note, CallsOverTimeTexts::PaperRun);
    EXPECT_EQ(seriesNames(chart), QStringList({"G4AAA", "G4BBB",
                                               "G4CCC", CallsOverTimeTexts::Average}));
}

TEST(CallsOverTime, AComputerRunWithoutItsTimedScoreOrAPileupWithoutOnSitePlayers)
{
    RunReviewFixture fixture;
    TChartData chart;
    // A computer run without a timed score also gets a note, yet its four on-site series and
    // average remain.
    ASSERT_TRUE(LoadCallsOverTime(fixture.tree.store, RunReviewFixture::PileupName, {"N0CALL", "2024-05-02-0800"}, &chart));
    EXPECT_EQ(chart.note, CallsOverTimeTexts::NoTimedScore);
    EXPECT_EQ(chart.series.size(), 4);

    // No run and no on-site scores leave nothing to plot. Both notes are joined by a single space,
    // paper first.
    const TChartData alone = CallsOverTimeChart(nullptr, false, TTimedScoreList());
    EXPECT_TRUE(alone.series.isEmpty());
    EXPECT_EQ(alone.note, CallsOverTimeTexts::PaperRun + u' ' + CallsOverTimeTexts::NoOnSite);
}

} // namespace
