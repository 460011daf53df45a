/*
 * Checks TTimedScore, which turns lines of "second,calls,chars" into per-second tables of calls
 * and characters. It also gives totals and a first scoring second, and reads a call and a time
 * stamp from the file name. Records are built straight from lines, read from one file with
 * fromFile, or loaded from a folder by LoadTimedScores, which sorts them into one or two lists by
 * the given comparisons.
 */
#include "review/timed_score.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Values of a table over a range of seconds, checked all at once.
void expectRange(const TTimedScore &r, int from, int to, quint32 calls, quint32 chars)
{
    // ASSERT stops at the first wrong second, so a long range reports one failure, not hundreds.
    for (int t = from; t <= to; ++t) {
        ASSERT_EQ(r.CallsAt(t), calls) << "calls at second " << t;
        ASSERT_EQ(r.CharsAt(t), chars) << "chars at second " << t;
    }
}

TEST(TimedScore, TwoCallsFillTheTablesStepByStep)
{
    // Each line sets the tables from its second onward until the next line's second: seconds 0 to
    // 2 are empty, 3 to 9 hold 1 call and 4 characters, and 10 on hold 2 and 9.
    const TTimedScore r("TS_N0CALL_2018-11-29-1530.txt", {"3,1,4", "10,2,9"});
    expectRange(r, 0, 2, 0, 0);
    expectRange(r, 3, 9, 1, 4);
    expectRange(r, 10, 359, 2, 9);
    EXPECT_EQ(r.GetTotalCalls(), 2);
    EXPECT_EQ(r.GetTotalChars(), 9);
    // The first score is at second 3, yet the answer is 5, because the search begins at second 5.
    EXPECT_EQ(r.FirstScoringSecond(), 5);
}

TEST(TimedScore, ATrailingLineWithoutCharactersIsPassedOverForTheTotals)
{
    // The line with 0 characters changes neither the totals nor the tables: 7 calls never appear,
    // and seconds 30 to 359 keep 6 and 25.
    const TTimedScore r("TS_N0CALL_2018-11-29-1530.txt", {"30,6,25", "40,7,0"});
    EXPECT_EQ(r.GetTotalCalls(), 6);
    EXPECT_EQ(r.GetTotalChars(), 25);
    expectRange(r, 0, 29, 0, 0);
    expectRange(r, 30, 359, 6, 25);
}

TEST(TimedScore, SecondZeroStaysZero)
{
    // A line at second 0 fills the tables only from second 1.
    const TTimedScore r("TS_N0CALL_2018-11-29-1530.txt", {"0,1,4"});
    expectRange(r, 0, 0, 0, 0);
    expectRange(r, 1, 359, 1, 4);
}

TEST(TimedScore, EmptyAndMalformedLinesAreTolerated)
{
    // Blank and whitespace-only lines are dropped from Lines() entirely, and with nothing scored
    // FirstScoringSecond gives 0.
    const TTimedScore empty("TS_N0CALL_2018-11-29-1530.txt", {"", "  "});
    EXPECT_TRUE(empty.Lines().isEmpty());
    EXPECT_EQ(empty.GetTotalCalls(), 0);
    expectRange(empty, 0, 359, 0, 0);
    EXPECT_EQ(empty.FirstScoringSecond(), 0);

    // Malformed lines stay in Lines() but score nothing, except that "25,x,9" still sets 9
    // characters while calls stay at 1. Leading and trailing spaces around fields are read past.
    const TTimedScore odd("TS_N0CALL_2018-11-29-1530.txt", {"12,1,5 ", "junk", "20,,", "25,x,9", " 30,3,14"});
    EXPECT_EQ(odd.Lines().size(), 5);
    EXPECT_EQ(odd.GetTotalCalls(), 3);
    EXPECT_EQ(odd.GetTotalChars(), 14);
    expectRange(odd, 12, 24, 1, 5);
    expectRange(odd, 25, 29, 1, 9);
    expectRange(odd, 30, 359, 3, 14);
}

