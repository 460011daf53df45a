/*
 * Tests the call comparison helpers: EditDistance counts the edits between a sent and a copied
 * call, AlignCalls lists per-character edits, and MarkedCall renders them as text. In that text,
 * equal letters are plain, substitutions are [sent>copied], lost letters are in parentheses and
 * added letters are in braces. The parameterised cases tie the three together: the alignment must
 * rebuild both inputs and cost exactly the distance. The plain tests cover ClosestCalls, which
 * keeps every valid call at the smallest distance, and ReviewForm, which normalises input.
 */
#include "review/call_match.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

// name labels the instantiated case through CaseName; distance is the expected edit count and
// marked the expected rendering.
struct MarkCase
{
    const char *name;
    QString sent;
    QString copied;
    int distance;
    QString marked;
};

class CallMarks : public ::testing::TestWithParam<MarkCase>
{
};

TEST_P(CallMarks, MarksWhatDiffersAndCountsTheEdits)
{
    const MarkCase &c = GetParam();
    EXPECT_EQ(EditDistance(c.sent, c.copied), c.distance);
    const QList<TCharEdit> edits = AlignCalls(c.sent, c.copied);
    EXPECT_EQ(MarkedCall(edits), c.marked);

    // The alignment spells out both calls and costs exactly the distance.
    QString sent;
    QString copied;
    int cost = 0;
    for (const TCharEdit &edit : edits) {
        if (!edit.sent.isNull())
            sent += edit.sent;
        if (!edit.copied.isNull())
            copied += edit.copied;
        cost += edit.kind == TCharEditKind::Same ? 0 : 1;
    }
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(copied, c.copied);
    EXPECT_EQ(cost, c.distance);
}

// Adjacent changes merge into one bracket, as in DL1A[BC>XY]. A doubled letter's extra copy is
// placed after its twin. For K1ABC against K7, K matches, 1 becomes 7 and ABC is lost, for a cost
// of 4.
INSTANTIATE_TEST_SUITE_P(
    CallMatch, CallMarks,
    ::testing::Values(MarkCase{"same", "K1ABC", "K1ABC", 0, "K1ABC"},
                      MarkCase{"one wrong", "K1ABC", "K1ABD", 1, "K1AB[C>D]"},
                      MarkCase{"wrong run", "DL1ABC", "DL1AXY", 2, "DL1A[BC>XY]"},
                      MarkCase{"lost", "K1ABC", "K1AC", 1, "K1A(B)C"},
                      MarkCase{"added", "K1ABC", "K1ABXC", 1, "K1AB{X}C"},
                      MarkCase{"doubled letter added after its twin", "K1ABC", "K1ABCC", 1, "K1ABC{C}"},
                      MarkCase{"prefix lost with its slash", "DL/K1ABC", "K1ABC", 3, "(DL/)K1ABC"},
                      MarkCase{"portable suffix added", "K1ABC", "K1ABC/P", 2, "K1ABC{/P}"},
                      MarkCase{"slash copied as a letter", "K1ABC/P", "K1ABCXP", 1, "K1ABC[/>X]P"},
                      MarkCase{"H heard as 5", "HB9XY", "5B9XY", 1, "[H>5]B9XY"},
                      MarkCase{"the start lines up first", "K1ABC", "K7", 4, "K[1>7](ABC)"},
                      MarkCase{"nothing copied", "K1A", "", 3, "(K1A)"},
                      MarkCase{"nothing sent", "", "K1A", 3, "{K1A}"},
                      MarkCase{"both empty", "", "", 0, ""}),
    CaseName());

TEST(CallMatch, ClosestCallsKeepEveryTie)
{
    const QStringList valid = {"K1ABC", "K1ABD", "W9XYZ", "K1A"};
    // The input is trimmed and upper-cased first. K1ABC and K1ABD are both one edit away and both
    // kept; K1A is two edits away (B and X added) and is dropped.
    const QList<TCallMatch> closest = ClosestCalls("k1abx ", valid);
    ASSERT_EQ(closest.size(), 2);
    EXPECT_EQ(closest.at(0).call, "K1ABC");
    EXPECT_EQ(closest.at(0).distance, 1);
    // Marks read from the valid call toward the copied text: [C>X] means the valid C was copied as
    // X.
    EXPECT_EQ(closest.at(0).marked(), "K1AB[C>X]");
    EXPECT_EQ(closest.at(1).call, "K1ABD");
    EXPECT_EQ(closest.at(1).marked(), "K1AB[D>X]");
}

TEST(CallMatch, ASingleClosestCallStandsAlone)
{
    // Only DL1ABC is one edit away (its C lost); every other candidate needs more edits.
    const QList<TCallMatch> closest = ClosestCalls("DL1AB", {"K1ABC", "DL/K1ABC", "DL1ABC", "W9XYZ"});
    ASSERT_EQ(closest.size(), 1);
    EXPECT_EQ(closest.first().call, "DL1ABC");
    EXPECT_EQ(closest.first().marked(), "DL1AB(C)");
}

TEST(CallMatch, CallsWithASlashAreMatchedCharacterByCharacter)
{
    // The slash is an ordinary character, so no prefix or suffix is stripped first. K1ABC/M and
    // K1ABX/P each cost 1, K1ABC costs 2, and EA8/K1ABC costs more.
    const QList<TCallMatch> closest = ClosestCalls("K1ABC/P", {"K1ABC", "K1ABC/M", "EA8/K1ABC", "K1ABX/P"});
    ASSERT_EQ(closest.size(), 2);
    EXPECT_EQ(closest.at(0).call, "K1ABC/M");
    EXPECT_EQ(closest.at(0).distance, 1);
    EXPECT_EQ(closest.at(0).marked(), "K1ABC/[M>P]");
    EXPECT_EQ(closest.at(1).call, "K1ABX/P");
    EXPECT_EQ(closest.at(1).marked(), "K1AB[X>C]/P");

    // K1ABC costs 2 (F and slash added). EA8/K1ABC costs 3 (E becomes F, and A and 8 are lost), so
    // K1ABC alone is kept.
    const QList<TCallMatch> prefixed = ClosestCalls("F/K1ABC", {"K1ABC", "EA8/K1ABC"});
    ASSERT_EQ(prefixed.size(), 1);
    EXPECT_EQ(prefixed.first().call, "K1ABC");
    EXPECT_EQ(prefixed.first().marked(), "{F/}K1ABC");
}

TEST(CallMatch, NoValidCallsGiveNoMatch)
{
    // An empty valid list gives an empty result rather than a match at some distance.
    EXPECT_TRUE(ClosestCalls("K1ABC", {}).isEmpty());
}

TEST(CallMatch, ReviewFormTrimsAndUpperCases)
{
    // Leading and trailing space, tab and CR are removed; the inner slash stays.
    EXPECT_EQ(ReviewForm(" \tk1abc/p \r"), "K1ABC/P");
}

} // namespace
