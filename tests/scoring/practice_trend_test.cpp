/*
 * Checks the building of a pileup's practice trend chart from scored attempts, and the loading
 * step that scores the logs on disk first. PracticeTrendChart takes the pileup name and a list of
 * attempts and yields a time-based chart with one line per player plus a note explaining what was
 * left out. LoadPracticeTrend reads and scores the logs, and ShowIfProblem turns a failed result
 * into a message box and reports whether all went well.
 */
#include "common/date_time.h"
#include "scoring/practice_trend.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Chart x values are milliseconds since the epoch as doubles, so stamps in the run-name format are
// turned into the same figure for comparison.
double msecsOf(const QString &stamp)
{
    return static_cast<double>(
        QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd-HHmm")).toMSecsSinceEpoch());
}

TEST(PracticeTrend, OneLinePerPlayerInTimeOrder)
{
    // k1abc and K1ABC must merge into one player; the attempts are listed out of time order and
    // include one zero score.
    const TChartData chart = PracticeTrendChart(
        "Club Night", {{"W9XYZ_2024-05-03-2000", 14, 60}, {"k1abc_2024-05-02-1930", 12, 50}, {"K1ABC_2024-05-01-1930", 9, 40},
                       {"K1ABC_2024-05-04-0800", 0, 0}, {"N0CALL_2024-05-02-1000", 3, 12}});
    EXPECT_EQ(chart.title, "Practice of Club Night");
    EXPECT_EQ(chart.xAxis, TChartAxis::Time);
    EXPECT_EQ(chart.xTitle, PracticeTrendTexts::Dates);
    EXPECT_EQ(chart.yTitle, PracticeTrendTexts::Score);
    ASSERT_EQ(chart.series.size(), 3);
    // Players A to Z, letter case ignored, named in capitals as run names are.
    EXPECT_EQ(chart.series.at(0).name, "K1ABC");
    EXPECT_EQ(chart.series.at(1).name, "N0CALL");
    EXPECT_EQ(chart.series.at(2).name, "W9XYZ");
    // Each attempt is an event: its point is drawn.
    EXPECT_TRUE(chart.series.at(0).pointsShown);
    const QList<QPointF> k1abc = chart.series.at(0).points;
    ASSERT_EQ(k1abc.size(), 2);
    EXPECT_EQ(k1abc.at(0), QPointF(msecsOf("2024-05-01-1930"), 9));
    EXPECT_EQ(k1abc.at(1), QPointF(msecsOf("2024-05-02-1930"), 12));
    // The aborted attempt of 2024-05-04 is left out, and the note says why.
    EXPECT_EQ(chart.note, PracticeTrendTexts::ZerosLeftOut);
}

TEST(PracticeTrend, APileupNeverAttemptedHasAnEmptyChartThatSaysSo)
{
    EXPECT_EQ(PracticeTrendChart("Club Night", {}).note, PracticeTrendTexts::NoAttempts);
    // The zero attempt is dropped as aborted and the garbled one for lacking a run time, so
    // nothing is left to draw, and the note gives both reasons with the count of stamp-less logs.
    const TChartData chart = PracticeTrendChart("Club Night", {{"K1ABC_2024-05-01-1930", 0, 0}, {"K1ABC_garbled", 5, 20}});
    EXPECT_TRUE(chart.series.isEmpty());
    EXPECT_EQ(chart.note, PracticeTrendTexts::NoAttempts + u' ' + PracticeTrendTexts::ZerosLeftOut
                              + QStringLiteral(" Logs whose names carry no run time are left out (1)."));
}

TEST(PracticeTrend, ScoresThePileupsLogsOnThisMachine)
{
    PileupTree tree;
    tree.addValidCalls("Club Night", {"K1ABC", "W9XYZ", "DL1ABC"});
    tree.addLog("Club Night", "K1ABC_2024-05-01-1930", {"K1ABC", "W9XYZ"});
    tree.addLog("Club Night", "K1ABC_2024-05-02-1930", {"K1ABC", "W9XYZ", "DL1ABC"});
    FakeMessageBoxes messages;
    TChartData chart;
    ASSERT_TRUE(ShowIfProblem(messages, LoadPracticeTrend(tree.store, "Club Night", &chart)));
    ASSERT_EQ(chart.series.size(), 1);
    // A log scores one point per call found in the valid calls list: 2 for the first log, 3 for
    // the second.
    EXPECT_EQ(chart.series.first().points,
              QList<QPointF>({QPointF(msecsOf("2024-05-01-1930"), 2), QPointF(msecsOf("2024-05-02-1930"), 3)}));
    EXPECT_TRUE(messages.shown().isEmpty());

    QFile::remove(tree.store.wavesAndChecksFolder("Club Night") + "/calls.txt");
    // Without the valid calls file the load fails and ShowIfProblem shows its text once.
    EXPECT_FALSE(ShowIfProblem(messages, LoadPracticeTrend(tree.store, "Club Night", &chart)));
    EXPECT_EQ(messages.texts(), QStringList({ValidCallsMissingText}));
}

} // namespace
