/*
 * Runs the command-line tool's sync command on a temporary tree and checks how it sets up the data
 * folder and which exit codes it uses. In the main case, the score history rows from the program
 * folder and the data folder's backup are merged, and the pileups that can be started are printed
 * in name order.
 */
#include "support/temp_tree.h"
#include "cli_capture.h"

#include <gtest/gtest.h>

namespace {

TEST(CliSync, SetsUpTheDataFolderAndListsAvailablePileups)
{
    TempTree tree;
    // Hidden's sixth field is NO, so it is never listed, while the lower-case "yes" of alpha still
    // counts. zulu is listed although it has no pileup folder.
    tree.writeLines("program/ScoreHistory.csv",
                    {"zulu,K1ABC,40,30,10,YES,YES,20", "Hidden,N/A,0,0,0,NO,NO,12", "alpha,N/A,0,0,0,yes,NO,12"});
    tree.writeLines("data/ScoreHistoryBackUp.csv", {"Mine,N/A,0,0,0,YES,NO,10"});
    const CliCapture r = captureCli({"--program-folder", tree.path("program"), "--data-folder", tree.path("data"), "sync"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The names are printed in order regardless of case: alpha, Mine, zulu.
    EXPECT_EQ(r.out, "alpha\nMine\nzulu\n");
    EXPECT_TRUE(tree.exists("data/QuorvexSavedScores"));
    // The backup ends up with its own row plus the three rows from the program folder.
    EXPECT_EQ(tree.readLines("data/ScoreHistoryBackUp.csv").size(), 4);
}

TEST(CliSync, UsageErrorsExitWithTwo)
{
    EXPECT_EQ(captureCli({}).code, 2);
    EXPECT_EQ(captureCli({"no-such-command"}).code, 2);
    EXPECT_EQ(captureCli({"sync", "extra"}).code, 2);
    EXPECT_EQ(captureCli({"--now", "yesterday", "sync"}).code, 2);
    EXPECT_EQ(captureCli({"sync", "--data-folder"}).code, 2);
}

TEST(CliSync, AFolderThatCannotBeMadeFailsWithOne)
{
    TempTree tree;
    tree.writeBytes("file", "x");
    // The data folder would have to be made under a plain file, so creating it fails and sync
    // exits 1 with a message.
    const CliCapture r = captureCli({"--data-folder", tree.path("file/data"), "sync"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.isEmpty());
}

} // namespace
