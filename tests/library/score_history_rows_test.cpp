#include "library/score_history_rows.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

const QStringList kRows = {"Alpha,N/A,0,0,0,YES,NO,12", "Bravo,K1ABC,30,20,10,YES,YES,8"};
const QString kNewRow = "Charlie,N/A,0,0,0,YES,NO,15";

TEST(ScoreHistoryRows, ARowGoesIntoTheWorkingCopyAndTheBackup)
{
    TempTree tree;
    tree.writeLines("ScoreHistory.csv", kRows);
    tree.writeLines("ScoreHistoryBackUp.csv", kRows);
    ASSERT_TRUE(AppendScoreHistoryRow(tree.path("ScoreHistory.csv"), tree.path("ScoreHistoryBackUp.csv"), kNewRow));
    EXPECT_EQ(tree.readLines("ScoreHistory.csv"), kRows + QStringList{kNewRow});
    EXPECT_EQ(tree.readLines("ScoreHistoryBackUp.csv"), kRows + QStringList{kNewRow});
}

// The start-up rebuilds the working copy from the installed copy and the
// backup, so the row is safe only once the backup holds it: the backup is
// written first. Here the working copy's name is so long that no temporary
// name can be made beside it, so it reads but cannot be written, as if the
// program had died between the two writes.
TEST(ScoreHistoryRows, TheBackupHoldsTheRowBeforeTheWorkingCopyIsWritten)
{
    TempTree tree;
    const QString working = tree.writeLines(QString(248, u'w') + ".csv", kRows);
    tree.writeLines("ScoreHistoryBackUp.csv", kRows);
    QString error;
    EXPECT_FALSE(AppendScoreHistoryRow(working, tree.path("ScoreHistoryBackUp.csv"), kNewRow, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(tree.readLines("ScoreHistoryBackUp.csv"), kRows + QStringList{kNewRow});
}

} // namespace
