/*
 * Checks how a single score history line is read into a row and how the history file is queried. A
 * full row has eight comma-separated fields: event, winner, top, average, their difference, two
 * YES/NO flags and a last value; fewer fields give an empty row. The file functions load rows in
 * file order, list the playable pileups, and find timed-score flags, winner text and on-site
 * scores per event, ignoring letter case.
 */
#include "scoring/score_history.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(History, DefinedPileupRowReadsAsNotAvailable)
{
    // An N/A winner gives the fixed no-statistics sentence instead of naming anyone.
    const THistory row("Alpha,N/A,0,0,0,YES,NO,12");
    EXPECT_EQ(row.Event, "Alpha");
    EXPECT_EQ(row.Winner, "N/A");
    EXPECT_EQ(row.TopScore, 0u);
    EXPECT_EQ(row.AverageScore, 0u);
    EXPECT_EQ(row.TopMinusAverage, 0u);
    EXPECT_TRUE(row.HasTestData);
    EXPECT_FALSE(row.HasTimedScores);
    EXPECT_EQ(row.WinnerSentence(), "Statistics are not available for this pileup");
}

TEST(History, EmptyFieldAfterNaReadsTheSame)
{
    // One empty field right after N/A is skipped, so the remaining fields are read in the same
    // places as without it.
    const THistory row("Alpha,N/A,,0,0,0,YES,NO,12");
    EXPECT_EQ(row.Winner, "N/A");
    EXPECT_EQ(row.TopScore, 0u);
    EXPECT_TRUE(row.HasTestData);
    EXPECT_FALSE(row.HasTimedScores);
}

TEST(History, ImportedRowAndItsSentence)
{
    // Flags are accepted in any letter case and a space before the last field is tolerated; the
    // fifth field reads as 8.
    const THistory row("Contest 7,k1abc,41,33,8,yes,Yes, 20");
    EXPECT_EQ(row.TopScore, 41u);
    EXPECT_EQ(row.AverageScore, 33u);
    EXPECT_EQ(row.TopMinusAverage, 8u);
    EXPECT_TRUE(row.HasTestData);
    EXPECT_TRUE(row.HasTimedScores);
    EXPECT_EQ(row.LookupAddress, callLookupAddress() + "k1abc");
    EXPECT_EQ(row.WinnerSentence(), "k1abc with a score of 41 was the on-site winner. The average score was 33.");
    // Event and winner comparisons ignore letter case.
    EXPECT_TRUE(row.HasEvent("CONTEST 7"));
    EXPECT_TRUE(row.HasWinner("K1ABC"));
}

TEST(History, LookupAddressIsTheWinnersOwnPage)
{
    const struct
    {
        const char *line;
        const char *page; // empty: nothing to look up
    } cases[] = {
        {"Alpha,K1ABC,40,30,10,YES,NO,12", "K1ABC"},
        {"Alpha,N/A,0,0,0,YES,NO,12", ""},
        {"Alpha,n/a,5,3,2,YES,NO,12", "n%2Fa"},
        // Characters that would leave the page's path stay inside the call sign.
        {"Alpha,K1ABC/P,40,30,10,YES,NO,12", "K1ABC%2FP"},
        {"Alpha,W1AW?x=1#top,40,30,10,YES,NO,12", "W1AW%3Fx%3D1%23top"},
        {"Alpha,K1ABC,40,30,10,YES", ""},
    };
    for (const auto &c : cases) {
        const QString page = QString::fromLatin1(c.page);
        // An empty page means no address at all, not the base address alone.
        EXPECT_EQ(THistory(c.line).LookupAddress, page.isEmpty() ? QString() : callLookupAddress() + page) << c.line;
    }
}

TEST(History, LowerCaseNaIsAWinnerName)
{
    // Only the upper-case N/A is special; n/a is read as an ordinary winner.
    EXPECT_EQ(THistory("Alpha,n/a,5,3,2,YES,NO,12").WinnerSentence(),
              "n/a with a score of 5 was the on-site winner. The average score was 3.");
}

TEST(History, ShortLineGivesAnEmptyRow)
{
    // Six fields are too few, so nothing is read, not even the event.
    const THistory row("Alpha,K1ABC,40,30,10,YES");
    EXPECT_TRUE(row.Event.isEmpty());
    EXPECT_TRUE(row.Winner.isEmpty());
    EXPECT_EQ(row.TopScore, 0u);
    EXPECT_FALSE(row.HasTestData);
    EXPECT_FALSE(row.HasEvent("Alpha"));
}

