#include "common/file_system.h"
#include "common/staged_folder.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include <thread>

namespace {

// Stations sharing the program folder each clear away the staging folders of
// builds that died; a build going on at another station must stay.
TEST(StagedFolder, ABuildGoingOnIsNotTakenForALeftover)
{
    TempTree tree;
    tree.makeFolder("program");
    tree.writeLines("program/.quorvex-staging-AbC123/Left/file.txt", {"left by a build that died"});
    TStagedFolder staged(tree.path("program/Sprint"));
    ASSERT_TRUE(staged.isValid());
    tree.writeLines("program/" + fileNameOf(staged.buildFolder()) + "/Sprint/file.txt", {"being built"});

    EXPECT_EQ(removeStaleStagingFolders(tree.path("program")), 1);
    EXPECT_FALSE(tree.exists("program/.quorvex-staging-AbC123"));
    QString error;
    ASSERT_TRUE(staged.commit(staged.buildFolder() + "/Sprint", false, &error)) << error.toStdString();
    EXPECT_EQ(tree.readLines("program/Sprint/file.txt"), QStringList({"being built"}));
}

// A build makes its lock file first and writes its holder into it a moment
// later: a lock file without a holder is a build killed then only when it
// stays so.
TEST(StagedFolder, ABuildWhoseLockIsStillBeingWrittenIsNotTakenForALeftover)
{
    TempTree tree;
    const QString lock = tree.writeBytes("program/.quorvex-staging-AbC123/.building.lock", "");
    tree.writeLines("program/.quorvex-staging-AbC123/Sprint/file.txt", {"being built"});
    std::thread holder([&] {
        QThread::msleep(30);
        QFile file(lock);
        if (file.open(QIODevice::WriteOnly))
            file.write("1234\nquorvex-cli\nanother-station\n");
    });
    EXPECT_EQ(removeStaleStagingFolders(tree.path("program")), 0);
    holder.join();
    EXPECT_TRUE(tree.exists("program/.quorvex-staging-AbC123/Sprint/file.txt"));

    tree.writeBytes("program/.quorvex-staging-AbC123/.building.lock", "");
    EXPECT_EQ(removeStaleStagingFolders(tree.path("program")), 1);
    EXPECT_FALSE(tree.exists("program/.quorvex-staging-AbC123"));
}

} // namespace
