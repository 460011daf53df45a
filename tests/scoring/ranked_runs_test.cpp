/*
 * Checks the ranking of one pileup's runs: which rows get check marks under each rule, which runs
 * those marks select, how runs are loaded from logs and the score history, and how run names are
 * looked up in the list. The fixture holds a pileup with one computer log and one paper log.
 * Loaded rows come out highest score first and carry the on-site figures taken from the score
 * history.
 */
#include "scoring/ranked_runs.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(CheckMarks, EachRuleOnEmptySingleAndLongerLists)
{
    // Each case gives a rule, a row count and the marks expected; the best run is the first row.
    const struct
    {
        TCheckRule rule;
        int rows;
        QList<bool> marks;
    } cases[] = {
        {TCheckRule::CheckAll, 3, {true, true, true}},
        {TCheckRule::UncheckAll, 3, {false, false, false}},
        {TCheckRule::CheckOnlyBest, 3, {true, false, false}},
        {TCheckRule::CheckAllButBest, 3, {false, true, true}},
        {TCheckRule::CheckOnlyBest, 1, {true}},
        {TCheckRule::CheckAllButBest, 1, {false}},
        {TCheckRule::CheckOnlyBest, 0, {}},
        {TCheckRule::CheckAll, 0, {}},
    };
    // Zero rows give an empty list under each rule tried.
    for (const auto &c : cases)
        EXPECT_EQ(CheckMarks(c.rule, c.rows), c.marks) << static_cast<int>(c.rule) << " " << c.rows;
}

TEST(TickedRuns, KeepsTheMarkedRunsInListOrder)
{
    // B's stored flag is false, yet the second case still selects it: only the marks passed in
    // decide which runs are kept.
    const QList<TRankedRun> runs = {{"A", "2019-03-05-1407", true, 9, 0, 0},
                                    {"B", "2019-03-05-1408", false, 7, 0, 0},
                                    {"C", "2019-03-05-1409", true, 5, 0, 0}};
    const struct
    {
        QList<bool> marks;
        QStringList players;
    } cases[] = {
        {{true, false, true}, {"A", "C"}},
        {{false, true, false}, {"B"}},
        {{false, false, false}, {}},
        {{true, true, true}, {"A", "B", "C"}},
        {{false, true}, {"B"}}, // a run without a mark is not ticked
    };
    for (const auto &c : cases) {
        QStringList players;
        for (const TRankedRun &run : TickedRuns(runs, c.marks))
            players.append(run.player);
        // &c - cases is the index of the case, so a failure names it.
        EXPECT_EQ(players, c.players) << "case " << &c - cases;
    }
}

class RankedRunsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pileups.addValidCalls("Alpha", PileupTree::calls(30));
        pileups.addLog("Alpha", "A_2019-03-05-1407", PileupTree::calls(15));
        // The paper log scores 18 and the computer log 15 against the 30 valid calls, so P ranks
        // above A.
        pileups.addPaperLog("Alpha", "P_2019-03-05-1409", PileupTree::calls(18));
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
};

TEST_F(RankedRunsTest, RowsCarryTheOnSiteScoresOfTheLastHistoryRow)
{
    // Two rows match Alpha when case is ignored; the last one, with an empty field after its name,
    // supplies 44 and 30, while K9WIN's row is passed over.
    pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20", "Beta,N/A,0,0,0,YES,NO,12", "alpha,,W1AW,44,30,14,YES,NO,20"});
    QList<TRankedRun> runs;
    ASSERT_TRUE(ShowIfProblem(messages, LoadRankedRuns(pileups.store, pileups.scoreHistoryFile(), "Alpha", &runs)));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(RankedRunColumnTitles(), QStringList({"Player", "Time Stamp", "Log Type", "Score", "Top Larkmoor Score",
                                                    "Average Larkmoor Score"}));
    EXPECT_EQ(runs.at(0).cells(), QStringList({"P", "2019-03-05-1409", "Paper", "18", "44", "30"}));
    EXPECT_EQ(runs.at(1).cells(), QStringList({"A", "2019-03-05-1407", "Computer", "15", "44", "30"}));
    EXPECT_EQ(runs.at(0).runName(), "P_2019-03-05-1409");
    // Player names match without regard to case but the stamp must match exactly, so a stamp one
    // minute off gives -1.
    EXPECT_EQ(FindRankedRun(runs, "a_2019-03-05-1407"), 1);
    EXPECT_EQ(FindRankedRun(runs, "A_2019-03-05-1408"), -1);
}

TEST(RankedRuns, ManyNamesAreFoundAsOneByOne)
{
    QList<TRankedRun> runs;
    // Runs 0 and 2 differ only in case and runs 1 and 4 are identical, so each lookup must return
    // the first match.
    for (const char *player : {"K1ABC", "W9XYZ", "k1abc", "Q1ABC", "W9XYZ"})
        runs.append({player, "2019-03-05-1407", true, 1, 0, 0});
    const QStringList names = {"w9xyz_2019-03-05-1407", "K1ABC_2019-03-05-1407", "N0PE_2019-03-05-1407",
                               "Q1ABC_2019-03-05-1408", "q1abc_2019-03-05-1407", ""};
    QList<int> oneByOne;
    for (const QString &name : names)
        oneByOne.append(FindRankedRun(runs, name));
    EXPECT_EQ(FindRankedRuns(runs, names), oneByOne);
    // w9xyz finds run 1, not 4; Q1ABC with the wrong stamp gives -1 while q1abc finds run 3; the
    // empty name finds nothing.
    EXPECT_EQ(oneByOne, QList<int>({1, 0, -1, -1, 3, -1}));
}

TEST_F(RankedRunsTest, NoHistoryRowGivesZeroOnSiteScores)
{
    QList<TRankedRun> runs;
    ASSERT_TRUE(ShowIfProblem(messages, LoadRankedRuns(pileups.store, pileups.scoreHistoryFile(), "Alpha", &runs)));
    ASSERT_EQ(runs.size(), 2);
    // Cells 4 and 5 are the top and average on-site scores, zero when the history has no row for
    // the pileup.
    EXPECT_EQ(runs.at(1).cells().mid(4), QStringList({"0", "0"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RankedRunsTest, ALogThatCannotBeReadShowsTheReason)
{
    // A link to nowhere is listed as a log but cannot be read.
    ASSERT_TRUE(QFile::link(pileups.tree.path("gone.log"), pileups.tree.path("data/Alpha/Logs/Z_2019-03-05-1410.log")));
    QList<TRankedRun> runs;
    // The load fails as a whole and exactly one error box is shown.
    EXPECT_FALSE(ShowIfProblem(messages, LoadRankedRuns(pileups.store, pileups.scoreHistoryFile(), "Alpha", &runs)));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 1);
}

} // namespace