class HistoryFileTest : public ::testing::Test
{
protected:
    QString file() { return tree.path("ScoreHistory.csv"); }
    TempTree tree;
};

TEST_F(HistoryFileTest, LoadKeepsFileOrderAndAMissingFileIsEmpty)
{
    THistoryList list;
    // A missing file loads as success with no rows.
    EXPECT_TRUE(TScoreHistoryFile::Load(file(), list));
    EXPECT_EQ(list.count(), 0);
    tree.writeLines("ScoreHistory.csv", {"Zulu,K1ABC,40,30,10,YES,YES,20", "", "Alpha,N/A,0,0,0,YES,NO,12"});
    ASSERT_TRUE(TScoreHistoryFile::Load(file(), list));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->Event, "Zulu");
    // The blank line stays as a row with an empty event, so row positions match file lines.
    EXPECT_TRUE(list.at(1)->Event.isEmpty());
    EXPECT_EQ(list.at(2)->Event, "Alpha");
}

TEST_F(HistoryFileTest, AvailablePileupsAreTheRowsWithTestData)
{
    tree.writeLines("ScoreHistory.csv", {"zulu,K1ABC,40,30,10,YES,YES,20", "Hidden,N/A,0,0,0,NO,NO,12",
                                         "Alpha,N/A,0,0,0,YES,NO,12", "ALPHA,N/A,0,0,0,YES,NO,3"});
    TNameList available = TNameList::sortedUnique();
    available.add("stale");
    // Only rows whose test-data flag is YES count; Alpha and ALPHA are one name with the first
    // spelling kept, the list sorts without regard to case, and the stale entry is dropped.
    ListAvailablePileups(file(), available);
    EXPECT_EQ(available.lines(), QStringList({"Alpha", "zulu"}));
}

TEST_F(HistoryFileTest, RowsWhoseNamesCannotBeFoldersAreNeverAvailable)
{
    tree.writeLines("ScoreHistory.csv", {"../Alpha,N/A,0,0,0,YES,NO,12", "Club/Night,N/A,0,0,0,YES,NO,12",
                                         "..,N/A,0,0,0,YES,NO,12", "Alpha.,N/A,0,0,0,YES,NO,12",
                                         "CON,N/A,0,0,0,YES,NO,12", "Bravo,N/A,0,0,0,YES,NO,12"});
    TNameList available = TNameList::sortedUnique();
    ListAvailablePileups(file(), available);
    // Names with a path separator, . or .., a trailing dot, or the Windows device name CON are all
    // rejected, leaving Bravo alone.
    EXPECT_EQ(available.lines(), QStringList({"Bravo"}));
}

TEST_F(HistoryFileTest, FirstRowGivesTimedScoresAndWinnerLastRowGivesOnSiteScores)
{
    tree.writeLines("ScoreHistory.csv", {"Alpha,K1ABC,40,30,10,YES,YES,20", "alpha,W2XYZ,22,11,11,YES,NO,20"});
    // The first matching row, K1ABC's, decides timed scores and the winner sentence; the last,
    // W2XYZ's, gives the on-site top and average.
    EXPECT_TRUE(ActivePileupHasTimedScores(file(), "ALPHA"));
    EXPECT_FALSE(ActivePileupHasTimedScores(file(), "Bravo"));
    EXPECT_EQ(FindWinnerSummary(file(), "alpha"),
              "K1ABC with a score of 40 was the on-site winner. The average score was 30.");
    const TOnSiteScores scores = FindOnSiteScores(file(), "Alpha");
    EXPECT_TRUE(scores.found);
    EXPECT_EQ(scores.top, 22u);
    EXPECT_EQ(scores.average, 11u);
    EXPECT_FALSE(FindOnSiteScores(file(), "Bravo").found);
    EXPECT_TRUE(FindWinnerSummary(file(), "Bravo").isEmpty());
}

TEST_F(HistoryFileTest, NoFileMeansNoTimedScores)
{
    EXPECT_FALSE(ActivePileupHasTimedScores(file(), "Alpha"));
    TNameList available = TNameList::sortedUnique();
    ListAvailablePileups(file(), available);
    // With no file the list ends up empty.
    EXPECT_TRUE(available.isEmpty());
}

} // namespace
