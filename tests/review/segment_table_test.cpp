/*
 * Checks the segment table built from timed scores. TMultiSegmentData splits a record into
 * twenty-second segments and reports the characters gained in each. RoundedUpAverage rounds
 * averages up. BuildSegmentTable picks the top five on-site players and the best off-site run,
 * then adds a row of the shortfall between them. fromSegments makes records from per-segment
 * gains, so each test states its data in segment terms. The tests check rows of strings, the
 * active segment span, and the reasons given for tables that cannot be built.
 */
#include "review/segment_table.h"

#include <gtest/gtest.h>

namespace {

// A record that gains the given characters in segments 0, 1, 2, ...: one call
// in the middle of each segment that gains anything.
TTimedScore *fromSegments(const QString &call, const QList<int> &newChars)
{
    // Segment k's call is at second k*20+10, with the running total as the third field. Segments
    // that gain zero get no line, and an empty list yields a record with no lines.
    QStringList lines;
    int chars = 0;
    for (int k = 0; k < newChars.size(); ++k) {
        if (newChars.at(k) == 0)
            continue;
        chars += newChars.at(k);
        lines.append(QStringLiteral("%1,%2,%3").arg(k * 20 + 10).arg(k + 1).arg(chars));
    }
    // The record is heap-allocated, and the tests pass it to a TTimedScoreList's add.
    return new TTimedScore(QStringLiteral("TS_%1_2018-11-29-1530.txt").arg(call), lines);
}

QStringList segmentCells(const QStringList &row)
{
    // Only the segment cells, without Call, Time Stamp and Avg.
    return row.mid(SegmentTableFirstSegmentColumn, SegmentTableSegments);
}

TEST(SegmentData, NewCharactersAreTheGainOverEachSegment)
{
    // The record has 12 characters by second 19 and 30 by second 39.
    const TTimedScore record("TS_N0CALL_2018-11-29-1530.txt", {"19,1,12", "39,2,30"});
    const TMultiSegmentData player(record);
    ASSERT_EQ(player.Segments().count(), SegmentCount);
    EXPECT_EQ(player.Call(), "N0CALL");
    EXPECT_EQ(player.TimeStamp(), "2018-11-29-1530");
    const TSegmentData &first = *player.Segments().at(0);
    EXPECT_EQ(first.StartSecond(), 0);
    EXPECT_EQ(first.EndSecond(), 19);
    EXPECT_EQ(first.CharsByEnd(), 12u);
    // Segment 17 covers seconds 340 to 359.
    EXPECT_EQ(player.Segments().at(17)->StartSecond(), 340);
    EXPECT_EQ(player.Segments().at(17)->EndSecond(), 359);
    EXPECT_EQ(player.NewCharsOf(0), 12);
    // Segment 1 gains 30 - 12 = 18. Segment 2 gains nothing, but its characters by end carry the
    // 30.
    EXPECT_EQ(player.NewCharsOf(1), 18);
    EXPECT_EQ(player.NewCharsOf(2), 0);
    EXPECT_EQ(player.Segments().at(2)->CharsByEnd(), 30u);
}

TEST(SegmentData, ACallAtSecond19CountsInSegment0AndAt20InSegment1)
{
    // Seconds 0 to 19 are segment 0, so second 19 is the last second of the first segment.
    const TMultiSegmentData at19(TTimedScore("TS_A_x.txt", {"19,1,5"}));
    EXPECT_EQ(at19.NewCharsOf(0), 5);
    EXPECT_EQ(at19.NewCharsOf(1), 0);
    const TMultiSegmentData at20(TTimedScore("TS_A_x.txt", {"20,1,5"}));
    EXPECT_EQ(at20.NewCharsOf(0), 0);
    EXPECT_EQ(at20.NewCharsOf(1), 5);
}

TEST(SegmentData, CharactersThatFallBackReadAsNegative)
{
    // The running characters reach 30 before the totals settle at 25.
    const TMultiSegmentData player(TTimedScore("TS_A_x.txt", {"10,5,30", "30,6,25"}));
    EXPECT_EQ(player.NewCharsOf(0), 30);
    // 25 - 30 = -5: gains are differences and are not held at zero.
    EXPECT_EQ(player.NewCharsOf(1), -5);
}

TEST(SegmentTable, HeadersAreCallTimeStampTheSegmentStartsAndAvg)
{
    const QStringList expected = {"Call", "Time Stamp", "0",   "20",  "40",  "60",  "80",  "100", "120", "140",
                                  "160",  "180",        "200", "220", "240", "260", "280", "300", "Avg"};
    EXPECT_EQ(SegmentTableHeaders(), expected);
}

struct AverageCase
{
    qint64 sum;
    int count;
    qint64 expected;
};

TEST(SegmentTable, AveragesRoundUpTowardsPositiveInfinityInSinglePrecision)
{
    // The quotient is rounded up to the next integer. 111/8 = 13.875 gives 14, -5/2 = -2.5 gives
    // -2, -1/3 gives 0, and -7/3 = -2.33 gives -2.
    const AverageCase cases[] = {
        {111, 8, 14}, {16, 4, 4},  {1, 3, 1},  {0, 5, 0},
        {-5, 2, -2},  {-4, 2, -2}, {-1, 3, 0}, {-7, 3, -2},
        // 16777216.33 is 16777216 in single precision.
        {50331649, 3, 16777216},
    };
    for (const AverageCase &c : cases)
        EXPECT_EQ(RoundedUpAverage(c.sum, c.count), c.expected) << c.sum << "/" << c.count;
}

class SegmentTableTest : public ::testing::Test
{
protected:
    void topFive(const QList<QList<int>> &rows)
    {
        for (int i = 0; i < rows.size(); ++i)
            onSite.add(fromSegments(QStringLiteral("TOP%1").arg(i + 1), rows.at(i)));
    }
    // Builds into the fixture's table from both lists and keeps any reason in error.
    bool build() { return BuildSegmentTable(onSite, offSite, table, &error); }

