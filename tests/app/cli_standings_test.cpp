/*
 * Runs the command-line tool's standings commands (score-log, scoreboard, winner,
 * practice-history, infrequent and history) against a pileup tree built in SetUp, and compares
 * what each prints and its exit code. Every run goes through the fixture's run(), which adds the
 * program folder, the data folder and a fixed "--now" ahead of the command's own arguments. The
 * exit codes the tests expect follow one scheme: 0 on success, 1 when the command fails on the
 * data, and 2 for usage errors such as a missing or extra argument or a bad option.
 */
#include "support/pileup_tree.h"
#include "cli_capture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CliStandingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Alpha has two computer logs and one paper log, with 12, 20 and 14 calls. Bravo has one
        // log of 5 calls, and Charlie appears only in the score history, with no pileup folder.
        pileups.addValidCalls("Alpha", PileupTree::calls(30));
        pileups.addLog("Alpha", "A_2019-03-05-1007", PileupTree::calls(12));
        pileups.addLog("Alpha", "B_2019-03-03-1408", PileupTree::calls(20));
        pileups.addPaperLog("Alpha", "P_2019-03-04-1200", PileupTree::calls(14));
        pileups.addValidCalls("Bravo", PileupTree::calls(30));
        pileups.addLog("Bravo", "A_2019-03-01-0900", PileupTree::calls(5));
        // Each score history row holds the event, winner, top score, average, top minus average,
        // test data flag, timed scores flag and one more number. Bravo's winner of N/A is what
        // makes winner report that no statistics exist.
        pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20", "Bravo,N/A,0,0,0,YES,NO,12",
                                 "Charlie,W1AW,45,30,15,NO,NO,20"});
    }

    CliCapture run(const QStringList &args)
    {
        // The fixed "--now" (2019-03-05 14:00) is what the practice history's "Time Since Last
        // Attempt" is measured from.
        return captureCli(QStringList({"--program-folder", pileups.programFolder(), "--data-folder",
                                       pileups.dataFolder(), "--now", "2019-03-05 14:00"})
                          + args);
    }

    PileupTree pileups;
};

