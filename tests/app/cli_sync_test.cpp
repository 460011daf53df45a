#include "app/cli/cli_command.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int code;
    QString out;
    QString err;
};

CliResult runCliCapture(const QStringList &args)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCli(args, "/nonexistent-program-folder", outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

TEST(CliSync, SetsUpTheDataFolderAndListsAvailablePileups)
{
    TempTree tree;
    tree.writeLines("program/ScoreHistory.csv",
                    {"zulu,K1ABC,40,30,10,YES,YES,20", "Hidden,N/A,0,0,0,NO,NO,12", "alpha,N/A,0,0,0,yes,NO,12"});
    tree.writeLines("data/ScoreHistoryBackUp.csv", {"Mine,N/A,0,0,0,YES,NO,10"});
    const CliResult r = runCliCapture({"--program-folder", tree.path("program"), "--data-folder", tree.path("data"), "sync"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "alpha\nMine\nzulu\n");
    EXPECT_TRUE(tree.exists("data/QuorvexSavedScores"));
    EXPECT_EQ(tree.readLines("data/ScoreHistoryBackUp.csv").size(), 4);
}

TEST(CliSync, UsageErrorsExitWithTwo)
{
    EXPECT_EQ(runCliCapture({}).code, 2);
    EXPECT_EQ(runCliCapture({"no-such-command"}).code, 2);
    EXPECT_EQ(runCliCapture({"sync", "extra"}).code, 2);
    EXPECT_EQ(runCliCapture({"--now", "yesterday", "sync"}).code, 2);
    EXPECT_EQ(runCliCapture({"sync", "--data-folder"}).code, 2);
}

TEST(CliSync, AFolderThatCannotBeMadeFailsWithOne)
{
    TempTree tree;
    tree.writeBytes("file", "x");
    const CliResult r = runCliCapture({"--data-folder", tree.path("file/data"), "sync"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.isEmpty());
}

} // namespace
