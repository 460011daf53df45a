#include "common/file_lock.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(FileLock, SecondTakerWaitsAndThenSaysWhoHoldsIt)
{
    TempTree tree;
    const QString file = tree.path("ScoreHistory.csv.lock");
    TResult<TFileLock> first = TFileLock::acquire(file, "The score history");
    ASSERT_TRUE(first.ok());

    const TResult<TFileLock> second = TFileLock::acquire(file, "The score history", 50ms);
    ASSERT_FALSE(second.ok());
    EXPECT_TRUE(second.problem().text.startsWith("The score history is being changed by ")) << second.problem().text.toStdString();
    EXPECT_TRUE(second.problem().text.contains(QSysInfo::machineHostName())) << second.problem().text.toStdString();
    EXPECT_TRUE(second.problem().text.contains("Nothing was changed")) << second.problem().text.toStdString();

    first->release();
    EXPECT_FALSE(tree.exists("ScoreHistory.csv.lock"));
    EXPECT_TRUE(TFileLock::acquire(file, "The score history", 50ms).ok());
}

TEST(FileLock, GoingOutOfScopeGivesTheLockUp)
{
    TempTree tree;
    const QString file = tree.path("x.lock");
    {
        const TResult<TFileLock> lock = TFileLock::acquire(file, "X");
        ASSERT_TRUE(lock.ok());
        EXPECT_TRUE(tree.exists("x.lock"));
    }
    EXPECT_FALSE(tree.exists("x.lock"));
}

TEST(FileLock, LockOfAProcessThatDiedOnThisMachineIsTakenOver)
{
    TempTree tree;
    // As QLockFile writes it: process, program, machine. No process has this
    // number (Linux gives at most 4194304).
    tree.writeLines("x.lock", {"4194305", "quorvex", QSysInfo::machineHostName()});
    EXPECT_TRUE(TFileLock::acquire(tree.path("x.lock"), "X", 50ms).ok());
}

TEST(FileLock, LockOfAnotherMachineIsTakenOverOnlyOnceItIsStale)
{
    TempTree tree;
    const QString file = tree.writeLines("x.lock", {"1234", "quorvex", "another-station"});
    EXPECT_FALSE(TFileLock::acquire(file, "X", 50ms).ok());
    TempTree::setModified(file, QDateTime::currentDateTime().addSecs(-60));
    EXPECT_TRUE(TFileLock::acquire(file, "X", 50ms).ok());
}

// A lock file with no holder written in it is what a process killed the
// moment it made it leaves, but also what a live process has for a moment
// while it writes its holder: a start clears it only when it stays so.
TEST(FileLock, AStartClearsAHolderlessLockUnlessItsHolderIsBeingWritten)
{
    TempTree tree;
    const QString data = tree.writeLines("ScoreHistory.csv", {"Demo,N/A,0,0,0,YES,NO,20"});
    const QString lock = tree.writeBytes("ScoreHistory.lock", "");
    // Another station, alive, writes its holder a moment after making the file.
    std::thread holder([&] {
        QThread::msleep(30);
        QFile file(lock);
        if (file.open(QIODevice::WriteOnly))
            file.write("1234\nquorvex\nanother-station\n");
    });
    TFileLock::clearAbandoned(data);
    holder.join();
    EXPECT_TRUE(tree.exists("ScoreHistory.lock"));

    // Made by a process killed before it wrote its holder.
    tree.writeBytes("ScoreHistory.lock", "");
    TFileLock::clearAbandoned(data);
    EXPECT_FALSE(tree.exists("ScoreHistory.lock"));
}

} // namespace
