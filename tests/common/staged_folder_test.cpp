#include "common/file_system.h"
#include "common/staged_folder.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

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

} // namespace
