#include "scoring/score_history.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

const QStringList kRows = {"Alpha,N/A,0,0,0,YES,NO,12", "Bravo,K1ABC,30,20,10,YES,YES,8"};
const QString kNewRow = "Charlie,N/A,0,0,0,YES,NO,15";

TEST(ScoreHistoryFile, ARowGoesIntoTheWorkingCopyAndTheBackup)
{
    TempTree tree;
    tree.writeLines("ScoreHistory.csv", kRows);
    tree.writeLines("ScoreHistoryBackUp.csv", kRows);
    ASSERT_TRUE(TScoreHistoryFile::Append(tree.path("ScoreHistory.csv"), tree.path("ScoreHistoryBackUp.csv"), kNewRow));
    EXPECT_EQ(tree.readLines("ScoreHistory.csv"), kRows + QStringList{kNewRow});
    EXPECT_EQ(tree.readLines("ScoreHistoryBackUp.csv"), kRows + QStringList{kNewRow});
}

// The start-up rebuilds the working copy from the installed copy and the
// backup, so the row is safe only once the backup holds it: the backup is
// written first. Here the working copy's name is so long that no temporary
// name can be made beside it, so it reads but cannot be written, as if the
// program had died between the two writes.
TEST(ScoreHistoryFile, TheBackupHoldsTheRowBeforeTheWorkingCopyIsWritten)
{
    TempTree tree;
    const QString working = tree.writeLines(QString(248, u'w') + ".csv", kRows);
    tree.writeLines("ScoreHistoryBackUp.csv", kRows);
    QString error;
    EXPECT_FALSE(TScoreHistoryFile::Append(working, tree.path("ScoreHistoryBackUp.csv"), kNewRow, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(tree.readLines("ScoreHistoryBackUp.csv"), kRows + QStringList{kNewRow});
}

// The one place a row is laid out: the difference is worked out, and a top
// score below the average (a hand-edited figure) gives 0, not a wrap-around.
TEST(ScoreHistoryRow, LaysOutTheFieldsTheReaderReadsBack)
{
    EXPECT_EQ(TScoreHistoryRow({.event = "Alpha", .hasTestData = true, .introSkipText = "12"}).line(),
              "Alpha,N/A,0,0,0,YES,NO,12");
    const TScoreHistoryRow row{.event = "Bravo", .winner = "K1ABC", .topScore = 30, .averageScore = 20,
                               .hasTestData = true, .hasTimedScores = true, .introSkipText = " 8"};
    EXPECT_EQ(row.line(), "Bravo,K1ABC,30,20,10,YES,YES, 8");
    const THistory read(row.line());
    EXPECT_EQ(read.TopMinusAverage, 10u);
    EXPECT_TRUE(read.HasTimedScores);
    EXPECT_EQ(TScoreHistoryRow({.event = "Odd", .topScore = 5, .averageScore = 9}).line(), "Odd,N/A,5,9,0,NO,NO,");
}

} // namespace
