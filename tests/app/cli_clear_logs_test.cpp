/*
 * Tests the clear-logs command on one pileup holding three runs, each with a timed score and the
 * paper run also with a report: which files go, the order they are printed in, and how unknown or
 * unmatched names stop it.
 */
#include "support/pileup_tree.h"
#include "cli_capture.h"

#include <gtest/gtest.h>

namespace {

class CliClearLogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pileups.addValidCalls("Alpha", PileupTree::calls(30));
        pileups.addLog("Alpha", "BEST_2019-03-05-1407", PileupTree::calls(18));
        pileups.addPaperLog("Alpha", "PAPER_2019-03-05-1408", PileupTree::calls(15));
        pileups.addLog("Alpha", "COMP_2019-03-05-1409", PileupTree::calls(14));
        for (const char *run : {"BEST_2019-03-05-1407", "PAPER_2019-03-05-1408", "COMP_2019-03-05-1409"})
            pileups.tree.writeLines(QString("data/Alpha/TimedScores/TS_%1.txt").arg(run), {"1 1 4"});
        pileups.tree.writeLines("data/Alpha/Reports/RP_PAPER_2019-03-05-1408.csv", {"Details"});
    }

    // Puts the fixture's program and data folders ahead of the command's own arguments, since
    // global options must come before the command.
    CliCapture run(const QStringList &args)
    {
        return captureCli(QStringList({"--program-folder", pileups.programFolder(), "--data-folder",
                                       pileups.dataFolder()})
                          + args);
    }

    PileupTree pileups;
};

TEST_F(CliClearLogsTest, RemovesTheFilesOfTheNamedRunsOnly)
{
    // Names match in any letter case, and the output order is not the argument order: the paper
    // run, given second, is printed first.
    const CliCapture r = run({"clear-logs", "Alpha", "comp_2019-03-05-1409", "PAPER_2019-03-05-1408"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QString data = pileups.tree.path("data/Alpha/");
    // Each run's log goes last: it is what lists the run.
    EXPECT_EQ(r.out, data + "TimedScores/TS_PAPER_2019-03-05-1408.txt\n" + data
                         + "Reports/RP_PAPER_2019-03-05-1408.csv\n" + data + "PaperLogs/PAPER_2019-03-05-1408.log\n"
                         + data + "Logs/PAPER_2019-03-05-1408.log\n" + data + "TimedScores/TS_COMP_2019-03-05-1409.txt\n"
                         + data + "Logs/COMP_2019-03-05-1409.log\n");
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Logs/BEST_2019-03-05-1407.log"));
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/TimedScores/TS_BEST_2019-03-05-1407.txt"));
    EXPECT_FALSE(pileups.tree.exists("data/Alpha/Logs/COMP_2019-03-05-1409.log"));
}

TEST_F(CliClearLogsTest, AnUnknownRunRemovesNothing)
{
    // One unknown name refuses the whole command with code 1, so the known run is kept too.
    const CliCapture r = run({"clear-logs", "Alpha", "BEST_2019-03-05-1407", "GONE_2019-03-05-1407"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, "There is no run named \"GONE_2019-03-05-1407\" in pileup \"Alpha\"\n");
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Logs/BEST_2019-03-05-1407.log"));
    // A missing run name, or an option that belongs to another command, is a usage error with code
    // 2.
    EXPECT_EQ(run({"clear-logs", "Alpha"}).code, 2);
    EXPECT_EQ(run({"clear-logs", "Alpha", "--all"}).code, 2);
}

TEST_F(CliClearLogsTest, ARunWhoseLogIsNotFoundIsNotReportedRemoved)
{
    const QString longRun = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234_2019-03-05-1410";
    pileups.addLog("Alpha", longRun, PileupTree::calls(3));
    // The name asked for is a shortened form of the long run's name; the command says its log was
    // not found and neither prints nor removes anything.
    const CliCapture r = run({"clear-logs", "Alpha", "ABCDEFGHIJKLMNOPQRSTUV_2019-03-05-1410"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("was not found; the run was not removed")) << r.err.toStdString();
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Logs/" + longRun + ".log"));
}

} // namespace
