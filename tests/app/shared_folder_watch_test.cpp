#include "app/shared_folder_watch.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace {

TEST(SharedFolderWatch, ALookPassesOnOnlyARealChange)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    int changes = 0;
    TSharedFolderWatch watch([&] { return QStringList{logs, tree.path("NotYet")}; }, [&] { ++changes; });
    watch.start();
    watch.look();
    EXPECT_EQ(changes, 0);

    tree.writeLines("Logs/K1ABC_2019-06-01-1200.log", {"Q1ABC"});
    watch.look();
    EXPECT_EQ(changes, 1);
    watch.look();
    EXPECT_EQ(changes, 1);

    // A lock file comes and goes with every change it guards.
    tree.writeLines("Logs/ScoreHistory.lock", {"1"});
    watch.look();
    EXPECT_EQ(changes, 1);

    // A folder made later is watched from then on.
    tree.writeLines("NotYet/K2XYZ_2019-06-01-1201.log", {});
    watch.look();
    EXPECT_EQ(changes, 2);
}

// A board opening takes up its folders without listing the pileups' Logs
// folders again; what changed in those is still seen at the next look.
TEST(SharedFolderWatch, TakingUpANewFolderLeavesTheOthersToTheirNextLook)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    const QString paper = tree.makeFolder("PaperLogs");
    QStringList asked = {logs};
    int changes = 0;
    TSharedFolderWatch watch([&] { return asked; }, [&] { ++changes; });
    watch.look();

    tree.writeLines("Logs/K1ABC_2019-06-01-1200.log", {"Q1ABC"});
    tree.writeLines("PaperLogs/K2XYZ_2019-06-01-1201.txt", {"Q2XYZ"});
    asked.append(paper);
    watch.takeUpNewFolders();
    EXPECT_EQ(changes, 0);
    watch.look();
    EXPECT_EQ(changes, 1);

    // A file written again with other contents is a change of the folder.
    tree.writeLines("PaperLogs/K2XYZ_2019-06-01-1201.txt", {"Q2XYZ", "Q3XYZ"});
    watch.look();
    EXPECT_EQ(changes, 2);
}

// Waits for the event loop to bring what a background look found.
bool waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The first look and the polls list the folders on a thread of their own;
// what they find counts as a look here would.
TEST(SharedFolderWatch, LooksInTheBackgroundCountAsLooks)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    tree.writeLines("Logs/K1ABC_2019-06-01-1200.log", {"Q1ABC"});
    int changes = 0;
    TSharedFolderWatch watch([&] { return QStringList{logs}; }, [&] { ++changes; });
    watch.start();
    // What the window read before may be older than the first look: it is
    // told to read again, once.
    ASSERT_TRUE(waitFor([&] { return watch.hasLooked(); }));
    EXPECT_EQ(changes, 1);

    // The first look's listing is the one a change is told from.
    tree.writeLines("Logs/K2XYZ_2019-06-01-1201.log", {"Q2XYZ"});
    watch.look();
    EXPECT_EQ(changes, 2);

    tree.writeLines("Logs/K1ABC_2019-06-01-1200.log", {"Q1ABC", "Q3DEF"});
    watch.lookInBackground();
    EXPECT_TRUE(waitFor([&] { return changes == 3; }));
    // Nothing changed since: neither look passes anything on.
    watch.lookInBackground();
    ASSERT_TRUE(waitFor([&] { return !watch.isLookingInBackground(); }));
    watch.look();
    EXPECT_EQ(changes, 3);
}

// Where the file system sends events, a change is passed on without a poll.
TEST(SharedFolderWatch, TheSystemsEventsBringAChangeBeforeThePoll)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    int changes = 0;
    TSharedFolderWatch watch([&] { return QStringList{logs}; }, [&] { ++changes; });
    watch.start();
    watch.look();
    tree.writeLines("Logs/K1ABC_2019-06-01-1200.log", {"Q1ABC"});
    // Well before the poll's first look.
    QDeadlineTimer deadline(TSharedFolderWatch::PollInterval / 2);
    while (changes == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    EXPECT_EQ(changes, 1);
}

} // namespace
