/*
 * Tests the marks that a station leaves in a Logs folder while it runs a pileup. MarkRunInProgress
 * writes an upper-cased NAME.running file that records when the run ends. IsRunInProgress and
 * RunsInProgress count a mark only until that end plus a margin, so a dead station's mark stops
 * counting. UnmarkRun deletes the mark, and RunStation reads back which station made it.
 */
#include "store/run_marks.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// A fixed instant passed as "now", and in the last test used as the mark's modification time, so
// no result depends on the real clock.
const QDateTime Start(QDate(2019, 6, 1), QTime(12, 0));

TEST(RunMarks, MarkedRunIsInProgressUntilItsEndAndTheMargin)
{
    TempTree tree;
    const QString logs = tree.makeFolder("data/Alpha/Logs");
    ASSERT_TRUE(MarkRunInProgress(logs, "k1abc_2019-06-01-1200", Start.addSecs(300)).ok());
    EXPECT_TRUE(tree.exists("data/Alpha/Logs/K1ABC_2019-06-01-1200.running"));

    EXPECT_TRUE(IsRunInProgress(logs, "K1ABC_2019-06-01-1200", Start));
    // The run ends 300 s after Start. At 419 s it still counts and at 420 s it does not, so the
    // margin after the end is 120 s.
    EXPECT_TRUE(IsRunInProgress(logs, "K1ABC_2019-06-01-1200", Start.addSecs(300 + 119)));
    // A station that died mid-run leaves its mark; it stops counting.
    EXPECT_FALSE(IsRunInProgress(logs, "K1ABC_2019-06-01-1200", Start.addSecs(300 + 120)));
    EXPECT_FALSE(IsRunInProgress(logs, "Q9XYZ_2019-06-01-1200", Start));
    EXPECT_EQ(RunStation(logs, "K1ABC_2019-06-01-1200"), ThisStationName());
}

TEST(RunMarks, RunsInProgressListsTheMarkedRunsOfAFolder)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    tree.writeLines("Logs/K1ABC_2019-06-01-1200.log", {});
    tree.writeLines("Logs/Q9XYZ_2019-06-01-1200.log", {});
    ASSERT_TRUE(MarkRunInProgress(logs, "Q9XYZ_2019-06-01-1200", Start.addSecs(60)).ok());
    // Q9XYZ ends 60 s after Start, while W1OLD ended an hour before it, well beyond the margin.
    // K1ABC has a log but no mark, so only Q9XYZ is listed.
    ASSERT_TRUE(MarkRunInProgress(logs, "W1OLD_2019-06-01-1100", Start.addSecs(-3600)).ok());
    EXPECT_EQ(RunsInProgress(logs, Start).lines(), QStringList({"Q9XYZ_2019-06-01-1200"}));
    EXPECT_TRUE(RunsInProgress(tree.path("missing"), Start).isEmpty());
}

TEST(RunMarks, UnmarkedRunIsOver)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    ASSERT_TRUE(MarkRunInProgress(logs, "K1ABC_2019-06-01-1200", Start.addSecs(60)).ok());
    UnmarkRun(logs, "K1ABC_2019-06-01-1200");
    EXPECT_FALSE(IsRunInProgress(logs, "K1ABC_2019-06-01-1200", Start));
    EXPECT_FALSE(tree.exists("Logs/K1ABC_2019-06-01-1200.running"));
    UnmarkRun(logs, "K1ABC_2019-06-01-1200"); // already gone: nothing happens
}

TEST(RunMarks, MarkWithoutAReadableEndCountsForAnHourFromItsTime)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    // ENDS holds no readable time, so the mark's modification time is used. It still counts 3600 s
    // after that time and no longer at 3720 s.
    const QString mark = tree.writeLines("Logs/K1ABC_2019-06-01-1200.running", {"STATION=x", "ENDS=soon"});
    TempTree::setModified(mark, Start);
    EXPECT_TRUE(IsRunInProgress(logs, "K1ABC_2019-06-01-1200", Start.addSecs(3600)));
    EXPECT_FALSE(IsRunInProgress(logs, "K1ABC_2019-06-01-1200", Start.addSecs(3600 + 120)));
}

} // namespace
