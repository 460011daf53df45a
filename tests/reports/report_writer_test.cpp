/*
 * Tests building and writing reports. BuildReportHeader gives the ten fixed lines,
 * BuildReportDetails marks each valid-calls line against a log, and LoadReportCandidates ranks a
 * pileup's runs using on-site scores from the score history. WriteReports then writes one RP_ file
 * per run into the pileup's Reports folder. Failures come back as a problem that ShowIfProblem
 * shows, turning the result false.
 */
#include "common/file_system.h"
#include "common/text_file.h"
#include "reports/report_writer.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// false gives "Paper" as the logging method; 41 and 33 are the on-site top and average scores.
const TRankedRun kRun{"K1ABC", "2019-03-05-1407", false, 12, 41, 33};

TEST(ReportHeader, TheTenFixedLines)
{
    // The score lines have no blank after the colon, unlike the first four lines.
    EXPECT_EQ(BuildReportHeader(kRun, "Alpha"),
              QStringList({"Report for Player: K1ABC", "Time stamp: 2019-03-05-1407", "Playing pileup: Alpha",
                           "Logging method: Paper", "Player score:12", "Top on-site score:41", "Avg on-site score:33",
                           " ", "Details", "Valid Calls,IsInPlayerLog"}));
}

class ReportDetailsTest : public ::testing::Test
{
protected:
    // Rewrites both files in the same temporary tree on every call, and expects the build to
    // succeed.
    QStringList details(const QStringList &validCalls, const QStringList &log)
    {
        const QString valid = tree.writeLines("calls.txt", validCalls);
        const QString logFile = tree.writeLines("run.log", log);
        QStringList lines;
        EXPECT_TRUE(BuildReportDetails(logFile, valid, &lines));
        return lines;
    }
    TempTree tree;
};

TEST_F(ReportDetailsTest, NothingCopiedGivesEveryCallAsNoInCallOrder)
{
    // N0PE is not a valid call, so every line is NO, in case-blind order: A1BC, k1abc, W9XYZ.
    EXPECT_EQ(details({"W9XYZ", "k1abc", "A1BC"}, {"N0PE"}), QStringList({"A1BC,NO", "k1abc,NO", "W9XYZ,NO"}));
}

TEST_F(ReportDetailsTest, EveryValidCallsLineGivesOneLine)
{
    // The duplicate W9XYZ gives two lines. "w9xyz" and "A1BC " match in any case and after
    // trimming. The blank valid line stays ",NO" even though the log has a blank line, and it
    // sorts before K1ABC.
    EXPECT_EQ(details({"W9XYZ", "K1ABC", "", "W9XYZ", "A1BC"}, {"w9xyz", "", "A1BC "}),
              QStringList({"A1BC,YES", "W9XYZ,YES", "W9XYZ,YES", ",NO", "K1ABC,NO"}));
}

TEST_F(ReportDetailsTest, AMissingLogIsAnError)
{
    const QString valid = tree.writeLines("calls.txt", {"K1ABC"});
    QStringList lines;
    QString error;
    EXPECT_FALSE(BuildReportDetails(tree.path("none.log"), valid, &lines, &error));
    // The error text names the missing log file.
    EXPECT_TRUE(error.contains("none.log"));
}

class PrepareReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pileups.addValidCalls("Alpha", {"W9XYZ", "K1ABC", "A1BC", "Q2RS"});
        pileups.addLog("Alpha", "K1ABC_2019-03-05-1407", {"K1ABC", "Q2RS", "N0PE"});
        pileups.addPaperLog("Alpha", "W2PAP_2019-03-05-1500", {"A1BC", "W9XYZ", "Q2RS"});
        // Both rows match Alpha in any case; the later row's 44 and 30 are the ones used.
        pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20", "alpha,W1AW,44,30,14,YES,NO,20"});
    }

    TReportCandidates load()
    {
        TReportCandidates candidates;
        EXPECT_TRUE(ShowIfProblem(messages, LoadReportCandidates(pileups.store, pileups.scoreHistoryFile(), "Alpha", &candidates)));
        return candidates;
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
};

TEST_F(PrepareReportsTest, CandidatesAreRankedWithTheLastHistoryRowsScores)
{
    const TReportCandidates c = load();
    EXPECT_EQ(c.caption, "Preparing reports for the Alpha pileup");
    EXPECT_EQ(c.checkRule, TCheckRule::UncheckAll);
    EXPECT_EQ(c.topOnSiteScore, 44u);
    EXPECT_EQ(c.averageOnSiteScore, 30u);
    ASSERT_EQ(c.runs.size(), 2);
    // W2PAP ranks first with 3 (A1BC, W9XYZ, Q2RS). K1ABC is second with 2, because N0PE is not a
    // valid call.
    EXPECT_EQ(c.runs.at(0).cells(), QStringList({"W2PAP", "2019-03-05-1500", "Paper", "3", "44", "30"}));
    EXPECT_EQ(c.runs.at(1).cells(), QStringList({"K1ABC", "2019-03-05-1407", "Computer", "2", "44", "30"}));
    const QList<TCheckItem> items = ReportCheckItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(2).text, "Check only the best score");
    // The best-score rule ticks only the first of two ranked rows.
    EXPECT_EQ(CheckMarks(items.at(2).rule, 2), QList<bool>({true, false}));
}

