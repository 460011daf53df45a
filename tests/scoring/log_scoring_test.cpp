#include "store/pileup_store.h"
#include "scoring/log_scoring.h"
#include "support/fake_message_boxes.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

struct ScoreCase
{
    const char *name;
    QStringList log;
    QStringList validCalls;
    int calls;
    int chars;
};

class ScoreLogCases : public ::testing::TestWithParam<ScoreCase>
{
};

TEST_P(ScoreLogCases, CountsDistinctValidCallsAndTheirCharacters)
{
    const ScoreCase &c = GetParam();
    TempTree tree;
    const QString log = tree.writeLines("Logs/K1ABC_2019-03-05-1407.log", c.log);
    const QString valid = tree.writeLines("calls.txt", c.validCalls);
    EXPECT_EQ(ScoreLog(log, valid), QString("K1ABC_2019-03-05-1407,%1,%2").arg(c.calls).arg(c.chars)) << c.name;
}

const QStringList kValid = {"Q1ABC", "W9XYZ", "JA1QRP", "K5Z"};

INSTANTIATE_TEST_SUITE_P(
    LogScoring, ScoreLogCases,
    ::testing::Values(
        ScoreCase{"valid and invalid", {"Q1ABC", "W9XYZ", "N0PE"}, kValid, 2, 10},
        ScoreCase{"twice counts once", {"Q1ABC", "Q1ABC"}, kValid, 1, 5},
        ScoreCase{"other case counts once", {"q1abc", "Q1ABC"}, kValid, 1, 5},
        ScoreCase{"matches whatever the case", {"ja1qrp"}, kValid, 1, 6},
        ScoreCase{"blanks around a call are trimmed", {"  K5Z "}, kValid, 1, 3},
        ScoreCase{"same call with other blanks counts once", {" W9XYZ", "W9XYZ"}, kValid, 1, 5},
        ScoreCase{"blank line is no call", {"", "   ", "Q1ABC"}, QStringList({"", "Q1ABC"}), 1, 5},
        ScoreCase{"valid line with blanks never matches", {"Q1ABC"}, QStringList({"Q1ABC "}), 0, 0},
        ScoreCase{"empty log", {}, kValid, 0, 0}),
    CaseName());

TEST(LogScoring, LongScoreLinesAreNotCut)
{
    TempTree tree;
    QStringList calls;
    for (int i = 0; i < 12; ++i)
        calls.append(QString("AB%1CDEFGHIJKLMNOPQRSTUVWXYZ").arg(i, 2, 10, QChar('0')));
    const QString log = tree.writeLines("LONGPLAYER12_2019-03-05-1407.log", calls);
    const QString valid = tree.writeLines("calls.txt", calls);
    const QString line = ScoreLog(log, valid);
    EXPECT_EQ(line, "LONGPLAYER12_2019-03-05-1407,12,336");
    EXPECT_EQ(TPlayerScore(line).GetCharsInCalls(), 336);
}

TEST(LogScoring, LogNameIsTheUpperCasedFileNameWithoutItsLastExtension)
{
    TempTree tree;
    const QString log = tree.writeLines("k1abc_2019-03-05-1407.log.bak", {"Q1ABC"});
    const QString valid = tree.writeLines("calls.txt", {"Q1ABC"});
    EXPECT_EQ(ScoreLog(log, valid), "K1ABC_2019-03-05-1407.LOG,1,5");
}