TEST_F(CliStandingsTest, ScoreLogPrintsTheScoreLine)
{
    const CliCapture r = run({"score-log", pileups.tree.path("data/Alpha/Logs/P_2019-03-04-1200.log"),
                              pileups.tree.path("program/Alpha/WavesAndChecks/calls.txt")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The line holds the log's name, the calls copied and the characters in those calls, the same
    // two counts the scoreboard prints under CallsCopied and CharsInCalls.
    EXPECT_EQ(r.out, "P_2019-03-04-1200,14,56\n");

    const CliCapture missing = run({"score-log", pileups.tree.path("none.log"),
                                    pileups.tree.path("program/Alpha/WavesAndChecks/calls.txt")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains("none.log"));
    // A single argument after score-log is a usage error, so the exit code is 2, not 1.
    EXPECT_EQ(run({"score-log", "only-one"}).code, 2);
}

TEST_F(CliStandingsTest, ScoreboardPrintsTheCsvLinesAndWritesTheFile)
{
    // The rows are ranked by calls copied: B with 20, then P with 14, then A with 12. Each log
    // name splits at its underscore into player and time stamp, and the paper log is labelled
    // "Paper Log".
    const QString expected = "Rank,Player,TimeStamp,CallsCopied,CharsInCalls,Logging Method\n"
                             "1,B,2019-03-03-1408,20,80,Computer Log\n"
                             "2,P,2019-03-04-1200,14,56,Paper Log\n"
                             "3,A,2019-03-05-1007,12,48,Computer Log\n";
    // The pileup is named in lower case and still matches Alpha.
    const CliCapture r = run({"scoreboard", "alpha", "--csv", pileups.tree.path("board.csv")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, expected);
    // The CSV file has the same text as stdout, but with CRLF line endings.
    EXPECT_EQ(pileups.tree.readBytes("board.csv"), QString(expected).replace("\n", "\r\n").toUtf8());
}

TEST_F(CliStandingsTest, ScoreboardFailures)
{
    pileups.addValidCalls("Empty", {"C001"});
    pileups.tree.makeFolder("data/Empty/Logs");
    // A pileup with valid calls and an empty Logs folder prints only the heading and still exits
    // 0.
    const CliCapture empty = run({"scoreboard", "Empty"});
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.out, "Rank,Player,TimeStamp,CallsCopied,CharsInCalls,Logging Method\n");

    // Writing an empty board to CSV fails with 1 instead, and the file is not created at all.
    const CliCapture emptyCsv = run({"scoreboard", "Empty", "--csv", pileups.tree.path("empty.csv")});
    EXPECT_EQ(emptyCsv.code, 1);
    EXPECT_EQ(emptyCsv.err, "No data on scoreboard. Show scoreboard first\n");
    EXPECT_FALSE(pileups.tree.exists("empty.csv"));

    // This log exists, but the pileup has no valid calls file, so it cannot be scored.
    pileups.tree.writeLines("data/NoCalls/Logs/A_2019-03-05-1007.log", {"C001"});
    const CliCapture noCalls = run({"scoreboard", "NoCalls"});
    EXPECT_EQ(noCalls.code, 1);
    EXPECT_EQ(noCalls.err, "Valid calls file is missing -- cannot run this pileup\n");

    const CliCapture unknown = run({"scoreboard", "Nowhere"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.err, "There is no pileup named \"Nowhere\"\n");

    EXPECT_EQ(run({"scoreboard"}).code, 2);
    // "--csv" with no path after it and an unknown option are both usage errors.
    EXPECT_EQ(run({"scoreboard", "Alpha", "--csv"}).code, 2);
    EXPECT_EQ(run({"scoreboard", "Alpha", "--bogus"}).code, 2);
}

TEST_F(CliStandingsTest, WinnerPrintsTheSentenceOfTheFirstRow)
{
    // The name is matched regardless of case, and the sentence is built from the winner, top score
    // and average of Alpha's history row.
    EXPECT_EQ(run({"winner", "ALPHA"}).out, "K9WIN with a score of 41 was the on-site winner. The average score was 33.\n");
    EXPECT_EQ(run({"winner", "Bravo"}).out, "Statistics are not available for this pileup\n");
    const CliCapture none = run({"winner", "Delta"});
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.out.isEmpty());
    EXPECT_EQ(none.err, "There is no pileup named \"Delta\" in the score history\n");
    EXPECT_EQ(run({"winner"}).code, 2);
}

TEST_F(CliStandingsTest, PracticeHistoryPrintsTheTableInTheChosenOrder)
{
    const QString titles = "Test Event,Attempts,High Score,Low Score,Average Score,Time Since Last Attempt\n";
    // Alpha: three attempts, since the paper log counts too; high 20, low 12, and (12 + 20 + 14) /
    // 3 = 46 / 3 shown as 15. The last attempt was at 10:07, 3 h 53 min before --now, so it prints
    // "3 Hours".
    const QString alpha = "Alpha,3,20,12,15,3 Hours\n";
    // Bravo's only log is from 2019-03-01 09:00, four days and five hours before --now, so it
    // prints "4 Days".
    const QString bravo = "Bravo,1,5,5,5,4 Days\n";
    const CliCapture byName = run({"practice-history"});
    EXPECT_EQ(byName.code, 0) << byName.err.toStdString();
    EXPECT_EQ(byName.out, titles + alpha + bravo);
    EXPECT_EQ(run({"practice-history", "--sort", "5"}).out, titles + alpha + bravo);
    EXPECT_EQ(run({"practice-history", "--sort", "1"}).out, titles + alpha + bravo);
    // 6 is out of range for this table, and a non-number is rejected the same way; both give code
    // 2.
    EXPECT_EQ(run({"practice-history", "--sort", "6"}).code, 2);
    EXPECT_EQ(run({"practice-history", "--sort", "x"}).code, 2);
    EXPECT_EQ(run({"practice-history", "extra"}).code, 2);
}

TEST_F(CliStandingsTest, InfrequentPrintsTheLeastPractisedPileup)
{
    const CliCapture r = run({"infrequent"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Bravo has one attempt and Alpha three. Charlie is in the history but has no pileup folder,
    // so it is never offered.
    EXPECT_EQ(r.out, "Bravo\n");

    // With only Charlie left in the history, no pileup can be started at all.
    pileups.setScoreHistory({"Charlie,W1AW,45,30,15,NO,NO,20"});
    const CliCapture none = run({"infrequent"});
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.out.isEmpty());
    EXPECT_EQ(none.err, "There is no pileup available to start\n");
}

TEST_F(CliStandingsTest, HistoryPrintsTheSevenColumns)
{
    // Only the first seven fields of each history row are printed; the eighth never appears.
    const QString titles = "Event,Winner,Top Score,Average Score,Top - Average,Test Data,Timed Scores\n";
    const QString alpha = "Alpha,K9WIN,41,33,8,YES,YES\n";
    const QString bravo = "Bravo,N/A,0,0,0,YES,NO\n";
    const QString charlie = "Charlie,W1AW,45,30,15,NO,NO\n";
    EXPECT_EQ(run({"history"}).out, titles + alpha + bravo + charlie);
    // The sort column can be given as the next argument or after "=", and both forms give the same
    // order here.
    EXPECT_EQ(run({"history", "--sort", "2"}).out, titles + charlie + alpha + bravo);
    EXPECT_EQ(run({"history", "--sort=5"}).out, titles + charlie + alpha + bravo);
    EXPECT_EQ(run({"history", "--sort", "7"}).code, 2);

    // Deleting the score history file must make history fail with code 1.
    ASSERT_TRUE(QFile::remove(pileups.scoreHistoryFile()));
    const CliCapture missing = run({"history"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "Can not find the ScoreHistory file - contact support\n");
}

} // namespace
