/*
 * Tests the write-reports and show-report commands on a store holding one pileup, "Alpha": four
 * valid calls, a computer log, a paper log, and two score-history rows whose names differ only in
 * case. run fixes the program and data folders, and report gives the path where a run's report is
 * expected under data/Alpha/Reports.
 */
#include "support/pileup_tree.h"
#include "cli_capture.h"

#include <gtest/gtest.h>

namespace {

class CliReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pileups.addValidCalls("Alpha", {"W9XYZ", "K1ABC", "A1BC", "Q2RS"});
        pileups.addLog("Alpha", "K1ABC_2019-03-05-1407", {"K1ABC", "Q2RS", "N0PE"});
        pileups.addPaperLog("Alpha", "W2PAP_2019-03-05-1500", {"A1BC", "W9XYZ", "Q2RS"});
        // The two rows differ only in the case of the name; the written report shows 44 and 30,
        // the figures of the "alpha" row.
        pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20", "alpha,W1AW,44,30,14,YES,NO,20"});
    }

    CliCapture run(const QStringList &args)
    {
        return captureCli(QStringList({"--program-folder", pileups.programFolder(), "--data-folder",
                                       pileups.dataFolder()})
                          + args);
    }

    QString report(const QString &run) { return pileups.tree.path("data/Alpha/Reports/RP_" + run + ".csv"); }

    PileupTree pileups;
};

TEST_F(CliReportsTest, WriteReportsForEveryChoice)
{
    const struct
    {
        QStringList args;
        QStringList written;
    } cases[] = {
        {{"--all"}, {"W2PAP_2019-03-05-1500", "K1ABC_2019-03-05-1407"}},
        {{"--best"}, {"W2PAP_2019-03-05-1500"}},
        // Named runs are written in ranked order, whatever the order named.
        {{"k1abc_2019-03-05-1407", "W2PAP_2019-03-05-1500"}, {"W2PAP_2019-03-05-1500", "K1ABC_2019-03-05-1407"}},
    };
    for (const auto &c : cases) {
        const CliCapture r = run(QStringList({"write-reports", "Alpha"}) + c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QString expected;
        for (const QString &name : c.written)
            expected += report(name) + "\n";
        EXPECT_EQ(r.out, expected) << c.args.join(' ').toStdString();
    }
    // The fifth to seventh lines of K1ABC's report hold its score of 2 and the on-site top and
    // average.
    EXPECT_EQ(pileups.tree.readLines("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv").mid(4, 3),
              QStringList({"Player score:2", "Top on-site score:44", "Avg on-site score:30"}));
}

TEST_F(CliReportsTest, WriteReportsFailures)
{
    const CliCapture unknownRun = run({"write-reports", "Alpha", "K1ABC_2019-03-05-1407", "N0NE_2019-03-05-1407"});
    EXPECT_EQ(unknownRun.code, 1);
    EXPECT_EQ(unknownRun.err, "There is no run named \"N0NE_2019-03-05-1407\" in pileup \"Alpha\"\n");
    // One unknown run stops the command before any report is written, even for the known run named
    // first.
    EXPECT_FALSE(pileups.tree.exists("data/Alpha/Reports"));

    // Beta has no score-history row, so it fails with the dialogs' message.
    const CliCapture noRow = run({"write-reports", "Beta", "--all"});
    EXPECT_EQ(noRow.code, 1);
    EXPECT_EQ(noRow.err, "No pileup found to report on - Please select one\n");

    // Usage errors: no choice of runs, "--all" with "--best", "--all" with a named run, and a
    // missing pileup name.
    EXPECT_EQ(run({"write-reports", "Alpha"}).code, 2);
    EXPECT_EQ(run({"write-reports", "Alpha", "--all", "--best"}).code, 2);
    EXPECT_EQ(run({"write-reports", "Alpha", "--all", "K1ABC_2019-03-05-1407"}).code, 2);
    EXPECT_EQ(run({"write-reports", "--all"}).code, 2);
}

TEST_F(CliReportsTest, ShowReportPrintsHeaderThenCallsInFileOrder)
{
    ASSERT_EQ(run({"write-reports", "Alpha", "--all"}).code, 0);
    const CliCapture r = run({"show-report", report("W2PAP_2019-03-05-1500")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The header fields come first, then one line per call in the order the report file holds
    // them.
    EXPECT_EQ(r.out, "Player= W2PAP\nTimeStamp= 2019-03-05-1500\nLoggingMethod= Paper\nPlayerScore=3\n"
                     "TopScore=44\nAvgScore=30\n"
                     "InLog=A1BC\nInLog=Q2RS\nInLog=W9XYZ\nNotInLog=K1ABC\n");

    const CliCapture missing = run({"show-report", pileups.tree.path("RP_none.csv")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "There is no report file \"" + pileups.tree.path("RP_none.csv") + "\"\n");
    EXPECT_EQ(run({"show-report"}).code, 2);
}

TEST_F(CliReportsTest, ShowReportReadsAHandWrittenReportAsTheViewerDoes)
{
    // The report is written by hand with CRLF endings, a lower-case "yes" and an empty call line.
    // In the output "yes" counts as in the log, the empty call is dropped, and header fields the
    // file lacks print empty.
    const QString file = pileups.tree.writeBytes(
        "RP_X_2019-03-05-1407.csv",
        "Report for Player: X\r\nPlayer score:1\r\nDetails\r\nValid Calls,IsInPlayerLog\r\nb2b,yes\r\n,NO\r\na1a,NO\r\n");
    const CliCapture r = run({"show-report", file});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Player= X\nTimeStamp=\nLoggingMethod=\nPlayerScore=1\nTopScore=\nAvgScore=\n"
                     "InLog=b2b\nNotInLog=a1a\n");
}

} // namespace
