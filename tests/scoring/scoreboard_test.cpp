/*
 * Checks how a pileup's scoreboard is built from a PileupTree fixture and written out as CSV, and
 * tests two row helpers. SetUp gives pileup Alpha a valid-calls list, two computer logs, one paper
 * log and a score history holding an "alpha" row. build runs BuildPileupScoreboard and fails the
 * test when ShowIfProblem reports a problem. Problems come back as values that ShowIfProblem turns
 * into recorded message boxes, so tests check both the returned truth and the texts shown.
 */
#include "scoring/scoreboard.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

class ScoreboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Logs A and P each copy 12 calls and B copies 20, which gives one clear leader and a tie.
        pileups.addValidCalls("Alpha", PileupTree::calls(30));
        pileups.addLog("Alpha", "A_2019-03-05-1407", PileupTree::calls(12));
        pileups.addLog("Alpha", "B_2019-03-05-1408", PileupTree::calls(20));
        pileups.addPaperLog("Alpha", "P_2019-03-05-1409", PileupTree::calls(12));
        // The history row is spelled "alpha" while the pileup is "Alpha"; the winner summary below
        // shows that the lookup ignores letter case.
        pileups.setScoreHistory({"Beta,N/A,0,0,0,YES,NO,12", "alpha,K9WIN,41,33,8,YES,YES,20"});
    }

    TScoreboard build(const TPileupName &pileup)
    {
        TScoreboard board;
        EXPECT_TRUE(ShowIfProblem(messages, BuildPileupScoreboard(pileups.store, pileups.scoreHistoryFile(), pileup, &board)));
        return board;
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
};

TEST_F(ScoreboardTest, RanksEveryLogWithTiesOnConsecutiveRanks)
{
    const TScoreboard board = build("Alpha");
    EXPECT_EQ(board.caption, "Scores for Alpha");
    ASSERT_EQ(board.rows.size(), 3);
    // B leads with 20 calls holding 80 characters.
    EXPECT_EQ(board.rows.at(0).cells(),
              QStringList({"1", "B", "2019-03-05-1408", "20", "80", "Computer Log"}));
    // A and P are tied on calls and characters: ranks 2 and 3, in either order.
    EXPECT_EQ(board.rows.at(1).rank, "2");
    EXPECT_EQ(board.rows.at(2).rank, "3");
    const QStringList tied = {board.rows.at(1).player, board.rows.at(2).player};
    EXPECT_TRUE(tied.contains("A") && tied.contains("P"));
    for (const TScoreboardRow &row : board.rows)
        EXPECT_EQ(row.loggingMethod, row.player == "P" ? "Paper Log" : "Computer Log");
    // The summary takes the winner, top score and average score from the second, third and fourth
    // fields of the history row: K9WIN, 41 and 33.
    EXPECT_EQ(board.winnerSummary, "K9WIN with a score of 41 was the on-site winner. The average score was 33.");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ScoreboardTest, PileupWithoutLogsOrHistoryRowGivesAnEmptyBoard)
{
    // Gamma has neither logs nor a history row, so the board is empty and no problem is raised.
    const TScoreboard board = build("Gamma");
    EXPECT_TRUE(board.rows.isEmpty());
    EXPECT_TRUE(board.winnerSummary.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ScoreboardTest, MissingValidCallsFileAbandonsTheBoardWithTheChoosersMessage)
{
    // Delta gets a log but no valid-calls file.
    pileups.addLog("Delta", "A_2019-03-05-1407", {"C001"});
    TScoreboard board;
    // ShowIfProblem returns false because a problem was reported.
    EXPECT_FALSE(ShowIfProblem(messages, BuildPileupScoreboard(pileups.store, pileups.scoreHistoryFile(), "Delta", &board)));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Valid calls file is missing -- cannot run this pileup"}));
}

TEST_F(ScoreboardTest, CsvHasTheFixedHeaderThenOneCrLfLinePerRow)
{
    const TScoreboard board = build("Alpha");
    const QString file = pileups.tree.path("saved/board"); // no extension: written as chosen
    pileups.tree.makeFolder("saved");
    ASSERT_TRUE(ShowIfProblem(messages, WriteScoreboardCsv(file, board.rows)));
    const QByteArray bytes = pileups.tree.readBytes("saved/board");
    // Splitting on the line feed leaves each carriage return at the end of its line, which is why
    // the checks below include \r.
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 5); // four lines and the empty rest after the last line end
    EXPECT_EQ(lines.at(0), "Rank,Player,TimeStamp,CallsCopied,CharsInCalls,Logging Method\r");
    EXPECT_EQ(lines.at(1), "1,B,2019-03-05-1408,20,80,Computer Log\r");
    // P's rank may be 2 or 3, so only the rest of its line is checked.
    EXPECT_TRUE(bytes.contains("P,2019-03-05-1409,12,48,Paper Log\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST_F(ScoreboardTest, CsvReplacesAnExistingFile)
{
    // Five old lines against four written for Alpha's header and three rows: the count shows the
    // file was replaced, neither appended to nor partly overwritten.
    const QString file = pileups.tree.writeLines("saved/board.csv", {"old", "old", "old", "old", "old"});
    ASSERT_TRUE(ShowIfProblem(messages, WriteScoreboardCsv(file, build("Alpha").rows)));
    EXPECT_EQ(pileups.tree.readLines("saved/board.csv").size(), 4);
}

TEST_F(ScoreboardTest, EmptyBoardIsNotWritten)
{
    const QString file = pileups.tree.path("board.csv");
    // With no rows the write stops before touching the disk, so the file is never created.
    EXPECT_FALSE(ShowIfProblem(messages, WriteScoreboardCsv(file, {})));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"No data on scoreboard. Show scoreboard first"}));
    EXPECT_FALSE(pileups.tree.exists("board.csv"));
}

