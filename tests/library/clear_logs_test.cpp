/*
 * Tests the clear-logs flow for one pileup. The fixture builds three runs of the Alpha pileup, one
 * of them a paper run. Each test gets the dialog state from OpenClearLogs, sets its checks
 * directly or through a check rule, calls RemoveCheckedLogs, and then inspects the dialog's runs
 * and checks, the files left in the tree and the messages shown. ShowIfProblem passes each result
 * to the fake message boxes and returns false when there was a problem, so a test can assert the
 * outcome and read the message texts. The runs and checks lists stay the same length, and removing
 * a run drops its check too.
 */
#include "library/clear_logs.h"
#include "store/run_marks.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

class ClearLogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Thirty valid calls; each log holds `score` of them, and that count is the score the
        // dialog shows (18 for BEST).
        pileups.addValidCalls("Alpha", PileupTree::calls(30));
        // BEST has the highest score, so it is listed first and is the run that "all but the best"
        // keeps; PAPER and COMP tie at 15.
        addRun("BEST_2019-03-05-1407", 18, false);
        addRun("PAPER_2019-03-05-1408", 15, true);
        addRun("COMP_2019-03-05-1409", 15, false);
        // The best run's cells expect 44 and 30, the numbers on the second line, whose pileup is
        // written in lower case.
        pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20", "alpha,W1AW,44,30,14,YES,NO,20"});
    }

    // A run with its log, timed scores and report; a paper run also has its paper log.
    void addRun(const QString &run, int score, bool paper)
    {
        // Only a paper run gets the extra file under PaperLogs, which gives it four files where a
        // computer run has three.
        if (paper)
            pileups.addPaperLog("Alpha", run, PileupTree::calls(score));
        else
            pileups.addLog("Alpha", run, PileupTree::calls(score));
        // The timed scores and the report take TS_ and RP_ prefixes; together with the log they
        // are a computer run's three files.
        pileups.tree.writeLines("data/Alpha/TimedScores/TS_" + run + ".txt", {"1 1 4"});
        pileups.tree.writeLines("data/Alpha/Reports/RP_" + run + ".csv", {"Details"});
    }

    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest allows ASSERT_* only in functions that
    // return void.
    TClearLogs open()
    {
        TClearLogs dialog;
        EXPECT_TRUE(ShowIfProblem(messages, OpenClearLogs(pileups.store, pileups.scoreHistoryFile(), "Alpha", &dialog)));
        return dialog;
    }

    // Run names in dialog order, used to compare the list left after a removal.
    QStringList runNames(const TClearLogs &dialog)
    {
        QStringList names;
        for (const TRankedRun &run : dialog.runs)
            names.append(run.runName());
        return names;
    }

    // True while any of the four files remains, so EXPECT_FALSE on it means every file of the run
    // is gone.
    bool runFilesExist(const QString &run)
    {
        return pileups.tree.exists("data/Alpha/Logs/" + run + ".log")
            || pileups.tree.exists("data/Alpha/TimedScores/TS_" + run + ".txt")
            || pileups.tree.exists("data/Alpha/Reports/RP_" + run + ".csv")
            || pileups.tree.exists("data/Alpha/PaperLogs/" + run + ".log");
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
};

// A freshly opened dialog uses the UncheckAll rule, so all three rows start unchecked.
TEST_F(ClearLogsTest, OpensRankedAndUncheckedWithTheOnSiteScores)
{
    const TClearLogs dialog = open();
    EXPECT_EQ(dialog.caption, "Clearing logs for the Alpha pileup");
    EXPECT_EQ(dialog.checkRule, TCheckRule::UncheckAll);
    EXPECT_EQ(dialog.checks, QList<bool>({false, false, false}));
    ASSERT_EQ(dialog.runs.size(), 3);
    // Row 0 is BEST because it has the highest score; its cells are player, timestamp, log type,
    // score and the two on-site numbers.
    EXPECT_EQ(dialog.runs.at(0).cells(), QStringList({"BEST", "2019-03-05-1407", "Computer", "18", "44", "30"}));
    for (const TRankedRun &run : dialog.runs)
        EXPECT_EQ(run.logType(), run.player == "PAPER" ? "Paper" : "Computer");
}