TEST(TimedScore, SecondsBeyondTheTableFillOnlyUpTo359)
{
    // A second of 500 or -1 is passed over, so the values from second 100 hold to the end of the
    // table.
    const TTimedScore late("TS_A_x.txt", {"100,1,4", "500,2,9"});
    expectRange(late, 100, 359, 1, 4);
    const TTimedScore negative("TS_A_x.txt", {"100,1,4", "-1,2,9"});
    expectRange(negative, 100, 359, 1, 4);
}

struct NameCase
{
    const char *file;
    const char *call;
    const char *stamp;
};

TEST(TimedScore, NamesGiveCallAndTimeStamp)
{
    // The "TS_" prefix and ".txt" are matched in any case, and the folder is ignored. The call is
    // upper-cased and cut to 22 characters. A missing stamp reads "N/A", and an empty call reads
    // as one space. The stamp keeps 15 characters, so the "xyz" after "1530" is dropped.
    const NameCase cases[] = {
        {"TS_N0CALL_2018-11-29-1530.txt", "N0CALL", "2018-11-29-1530"},
        {"dir/ts_n0call_2018-11-29-1530.TXT", "N0CALL", "2018-11-29-1530"},
        {"TS_N0CALL.txt", "N0CALL", "N/A"},
        {"TS_.txt", " ", "N/A"},
        {"TS__ABCDEFGHIJKLMNOPQRSTUVWXY_2018-11-29-1530xyz_more.txt", "ABCDEFGHIJKLMNOPQRSTUV", "2018-11-29-1530"},
    };
    for (const NameCase &c : cases) {
        const TTimedScore r(c.file, {});
        EXPECT_EQ(r.GetCall(), c.call) << c.file;
        EXPECT_EQ(r.GetTimeStamp(), c.stamp) << c.file;
    }
}

TEST(TimedScore, FirstScoringSecondStartsLookingAtFive)
{
    EXPECT_EQ(TTimedScore("TS_A_x.txt", {"3,1,4"}).FirstScoringSecond(), 5);
    EXPECT_EQ(TTimedScore("TS_A_x.txt", {"9,1,4"}).FirstScoringSecond(), 9);
    EXPECT_EQ(TTimedScore("TS_A_x.txt", {"9,1,0"}).FirstScoringSecond(), 0);
}

TEST(TimedScore, OrdersAndLoading)
{
    TempTree tree;
    // Only files named TS_*.txt, in any case, load. notes.txt, TS_d.log and names with extra
    // suffixes after .txt are left out.
    tree.writeLines("TS/TS_B_2018-11-29-1530.txt", {"10,20,95"});
    tree.writeLines("TS/ts_a_2018-11-29-1531.TXT", {"10,20,101"});
    tree.writeLines("TS/TS_c_2018-11-29-1532.txt", {"10,21,90"});
    tree.writeLines("TS/notes.txt", {"10,99,999"});
    tree.writeLines("TS/TS_d.log", {"10,99,999"});
    tree.writeLines("TS/TS_e_2018-11-29-1533.txt.AbCdEf", {"10,99,999"});
    tree.writeLines("TS/TS_f_2018-11-29-1534.txt.bak", {"10,99,999"});

    TTimedScoreList list;
    // Order by calls, then characters, both descending: C has 21 calls, so it leads; A and B tie
    // on 20, and A's 101 characters beat B's 95.
    ASSERT_TRUE(LoadTimedScores(tree.path("TS"), list, CompareByCallsThenChars));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->GetCall(), "C");
    EXPECT_EQ(list.at(1)->GetCall(), "A");
    EXPECT_EQ(list.at(2)->GetCall(), "B");

    ASSERT_TRUE(LoadTimedScores(tree.path("TS"), list, CompareByCall));
    EXPECT_EQ(list.at(0)->GetCall(), "A");
    EXPECT_EQ(list.at(2)->GetCall(), "C");

    // A missing folder is no failure, and the list is cleared.
    EXPECT_TRUE(LoadTimedScores(tree.path("missing"), list, CompareByCall));
    EXPECT_EQ(list.count(), 0);

    // The mark in a folder's name makes no file there a timed score.
    tree.writeLines("TS_folder/notes.txt", {"10,99,999"});
    EXPECT_TRUE(LoadTimedScores(tree.path("TS_folder"), list, CompareByCall));
    EXPECT_EQ(list.count(), 0);
}

