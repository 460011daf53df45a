/*
 * Checks IntroSeconds, which finds a pileup's rows in the score history CSV and reads a number of
 * seconds from the last one. It gives 0 when there is no row, no file or no number.
 */
#include "run/intro_seconds.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(IntroSeconds, LastFieldOfThePileupsLastRow)
{
    TempTree tree;
    const QString file = tree.writeLines("ScoreHistory.csv", {"Alpha,N/A,0,0,0,YES,NO,12", "Bravo,K1ABC,40,30,10,YES,YES, 45",
                                                              "alpha,N/A,0,0,0,YES,NO,7 ", "Charlie,N/A,0,0,0,YES,NO,",
                                                              "Delta,N/A,0,0,0,YES,NO,xx"});
    // The name is matched in any case, and the last matching row wins: "alpha" comes after
    // "Alpha", so the answer is 7, with the trailing space ignored.
    EXPECT_EQ(IntroSeconds(file, "Alpha"), 7);
    EXPECT_EQ(IntroSeconds(file, "Bravo"), 45);
    // No intro field: the last non-empty field is "NO", which reads as 0.
    EXPECT_EQ(IntroSeconds(file, "Charlie"), 0);
    // A field that is not a number gives 0.
    EXPECT_EQ(IntroSeconds(file, "Delta"), 0);
    EXPECT_EQ(IntroSeconds(file, "Echo"), 0);
}

TEST(IntroSeconds, ARowOfAnotherPileupWhoseNameContainsThisOneDoesNotCount)
{
    TempTree tree;
    const QString file = tree.writeLines("ScoreHistory.csv", {"Alph,N/A,0,0,0,YES,NO,12", "Alpha,N/A,0,0,0,YES,NO,30"});
    // The first field must equal the name; "Alpha" holds "Alph" but its later row is not used.
    EXPECT_EQ(IntroSeconds(file, "Alph"), 12);
}

TEST(IntroSeconds, MissingFileGivesZero)
{
    TempTree tree;
    EXPECT_EQ(IntroSeconds(tree.path("nope.csv"), "Alpha"), 0);
}

} // namespace