TEST_F(ClearLogsTest, AllButTheBestRemovesEveryFileOfTheOtherRuns)
{
    TClearLogs dialog = open();
    // The item's text is asserted first, so reordering ClearCheckItems fails here instead of
    // applying the wrong rule.
    ASSERT_EQ(ClearCheckItems().at(2).text, "Check all but the best score");
    dialog.applyCheckRule(ClearCheckItems().at(2).rule);
    EXPECT_EQ(dialog.checks, QList<bool>({false, true, true}));
    QStringList removed;
    ASSERT_TRUE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog, &removed)));
    EXPECT_EQ(runNames(dialog), QStringList({"BEST_2019-03-05-1407"}));
    // Three files for COMP plus four for PAPER gives 7.
    EXPECT_EQ(removed.size(), 7); // three files of the computer run, four of the paper run
    EXPECT_FALSE(runFilesExist("PAPER_2019-03-05-1408"));
    EXPECT_FALSE(runFilesExist("COMP_2019-03-05-1409"));
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Logs/BEST_2019-03-05-1407.log"));
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Reports/RP_BEST_2019-03-05-1407.csv"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ClearLogsTest, OnlyAPaperRunTouchesThePaperLogsFolder)
{
    const TClearLogs dialog = open();
    for (const TRankedRun &run : dialog.runs) {
        // RunFiles only lists paths and deletes nothing, so each run can be checked in turn.
        const QStringList files = RunFiles(pileups.store, "Alpha", run);
        EXPECT_EQ(files.size(), run.isComputerLog ? 3 : 4) << run.player.toStdString();
        EXPECT_EQ(files.filter("PaperLogs").size(), run.isComputerLog ? 0 : 1);
    }
}

TEST_F(ClearLogsTest, TheLogThatListsARunGoesLast)
{
    // Killed half-way, a clear leaves the run listed until its last file is
    // gone, so clearing it again can finish the job.
    const TClearLogs dialog = open();
    for (const TRankedRun &run : dialog.runs) {
        const QStringList files = RunFiles(pileups.store, "Alpha", run);
        // RunFiles returns full paths, hence the comparison against tree.path.
        EXPECT_EQ(files.last(), pileups.tree.path("data/Alpha/Logs/" + run.runName() + ".log"))
            << run.player.toStdString();
    }
}

TEST_F(ClearLogsTest, MissingFilesArePassedOverSilently)
{
    // The report is deleted beforehand; the clear then removes only the log and the timed scores,
    // 2 files, and shows no message.
    ASSERT_TRUE(QFile::remove(pileups.tree.path("data/Alpha/Reports/RP_BEST_2019-03-05-1407.csv")));
    TClearLogs dialog = open();
    dialog.checks = {true, false, false};
    QStringList removed;
    ASSERT_TRUE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog, &removed)));
    EXPECT_EQ(removed.size(), 2);
    EXPECT_FALSE(runFilesExist("BEST_2019-03-05-1407"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// What lists a run is its log: a run without timed scores (or whose clear
// was cut short after they went) is still cleared.
TEST_F(ClearLogsTest, ARunWithItsLogAloneIsCleared)
{
    ASSERT_TRUE(QFile::remove(pileups.tree.path("data/Alpha/TimedScores/TS_BEST_2019-03-05-1407.txt")));
    TClearLogs dialog = open();
    // FindRankedRun gives a run's index in runs, which is also its index in the parallel checks
    // list.
    dialog.checks[FindRankedRun(dialog.runs, "BEST_2019-03-05-1407")] = true;
    ASSERT_TRUE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog)));
    EXPECT_FALSE(runFilesExist("BEST_2019-03-05-1407"));
    // The two remaining runs tie at 15, and the expected order puts COMP before PAPER.
    EXPECT_EQ(runNames(dialog), QStringList({"COMP_2019-03-05-1409", "PAPER_2019-03-05-1408"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ClearLogsTest, UncheckedRowsStayWithTheirChecks)
{
    TClearLogs dialog = open();
    dialog.checks[FindRankedRun(dialog.runs, "PAPER_2019-03-05-1408")] = true;
    ASSERT_TRUE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog)));
    EXPECT_EQ(runNames(dialog), QStringList({"BEST_2019-03-05-1407", "COMP_2019-03-05-1409"}));
    // The removed row's check goes with it, and the other rows keep their false checks.
    EXPECT_EQ(dialog.checks, QList<bool>({false, false}));
}

TEST_F(ClearLogsTest, NothingCheckedRemovesNothing)
{
    TClearLogs dialog = open();
    // Nothing checked counts as a problem, but it is reported as information, not as an error.
    EXPECT_FALSE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog)));
    EXPECT_EQ(messages.textsOf(Kind::Information), QStringList({"There are no checked logs"}));
    EXPECT_EQ(dialog.runs.size(), 3);
    EXPECT_TRUE(runFilesExist("BEST_2019-03-05-1407"));
}