// Sums up each record as call, stamp, total calls and characters at second 359, so two lists can
// be compared entry by entry.
QStringList describe(const TTimedScoreList &list)
{
    QStringList records;
    for (const TTimedScore *record : list)
        records.append(QStringLiteral("%1 %2 %3 %4").arg(record->GetCall(), record->GetTimeStamp()).arg(record->GetTotalCalls()).arg(record->CharsAt(359)));
    return records;
}

// The race and the segment review want the on-site folder in two orders: read
// once, each list is what loading it by itself gives, ties included.
TEST(TimedScore, LoadingIntoTwoOrdersGivesWhatTwoLoadsGive)
{
    TempTree tree;
    // B and b, and A and a, tie on call and on score, so the tie order of a single load must carry
    // over. C's trailing zero-character line leaves it at 21 calls.
    tree.writeLines("TS/TS_B_2018-11-29-1530.txt", {"10,20,95"});
    tree.writeLines("TS/TS_b_2018-11-29-1533.txt", {"10,21,95"});
    tree.writeLines("TS/ts_a_2018-11-29-1531.TXT", {"10,20,95"});
    tree.writeLines("TS/TS_c_2018-11-29-1532.txt", {"10,21,90", "30,22,0"});
    tree.writeLines("TS/TS_A_2018-11-29-1534.txt", {"10,20,95"});

    TTimedScoreList byCalls;
    TTimedScoreList byCall;
    ASSERT_TRUE(LoadTimedScores(tree.path("TS"), byCalls, CompareByCallsThenChars, byCall, CompareByCall));
    TTimedScoreList expectedByCalls;
    TTimedScoreList expectedByCall;
    ASSERT_TRUE(LoadTimedScores(tree.path("TS"), expectedByCalls, CompareByCallsThenChars));
    ASSERT_TRUE(LoadTimedScores(tree.path("TS"), expectedByCall, CompareByCall));
    EXPECT_EQ(describe(byCalls), describe(expectedByCalls));
    EXPECT_EQ(describe(byCall), describe(expectedByCall));
    EXPECT_EQ(byCall.at(0)->Lines(), expectedByCall.at(0)->Lines());

    // A file that cannot be read leaves both lists empty.
    ASSERT_TRUE(QFile::link(tree.path("gone.txt"), tree.path("TS/TS_Z_2018-11-29-1535.txt")));
    QString error;
    EXPECT_FALSE(LoadTimedScores(tree.path("TS"), byCalls, CompareByCallsThenChars, byCall, CompareByCall, &error));
    EXPECT_TRUE(byCalls.isEmpty());
    EXPECT_TRUE(byCall.isEmpty());
    EXPECT_TRUE(error.contains("TS_Z"));
}

TEST(TimedScore, AFileReadsAsItsLinesDo)
{
    TempTree tree;
    // Lines split at CRLF, LF or a lone CR. Empty and whitespace-only lines are dropped, while
    // spaces inside a kept line stay.
    const QString path = tree.writeBytes("TS_K1ABC_2018-11-29-1530.txt", "12,1,5 \r\n\r\njunk\n 30,3,14\r  \r\n40,4,0");
    const std::unique_ptr<TTimedScore> read = TTimedScore::fromFile(path);
    ASSERT_TRUE(read);
    const TTimedScore given(path, {"12,1,5 ", "", "junk", " 30,3,14", "  ", "40,4,0"});
    EXPECT_EQ(read->Lines(), QStringList({"12,1,5 ", "junk", " 30,3,14", "40,4,0"}));
    EXPECT_EQ(read->Lines(), given.Lines());
    EXPECT_EQ(read->GetTotalCalls(), 3);
    EXPECT_EQ(read->GetTotalChars(), 14);
    for (int t = 0; t < TimedScoreSeconds; ++t) {
        ASSERT_EQ(read->CallsAt(t), given.CallsAt(t)) << t;
        ASSERT_EQ(read->CharsAt(t), given.CharsAt(t)) << t;
    }
}

} // namespace