TEST(PlayerScore, ParsesTheScoreLine)
{
    const TPlayerScore score("K1ABC_2019-03-05-1407,12,45");
    EXPECT_EQ(score.GetPlayer(), "K1ABC");
    EXPECT_EQ(score.GetTimeStamp(), "2019-03-05-1407");
    EXPECT_EQ(score.GetCallsCopied(), 12);
    EXPECT_EQ(score.GetCharsInCalls(), 45);
    EXPECT_TRUE(score.GetIsComputerLog());
    EXPECT_EQ(TPlayerScore("ABCDEFGHIJKLMNOPQRSTUVWXYZ_2019-03-05-1407x,x,7").GetPlayer(), "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(TPlayerScore("ABCDEFGHIJKLMNOPQRSTUVWXYZ_2019-03-05-1407x,x,7").GetTimeStamp(), "2019-03-05-1407");
    EXPECT_EQ(TPlayerScore("A_B,x,7").GetCallsCopied(), 0);
    EXPECT_EQ(TPlayerScore("A_B,x,7").GetCharsInCalls(), 7);
}

TEST(PlayerScore, RankingOrder)
{
    const TPlayerScore a("A_2019-03-05-1407,12,45");
    const TPlayerScore b("B_2019-03-05-1407,12,40");
    const TPlayerScore c("C_2019-03-05-1407,13,20");
    const TPlayerScore d("D_2019-03-05-1407,12,45");
    EXPECT_LT(CompareScores(a, b), 0);
    EXPECT_GT(CompareScores(a, c), 0);
    EXPECT_EQ(CompareScores(a, d), 0);
}

TEST(PlayerScore, IsListedInComparesTheLogNameWithoutRegardToCase)
{
    TNameList paper;
    paper.add("k1abc_2019-03-05-1407");
    EXPECT_TRUE(TPlayerScore("K1ABC_2019-03-05-1407,1,5").IsListedIn(paper));
    EXPECT_FALSE(TPlayerScore("K1ABC_2019-03-05-1408,1,5").IsListedIn(paper));
}

class PileupScoringTest : public ::testing::Test
{
protected:
    PileupScoringTest() : store(tree.path("program"), tree.path("data/")) {}
    TempTree tree;
    TPileupStore store;
    FakeMessageBoxes messages;
};

TEST_F(PileupScoringTest, ScoresEveryLogAgainstTheNewestValidCallsAndRanks)
{
    const QString old = tree.writeLines("program/Alpha/WavesAndChecks/old.txt", {"Q1ABC"});
    TempTree::setModified(old, QDateTime(QDate(2018, 1, 1), QTime(0, 0)));
    tree.writeLines("program/Alpha/WavesAndChecks/new.txt", {"Q1ABC", "W9XYZ", "K5Z"});
    tree.writeLines("data/Alpha/Logs/A_2019-03-05-1407.log", {"Q1ABC"});
    tree.writeLines("data/Alpha/Logs/B_2019-03-05-1408.log", {"Q1ABC", "W9XYZ", "K5Z"});
    tree.writeLines("data/Alpha/Logs/C_2019-03-05-1409.LOG", {"K5Z", "W9XYZ"});
    tree.writeLines("data/Alpha/Logs/notes.md", {"Q1ABC"});
    tree.writeLines("data/Alpha/PaperLogs/c_2019-03-05-1409.log", {"K5Z"});

    QStringList lines;
    ASSERT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "alpha", &lines)));
    EXPECT_EQ(lines, QStringList({"A_2019-03-05-1407,1,5", "B_2019-03-05-1408,3,13", "C_2019-03-05-1409,2,8"}));

    TNameList paper;
    ListPaperLogNames(store, "Alpha", &paper);
    EXPECT_EQ(paper.lines(), QStringList({"C_2019-03-05-1409"}));

    TPlayerScoreList scores;
    BuildRankedScores(lines, paper, scores);
    ASSERT_EQ(scores.count(), 3);
    EXPECT_EQ(scores.at(0)->GetPlayer(), "B");
    EXPECT_EQ(scores.at(1)->GetPlayer(), "C");
    EXPECT_FALSE(scores.at(1)->GetIsComputerLog());
    EXPECT_TRUE(scores.at(0)->GetIsComputerLog());
    EXPECT_EQ(scores.at(2)->GetPlayer(), "A");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PileupScoringTest, MissingLogsFolderGivesNoScores)
{
    QStringList lines = {"stale"};
    EXPECT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &lines)));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PileupScoringTest, MissingValidCallsFileStopsWithItsMessage)
{
    tree.writeLines("data/Alpha/Logs/A_2019-03-05-1407.log", {"Q1ABC"});
    QStringList lines;
    EXPECT_FALSE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &lines)));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
              QStringList({"Valid calls file is missing -- cannot run this pileup"}));
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