    TTimedScoreList onSite;
    TTimedScoreList offSite;
    TSegmentTable table;
    QString error;
};

TEST_F(SegmentTableTest, RowsOfTheTopFiveTheBestOffSiteRunAndItsShortfall)
{
    topFive({{14}, {9}, {17}, {11}, {20}});
    // Of the off-site runs, N0CALL with 12 beats W9LOW with 1 and gets row 5.
    offSite.add(fromSegments("N0CALL", {12}));
    offSite.add(fromSegments("W9LOW", {1}));
    ASSERT_TRUE(build()) << error.toStdString();
    ASSERT_EQ(table.rows().size(), SegmentTableRows);
    for (const QStringList &row : table.rows())
        ASSERT_EQ(row.size(), SegmentTableColumns);
    EXPECT_EQ(table.rows().at(0).mid(0, 3), QStringList({"TOP1", "2018-11-29-1530", "14"}));
    EXPECT_EQ(table.rows().at(5).mid(0, 3), QStringList({"N0CALL", "2018-11-29-1530", "12"}));
    // The weakest of the five copied 9: 9 - 12.
    EXPECT_EQ(table.rows().at(6).mid(0, 4), QStringList({"*Min-N0CALL", "N/A", "-3", "0"}));
    // Only segment 0 is active, so each average is that one value.
    EXPECT_EQ(table.rows().at(6).last(), "-3");
    EXPECT_EQ(table.rows().at(4).last(), "20");
    // Six players: the top five and the best off-site run.
    EXPECT_EQ(table.players().count(), 6);
}

TEST_F(SegmentTableTest, TheColumnMinimumIsNeverAbove100)
{
    // The weakest of the five copied 110 in segment 0, but the minimum is held to 100, so 100 - 30
    // = 70. Segment 1 gives 5 - 7 = -2.
    topFive({{110, 5}, {150, 5}, {200, 5}, {120, 5}, {111, 5}});
    offSite.add(fromSegments("N0CALL", {30, 7}));
    ASSERT_TRUE(build());
    EXPECT_EQ(segmentCells(table.rows().at(6)).mid(0, 3), QStringList({"70", "-2", "0"}));
}

TEST_F(SegmentTableTest, AveragesCoverOnlyTheSpanInWhichTheTopFiveCopied)
{
    // The top five copy in segments 2 to 9 only; the off-site run also copies
    // outside that span, which the average leaves out.
    const QList<int> active = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    // The fifth player copies only in segments 2 and 9, and that still fixes the ends of the span.
    topFive({active, active, active, active, {0, 0, 1, 0, 0, 0, 0, 0, 0, 1}});
    offSite.add(fromSegments("N0CALL", {50, 50, 10, 11, 12, 13, 14, 15, 16, 20, 40}));
    ASSERT_TRUE(build());
    // The span runs from the first to the last segment in which any of the top five gained
    // characters.
    EXPECT_EQ(table.firstActiveSegment(), 2);
    EXPECT_EQ(table.lastActiveSegment(), 9);
    const QStringList best = table.rows().at(5);
    EXPECT_EQ(segmentCells(best), QStringList({"50", "50", "10", "11", "12", "13", "14", "15", "16", "20", "40", "0",
                                               "0", "0", "0", "0"}));
    EXPECT_EQ(best.last(), "14"); // 111 / 8 = 13.875
    // Row 7 over the same span: (1-10)+(0-11)+...+(0-16)+(1-20) = -109 -> -13.625 -> -13.
    EXPECT_EQ(table.rows().at(6).last(), "-13");
    EXPECT_EQ(table.rows().at(4).last(), "1"); // 2 / 8 = 0.25
}

TEST_F(SegmentTableTest, SecondsFrom320OnAreNotShownAndTakeNoPart)
{
    // Eighteen segments: 15 is seconds 300 to 319, and 16 and 17 are seconds 320 to 359.
    QList<int> late(18, 0);
    late[15] = 8; // seconds 300-319: the last column
    late[16] = 50;
    late[17] = 70;
    topFive({late, late, late, late, late});
    offSite.add(fromSegments("N0CALL", late));
    ASSERT_TRUE(build());
    EXPECT_EQ(table.firstActiveSegment(), 15);
    EXPECT_EQ(table.lastActiveSegment(), 15);
    // The last segment cell and Avg are both 8, since only segment 15 is active.
    EXPECT_EQ(table.rows().at(0).mid(SegmentTableAvgColumn - 1), QStringList({"8", "8"}));
}

TEST_F(SegmentTableTest, LongCallsAndTwoDigitValuesLoseNothing)
{
    const QList<int> values = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    topFive({values, values, values, values, values});
    offSite.add(fromSegments("AB1CDEFGHI", values));
    ASSERT_TRUE(build());
    // The average of 10 through 25 is 280 / 16 = 17.5, rounded up to 18.
    EXPECT_EQ(table.rows().at(5).join(u','),
              "AB1CDEFGHI,2018-11-29-1530,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,18");
    // Every player gains the same amounts, so the shortfall is 0 in each segment and on average.
    EXPECT_EQ(table.rows().at(6).join(u','), "*Min-AB1CDEFGHI,N/A,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(SegmentTableTest, TooFewOnSitePlayersNoOffSiteRunOrNothingCopiedGiveAReason)
{
    // Only four on-site players.
    topFive({{5}, {5}, {5}, {5}});
    offSite.add(fromSegments("N0CALL", {5}));
    EXPECT_FALSE(build());
    EXPECT_EQ(error, "The segment review needs at least five on-site players with timed scores; this pileup has 4");
    EXPECT_TRUE(table.isEmpty());

    onSite.add(fromSegments("TOP5", {5}));
    // Five on-site players now, but no off-site run.
    offSite.clear();
    EXPECT_FALSE(build());
    EXPECT_EQ(error, "No run of this pileup on this installation has a timed score -- there is nothing to compare "
                     "with the top five");

    onSite.clear();
    QList<int> onlyLate(18, 0);
    onlyLate[16] = 40;
    // Two players copy only from second 320 on, and three never copy, so nothing falls in the
    // shown segments.
    topFive({onlyLate, onlyLate, {}, {}, {}});
    offSite.add(fromSegments("N0CALL", {5}));
    EXPECT_FALSE(build());
    EXPECT_EQ(error, "The top five on-site players copied nothing in the first 320 seconds -- there are no segments "
                     "to compare");
    EXPECT_TRUE(table.isEmpty());
    // A failed build leaves no players either.
    EXPECT_EQ(table.players().count(), 0);
}

TEST_F(SegmentTableTest, ABuildReplacesTheLastTable)
{
    topFive({{5}, {5}, {5}, {5}, {5}});
    offSite.add(fromSegments("N0CALL", {5}));
    ASSERT_TRUE(build());
    // A second build replaces the table instead of adding to it: still seven rows and six players.
    ASSERT_TRUE(build());
    EXPECT_EQ(table.rows().size(), SegmentTableRows);
    EXPECT_EQ(table.players().count(), 6);
}

} // namespace