TEST_F(ClearLogsTest, APileupWithoutLogsOpensEmpty)
{
    TClearLogs dialog;
    // Beta has no files at all, yet opening it succeeds with an empty list.
    ASSERT_TRUE(ShowIfProblem(messages, OpenClearLogs(pileups.store, pileups.scoreHistoryFile(), "Beta", &dialog)));
    dialog.applyCheckRule(TCheckRule::CheckAll);
    EXPECT_TRUE(dialog.runs.isEmpty());
    EXPECT_FALSE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog)));
    EXPECT_EQ(messages.textsOf(Kind::Information), QStringList({"There are no checked logs"}));
}

// A run listed under a name its files do not carry (a player longer than the
// 22 characters a score keeps) is never reported as removed.
TEST_F(ClearLogsTest, ARunWhoseLogIsNotFoundIsNotRemoved)
{
    // The player part is 30 characters; the dialog lists the run cut to 22 (A to V), and the score
    // of 20 puts it first.
    const QString longRun = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234_2019-03-05-1410";
    addRun(longRun, 20, false);
    TClearLogs dialog = open();
    ASSERT_EQ(dialog.runs.first().runName(), "ABCDEFGHIJKLMNOPQRSTUV_2019-03-05-1410");
    dialog.checks[0] = true;
    dialog.checks[FindRankedRun(dialog.runs, "COMP_2019-03-05-1409")] = true;
    QStringList removed;
    // The error fails the call as a whole, yet COMP's three files are still removed and counted.
    EXPECT_FALSE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog, &removed)));
    EXPECT_EQ(messages.textsOf(Kind::Error),
              QStringList({"The log of run \"ABCDEFGHIJKLMNOPQRSTUV_2019-03-05-1410\" was not found; the run was not "
                           "removed"}));
    EXPECT_EQ(runNames(dialog), QStringList({"ABCDEFGHIJKLMNOPQRSTUV_2019-03-05-1410", "BEST_2019-03-05-1407",
                                             "PAPER_2019-03-05-1408"}));
    // The long run keeps its row and its check, so the user sees it is still selected.
    EXPECT_EQ(dialog.checks, QList<bool>({true, false, false}));
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Logs/" + longRun + ".log"));
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/TimedScores/TS_" + longRun + ".txt"));
    // The other checked run went as asked.
    EXPECT_EQ(removed.size(), 3);
    EXPECT_FALSE(runFilesExist("COMP_2019-03-05-1409"));
}

TEST_F(ClearLogsTest, AFileThatCannotBeDeletedKeepsItsRun)
{
    // Root ignores directory permissions, and the test would then have nothing to observe.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may delete in a read-only folder";
    TClearLogs dialog = open();
    dialog.checks = {true, false, false};
    dialog.checks[FindRankedRun(dialog.runs, "COMP_2019-03-05-1409")] = true;
    const QString reports = pileups.tree.path("data/Alpha/Reports");
    // Reports is made read-only, so deleting the report of each checked run fails; both BEST and
    // COMP have one there, giving two errors.
    ASSERT_TRUE(QFile::setPermissions(reports, QFile::ReadOwner | QFile::ExeOwner));
    QStringList removed;
    const bool ok = ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog, &removed));
    // Write access is restored before any expectation, so a failure cannot leave the temporary
    // tree undeletable.
    QFile::setPermissions(reports, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages.textsOf(Kind::Error).size(), 2);
    // Both runs whose delete failed stay listed and stay checked.
    EXPECT_EQ(dialog.runs.size(), 3);
    EXPECT_EQ(dialog.checks.count(true), 2);
    EXPECT_EQ(removed.size(), 4);
}

// The board was listed before another station signed a player in again
// under a listed run's name (its log cleared meanwhile, then reserved anew).
TEST_F(ClearLogsTest, ARunGoingOnAtAStationIsNotCleared)
{
    TClearLogs dialog = open();
    const int comp = FindRankedRun(dialog.runs, "COMP_2019-03-05-1409");
    dialog.checks[comp] = true;
    // The run is marked as going on at this station until five minutes from now, after the dialog
    // was opened.
    ASSERT_TRUE(MarkRunInProgress(pileups.store.logsFolder("Alpha"), "COMP_2019-03-05-1409",
                                  QDateTime::currentDateTime().addSecs(300))
                    .ok());

    QStringList removed;
    EXPECT_FALSE(ShowIfProblem(messages, RemoveCheckedLogs(pileups.store, dialog, &removed)));
    // Nothing is removed at all, not even files that would have come before the log.
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_EQ(messages.textsOf(Kind::Error),
              QStringList({"The run \"COMP_2019-03-05-1409\" is still going on at the station " + ThisStationName()
                           + "; it cannot be cleared or reported on until it has ended"}));
    EXPECT_TRUE(pileups.tree.exists("data/Alpha/Logs/COMP_2019-03-05-1409.log"));
}

} // namespace
