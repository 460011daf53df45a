/*
 * Tests the import command. It copies an exported pileup's On-Site files into the program folder
 * and its Off-Site files into the data folder, then adds a score-history row and prints it.
 * Refusals reuse the window's messages with code 1, and a file that cannot be copied fails the
 * command. Bad arguments are usage errors with code 2.
 */
#include "cli_capture.h"
#include "common/text_file.h"
#include "support/pileup_tree.h"

#include <gtest/gtest.h>

namespace {

class CliImportTest : public ::testing::Test
{
protected:
    // The shipped history gives set-up a row to copy, so the tests can see that installed rows
    // survive an import.
    CliImportTest()
    {
        pileups.tree.writeLines("program/ScoreHistory.csv", {"Demo Gentle,N/A,0,0,0,YES,NO,10"});
        root = pileups.tree.path("export/Club Sprint");
    }

    CliCapture run(const QStringList &args)
    {
        return captureCli(QStringList{"--program-folder", pileups.programFolder(), "--data-folder",
                                      pileups.dataFolder()}
                          + args);
    }

    // Writes an export with a recording and a calls list, two logs On-Site and one Off-Site.
    void exported()
    {
        TempTree &tree = pileups.tree;
        tree.writeBytes("export/Club Sprint/On-Site/WavesAndChecks/sprint.wav", "RIFF....WAVE");
        tree.writeLines("export/Club Sprint/On-Site/WavesAndChecks/sprint calls.txt", PileupTree::calls(40));
        tree.writeLines("export/Club Sprint/On-Site/Logs/W1AW_2019-03-05-1407.log", PileupTree::calls(30));
        tree.writeLines("export/Club Sprint/On-Site/Logs/K9XX_2019-03-05-1420.log", PileupTree::calls(25));
        tree.writeLines("export/Club Sprint/Off-Site/Logs/N0CALL_2019-04-01-2000.log", PileupTree::calls(12));
    }

    PileupTree pileups;
    QString root;
};

TEST_F(CliImportTest, ImportsAsTheWindowDoesAndPrintsTheRow)
{
    exported();
    // The name is trimmed before use, so "  Sprint " imports as Sprint.
    const CliCapture r = run({"import", root, "  Sprint ", "--skip", "7"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The row ends with the --skip value in a field two characters wide: "7 " here, and two spaces
    // when the option is absent.
    EXPECT_EQ(r.out, "Imported \"Sprint\"\nScore history: Sprint,W1AW,30,28,2,YES,NO,7 \n");
    EXPECT_TRUE(pileups.tree.exists("program/Sprint/WavesAndChecks/sprint.wav"));
    EXPECT_TRUE(pileups.tree.exists("program/Sprint/Logs/K9XX_2019-03-05-1420.log"));
    EXPECT_TRUE(pileups.tree.exists("data/Sprint/Logs/N0CALL_2019-04-01-2000.log"));
    // The data folder is set up first, as the program's start does, so the
    // installed rows are kept beside the new one.
    const QStringList expected = {"Demo Gentle,N/A,0,0,0,YES,NO,10", "Sprint,W1AW,30,28,2,YES,NO,7 "};
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv"), expected);
    // The backup receives the same rows as the working history.
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistoryBackUp.csv"), expected);

    // Without --skip the field stays empty, as the window's does.
    pileups.tree.writeLines("export/Second/On-Site/WavesAndChecks/calls.txt", {"K1ABC"});
    const CliCapture second = run({"import", pileups.tree.path("export/Second"), "Second"});
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.endsWith("Second,N/A,0,0,0,NO,NO,  \n")) << second.out.toStdString();
}

TEST_F(CliImportTest, TheWindowsChecksRefuseWithItsMessages)
{
    exported();
    pileups.tree.makeFolder("data/Taken");
    pileups.tree.makeFolder("program/Installed");
    pileups.tree.makeFolder("export/empty");
    struct Case
    {
        QStringList args;
        QString message;
    };
    // An existing name clashes in any letter case, whether its folder is in the data folder or the
    // program folder; a blank name, a name with a slash and a folder holding no export are refused
    // too.
    const QList<Case> cases = {
        {{"import", root, "taken"}, "A pileup of this name already exists - Please try anothter"},
        {{"import", root, "INSTALLED"}, "A pileup of this name already exists - Please try anothter"},
        {{"import", root, "   "}, "Please give the pileup a name - try again"},
        {{"import", root, "a/b"}, "A pileup name becomes a folder name"},
        {{"import", pileups.tree.path("export/empty"), "Sprint"}, "This folder holds no exported pileup"},
        {{"import", pileups.tree.path("export/missing"), "Sprint"}, "This folder holds no exported pileup"},
    };
    for (const Case &c : cases) {
        const CliCapture r = run(c.args);
        EXPECT_EQ(r.code, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // None of the refusals copied anything or touched the history.
    EXPECT_FALSE(pileups.tree.exists("program/Sprint"));
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv"), QStringList({"Demo Gentle,N/A,0,0,0,YES,NO,10"}));
}

TEST_F(CliImportTest, AFileThatCannotBeReadOrCopiedFails)
{
    exported();
    // A named pipe in place of a log cannot be read as a file, so the command fails and names it,
    // though the row for what did arrive is still printed with an empty skip field.
    pileups.tree.makeFifo("export/Club Sprint/Off-Site/Logs/P1PIPE_2019-04-01-2100.log");
    const CliCapture r = run({"import", root, "Sprint"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("P1PIPE_2019-04-01-2100.log")) << r.err.toStdString();
    // What did arrive is registered, as the window does, and said so.
    EXPECT_TRUE(r.out.contains("Score history: Sprint,W1AW,30,28,2,YES,NO,  ")) << r.out.toStdString();

    // A sparse log one byte over MaxTextFileBytes makes the import fail and name that log; unlike
    // the pipe case, no program folder for the pileup is left.
    pileups.tree.makeSparse("export/Club Sprint/On-Site/Logs/K1BIG_2019-03-05-1430.log", MaxTextFileBytes + 1);
    const CliCapture big = run({"import", root, "Sprint Two"});
    EXPECT_EQ(big.code, 1);
    EXPECT_TRUE(big.err.contains("K1BIG_2019-03-05-1430.log")) << big.err.toStdString();
    EXPECT_FALSE(pileups.tree.exists("program/Sprint Two"));
}

TEST_F(CliImportTest, UsageErrors)
{
    EXPECT_EQ(run({"import"}).code, 2);
    EXPECT_EQ(run({"import", root}).code, 2);
    EXPECT_EQ(run({"import", root, "A", "B"}).code, 2);
    // --skip takes 7 but refuses 100, -1, a word, a value with a trailing space and empty text.
    for (const char *skip : {"100", "-1", "seven", "7 ", ""})
        EXPECT_EQ(run({"import", root, "Sprint", "--skip", skip}).code, 2) << skip;
}

} // namespace