TEST_F(PrepareReportsTest, APileupWithoutHistoryRowIsRefused)
{
    // The error shows once for a history that lacks Alpha and once for a history file that has
    // been removed.
    pileups.setScoreHistory({"Beta,N/A,0,0,0,YES,NO,12"});
    TReportCandidates c;
    EXPECT_FALSE(ShowIfProblem(messages, LoadReportCandidates(pileups.store, pileups.scoreHistoryFile(), "Alpha", &c)));
    EXPECT_TRUE(QFile::remove(pileups.scoreHistoryFile()));
    EXPECT_FALSE(ShowIfProblem(messages, LoadReportCandidates(pileups.store, pileups.scoreHistoryFile(), "Alpha", &c)));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"No pileup found to report on - Please select one",
                                                          "No pileup found to report on - Please select one"}));
}

TEST_F(PrepareReportsTest, WritesOneReportPerTickedRun)
{
    const TReportCandidates c = load();
    QStringList written;
    ASSERT_TRUE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", c.runs, &written)));
    EXPECT_EQ(written, QStringList({pileups.tree.path("data/Alpha/Reports/RP_W2PAP_2019-03-05-1500.csv"),
                                    pileups.tree.path("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv")}));
    // The header carries the later row's 44 and 30. The details list the logged calls, then the
    // rest, each group ordered by call.
    EXPECT_EQ(pileups.tree.readBytes("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv"),
              "Report for Player: K1ABC\r\nTime stamp: 2019-03-05-1407\r\nPlaying pileup: Alpha\r\n"
              "Logging method: Computer\r\nPlayer score:2\r\nTop on-site score:44\r\nAvg on-site score:30\r\n"
              " \r\nDetails\r\nValid Calls,IsInPlayerLog\r\n"
              "K1ABC,YES\r\nQ2RS,YES\r\nA1BC,NO\r\nW9XYZ,NO\r\n");
    EXPECT_TRUE(pileups.tree.readLines("data/Alpha/Reports/RP_W2PAP_2019-03-05-1500.csv").contains("Logging method: Paper"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PrepareReportsTest, PreparingAgainReplacesTheReport)
{
    pileups.tree.writeLines("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv", QStringList(40, "old"));
    const TReportCandidates c = load();
    ASSERT_TRUE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", {c.runs.at(1)})));
    const QStringList lines = pileups.tree.readLines("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv");
    // Ten header lines plus four call lines: the file is replaced, not appended to.
    EXPECT_EQ(lines.size(), 14);
    EXPECT_FALSE(lines.contains("old"));
}

TEST_F(PrepareReportsTest, AMissingReportsFolderIsMadeAgain)
{
    // The Reports folder does not exist before the first write; WriteReports creates it.
    ASSERT_FALSE(pileups.tree.exists("data/Alpha/Reports"));
    ASSERT_TRUE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", {load().runs.at(0)})));
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Reports/RP_W2PAP_2019-03-05-1500.csv"));
}

TEST_F(PrepareReportsTest, AnUnreadableLogStopsButKeepsTheReportsWritten)
{
    const TReportCandidates c = load();
    TRankedRun gone = c.runs.at(1);
    gone.player = "GONE";
    // Too long to be read (a log that is simply not there went meanwhile, and is passed over).
    pileups.tree.makeSparse("data/Alpha/Logs/GONE_2019-03-05-1407.log", MaxTextFileBytes + 1);
    QStringList written;
    // Runs are written in the order passed. W2PAP's report is written, GONE's log fails and stops
    // the rest, so K1ABC's report is never written.
    EXPECT_FALSE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", {c.runs.at(0), gone, c.runs.at(1)}, &written)));
    EXPECT_EQ(written.size(), 1);
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Reports/RP_W2PAP_2019-03-05-1500.csv"));
    EXPECT_FALSE(pileups.tree.exists("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv"));
    ASSERT_EQ(messages.textsOf(Kind::Error).size(), 1);
    EXPECT_TRUE(messages.textsOf(Kind::Error).first().contains("GONE_2019-03-05-1407.log"));
}

TEST_F(PrepareReportsTest, NoValidCallsFileWritesNothing)
{
    const TReportCandidates c = load();
    // Removing the WavesAndChecks folder removes the valid-calls file, so no report is written and
    // one error shows.
    ASSERT_TRUE(QDir(pileups.tree.path("program/Alpha/WavesAndChecks")).removeRecursively());
    EXPECT_FALSE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", c.runs)));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Valid calls file is missing -- cannot run this pileup"}));
    EXPECT_TRUE(listFiles(pileups.tree.path("data/Alpha/Reports")).isEmpty());
}

// Another station cleared a run after this one listed it.
TEST_F(PrepareReportsTest, ARunWhoseLogWentMeanwhileIsPassedOver)
{
    const TReportCandidates c = load();
    // W2PAP's log is removed after the runs were listed. Its report is skipped without a message,
    // and the other runs are still written.
    ASSERT_TRUE(QFile::remove(pileups.tree.path("data/Alpha/Logs/" + c.runs.at(0).runName() + ".log")));
    QStringList written;
    EXPECT_TRUE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", c.runs, &written)));
    EXPECT_EQ(written.size(), c.runs.size() - 1);
    EXPECT_FALSE(pileups.tree.exists("data/Alpha/Reports/RP_" + c.runs.at(0).runName() + ".csv"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