TEST_F(ScoreboardTest, CsvThatCannotBeWrittenShowsTheReason)
{
    // The folder does not exist, so the write fails, and the one error names the file.
    EXPECT_FALSE(ShowIfProblem(messages, WriteScoreboardCsv(pileups.tree.path("no/such/folder/board.csv"), build("Alpha").rows)));
    ASSERT_EQ(messages.textsOf(Kind::Error).size(), 1);
    EXPECT_TRUE(messages.textsOf(Kind::Error).first().contains("board.csv"));
}

TEST(ScoreboardRows, HighlightNeedsTheExactLogName)
{
    // Fields in order: rank, player, timestamp, calls, characters, logging method.
    const TScoreboardRow row{"1", "K1ABC", "2019-03-05-1407", "12", "45", "Computer Log"};
    // A matching highlight name is the player, an underscore and the timestamp; a difference in
    // letter case or in the minute, or an empty name, is no match.
    const struct
    {
        const char *highlightName;
        bool highlighted;
    } cases[] = {
        {"K1ABC_2019-03-05-1407", true},
        {"k1abc_2019-03-05-1407", false},
        {"K1ABC_2019-03-05-1408", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsHighlightedRow(row, c.highlightName), c.highlighted) << c.highlightName;
}

TEST(ScoreboardRows, OnlyAPaperRowOpensThePaperLog)
{
    TempTree tree;
    const QString logs = tree.makeFolder("Logs");
    const QString paper = tree.makeFolder("PaperLogs");
    // A row marked COMPUTER LOG in upper case gives no revision; only the Paper Log row yields
    // one.
    EXPECT_FALSE(PaperLogRevisionOf({"1", "A", "2019-03-05-1407", "1", "3", "COMPUTER LOG"}, logs, paper));
    const auto revision = PaperLogRevisionOf({"2", "P", "2019-03-05-1409", "1", "3", "Paper Log"}, logs, paper);
    ASSERT_TRUE(revision);
    EXPECT_EQ(revision->logName, "P_2019-03-05-1409");
    // The paper path lies in the paper folder and the computer path in the logs folder, both named
    // after the log with .log added.
    EXPECT_EQ(revision->paperLogPath, paper + "/P_2019-03-05-1409.log");
    EXPECT_EQ(revision->computerLogPath, logs + "/P_2019-03-05-1409.log");
}

} // namespace
