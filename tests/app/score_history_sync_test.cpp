/*
 * Checks SyncScoreHistory, which builds data/ScoreHistory.csv and data/ScoreHistoryBackUp.csv from
 * the installed program/ScoreHistory.csv and the backup. When the two share a name, ignoring case,
 * the backup row wins, and every row comes out sorted by name, ignoring case. The old working copy
 * is never an input. A start leaves a file alone when its rows already match, and it takes the
 * score history lock only when there are rows to merge.
 */
#include "app/app_folders.h"
#include "app/score_history_sync.h"
#include "common/file_lock.h"
#include "support/temp_tree.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class SyncTest : public ::testing::Test
{
protected:
    // tree is declared before folders, so it is built first and tree.path is valid here. Swapping
    // the two members would hand TAppFolders paths from an unbuilt TempTree. Only data is made up
    // front.
    SyncTest() : folders(TAppFolders::forFolders(tree.path("program"), tree.path("data")))
    {
        tree.makeFolder("data");
    }
    TempTree tree;
    TAppFolders folders;
};

TEST_F(SyncTest, WithoutBackupTheInstalledCopyBecomesWorkingCopyAndBackup)
{
    tree.writeLines("program/ScoreHistory.csv", {"Zulu,K1ABC,40,30,10,YES,YES,20", "Alpha,N/A,0,0,0,YES,NO,12"});
    ASSERT_TRUE(SyncScoreHistory(folders));
    const QStringList expected = {"Zulu,K1ABC,40,30,10,YES,YES,20", "Alpha,N/A,0,0,0,YES,NO,12"};
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"), expected);
    EXPECT_EQ(tree.readLines("data/ScoreHistoryBackUp.csv"), expected);
}

TEST_F(SyncTest, ABackupThatCannotBeReadLeavesTheWorkingCopyAsItWas)
{
    const QStringList working = {"Alpha,N/A,0,0,0,YES,NO,12", "Mine,N/A,0,0,0,YES,NO,10"};
    tree.writeLines("program/ScoreHistory.csv", {"Zulu,K1ABC,40,30,10,YES,YES,20"});
    tree.writeLines("data/ScoreHistory.csv", working);
    // A FIFO stands where the backup should be, so it exists but cannot be read as a plain file.
    tree.makeFifo("data/ScoreHistoryBackUp.csv");
    QString error;
    EXPECT_FALSE(SyncScoreHistory(folders, &error));
    EXPECT_TRUE(error.contains("ScoreHistoryBackUp.csv")) << error.toStdString();
    // A failed read of the backup must leave the working copy byte for byte as it was, not half
    // merged.
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"), working);
}

TEST_F(SyncTest, BackupRowsWinAndEverythingComesOutSorted)
{
    tree.writeLines("program/ScoreHistory.csv",
                    {"Zulu,K1ABC,40,30,10,YES,YES,20", "Alpha,W1AW,35,20,15,YES,YES,20", "bravo,N/A,0,0,0,YES,NO,5"});
    // Backup "alpha" matches installed "Alpha" ignoring case and replaces its W1AW row. The sort
    // ignores case too, giving alpha, bravo, Mine, Zulu.
    tree.writeLines("data/ScoreHistoryBackUp.csv", {"Mine,N/A,0,0,0,YES,NO,10", "alpha,N/A,0,0,0,YES,NO,12"});
    ASSERT_TRUE(SyncScoreHistory(folders));
    const QStringList expected = {"alpha,N/A,0,0,0,YES,NO,12", "bravo,N/A,0,0,0,YES,NO,5", "Mine,N/A,0,0,0,YES,NO,10",
                                  "Zulu,K1ABC,40,30,10,YES,YES,20"};
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"), expected);
    EXPECT_EQ(tree.readLines("data/ScoreHistoryBackUp.csv"), expected);
}

TEST_F(SyncTest, AnInstalledRowIsNotHiddenByABackupRowWhoseNameMerelyStartsTheSame)
{
    // Names are compared whole: "Alph" is not "Alpha", so both rows stay, and the shorter prefix
    // sorts first.
    tree.writeLines("program/ScoreHistory.csv", {"Alph,N/A,0,0,0,YES,NO,7"});
    tree.writeLines("data/ScoreHistoryBackUp.csv", {"Alpha,N/A,0,0,0,YES,NO,12"});
    ASSERT_TRUE(SyncScoreHistory(folders));
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"),
              QStringList({"Alph,N/A,0,0,0,YES,NO,7", "Alpha,N/A,0,0,0,YES,NO,12"}));
}

TEST_F(SyncTest, WorkingCopyIsReplacedAtEveryStart)
{
    tree.writeLines("program/ScoreHistory.csv", {"Alpha,N/A,0,0,0,YES,NO,12"});
    // The stale row is in neither input, so it is gone after the sync.
    tree.writeLines("data/ScoreHistory.csv", {"Stale,N/A,0,0,0,YES,NO,1"});
    ASSERT_TRUE(SyncScoreHistory(folders));
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"), QStringList({"Alpha,N/A,0,0,0,YES,NO,12"}));
}

TEST_F(SyncTest, MissingInstalledCopyKeepsTheBackupRows)
{
    tree.writeLines("data/ScoreHistoryBackUp.csv", {"Mine,N/A,0,0,0,YES,NO,10"});
    ASSERT_TRUE(SyncScoreHistory(folders));
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"), QStringList({"Mine,N/A,0,0,0,YES,NO,10"}));
    EXPECT_EQ(tree.readLines("data/ScoreHistoryBackUp.csv"), QStringList({"Mine,N/A,0,0,0,YES,NO,10"}));
}

TEST_F(SyncTest, RowsWrittenByTheWindowsProgramReadTheSame)
{
    // Windows-1252 bytes, CR LF, with the two-comma form of a missing winner.
    tree.writeBytes("program/ScoreHistory.csv", "Caf\xE9,N/A,,0,0,0,YES,NO,12\r\n");
    ASSERT_TRUE(SyncScoreHistory(folders));
    // The single Windows-1252 byte comes out as its UTF-8 form, and the empty field of the
    // two-comma form is kept.
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"), QStringList({QString::fromUtf8("Caf\xC3\xA9,N/A,,0,0,0,YES,NO,12")}));
}

// Each start merges again; a file whose rows are already those it would get
// is left alone (no write, no sync to the disk), and one that differs, even
// in a byte of the same length, is written.
TEST_F(SyncTest, AStartThatChangesNothingWritesNeitherFile)
{
    tree.writeLines("program/ScoreHistory.csv", {"Alpha,N/A,0,0,0,YES,NO,12"});
    tree.writeLines("data/ScoreHistoryBackUp.csv", {"Mine,N/A,0,0,0,YES,NO,10"});
    ASSERT_TRUE(SyncScoreHistory(folders));
    // After the first start, both files hold the same merged bytes.
    const QByteArray merged = tree.readBytes("data/ScoreHistoryBackUp.csv");
    ASSERT_EQ(tree.readBytes("data/ScoreHistory.csv"), merged);

    // A fixed time well in the past, in UTC, so a rewrite would surely move the file's time away
    // from it.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // The file is opened because setFileTime works only on an open file. The lambda returns void,
    // which gtest's ASSERT macros need.
    const auto age = [&](const QString &name) {
        QFile file(tree.path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    };
    const auto modified = [&](const QString &name) {
        // The file's time is converted to UTC so it compares equal to old.
        return QFileInfo(tree.path(name)).lastModified().toUTC();
    };
    age("data/ScoreHistoryBackUp.csv");
    age("data/ScoreHistory.csv");
    // Nothing differs, so neither file's time moves.
    ASSERT_TRUE(SyncScoreHistory(folders));
    EXPECT_EQ(modified("data/ScoreHistoryBackUp.csv"), old);
    EXPECT_EQ(modified("data/ScoreHistory.csv"), old);

    // "Mine" to "Nine" keeps the length, so only a comparison of the contents sees the change. The
    // working copy is rewritten while the unchanged backup keeps its old time.
    tree.writeBytes("data/ScoreHistory.csv", QByteArray(merged).replace("Mine", "Nine"));
    age("data/ScoreHistory.csv");
    ASSERT_TRUE(SyncScoreHistory(folders));
    EXPECT_EQ(tree.readBytes("data/ScoreHistory.csv"), merged);
    EXPECT_EQ(modified("data/ScoreHistoryBackUp.csv"), old);
}

// A start with nothing to merge does not wait for a station that is changing
// the score history meanwhile, nor takes its lock; one with rows to merge
// waits for it and changes nothing when it cannot have it.
TEST_F(SyncTest, OnlyAStartWithRowsToMergeTakesTheLock)
{
    tree.writeLines("program/ScoreHistory.csv", {"Alpha,N/A,0,0,0,YES,NO,12"});
    tree.writeLines("data/ScoreHistoryBackUp.csv", {"Mine,N/A,0,0,0,YES,NO,10"});
    // Merges once, so the next start finds nothing to merge.
    ASSERT_TRUE(SyncScoreHistory(folders));
    const QByteArray merged = tree.readBytes("data/ScoreHistory.csv");

    // A zero wait takes the lock at once. It stays held until release, standing in for another
    // station.
    TResult<TFileLock> held = TFileLock::acquireFor(folders.scoreHistoryFile, std::chrono::milliseconds(0));
    ASSERT_TRUE(held.ok());
    QString error;
    // Nothing to merge, so the start succeeds within the 50 ms wait even though the lock is held.
    EXPECT_TRUE(SyncScoreHistory(folders, &error, std::chrono::milliseconds(50))) << error.toStdString();

    // Bravo is new, so the next start has rows to merge and needs the lock.
    tree.writeLines("program/ScoreHistory.csv", {"Alpha,N/A,0,0,0,YES,NO,12", "Bravo,N/A,0,0,0,YES,NO,8"});
    EXPECT_FALSE(SyncScoreHistory(folders, &error, std::chrono::milliseconds(50)));
    EXPECT_TRUE(error.contains("is being changed by")) << error.toStdString();
    // The start that could not get the lock leaves the working copy unchanged.
    EXPECT_EQ(tree.readBytes("data/ScoreHistory.csv"), merged);

    held->release();
    // Once the lock is free, the same start merges and Bravo appears.
    ASSERT_TRUE(SyncScoreHistory(folders, &error, std::chrono::milliseconds(50))) << error.toStdString();
    EXPECT_TRUE(tree.readLines("data/ScoreHistory.csv").contains("Bravo,N/A,0,0,0,YES,NO,8"));
}

} // namespace
