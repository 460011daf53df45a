#include "review/race_averages.h"

#include <gtest/gtest.h>

namespace {

void add(TTimedScoreList &list, const QString &call, const QStringList &lines)
{
    list.add(new TTimedScore(QStringLiteral("TS_%1_2018-11-29-1530.txt").arg(call), lines));
}

TEST(RaceAverages, CallsRoundUpAndCharactersRoundDown)
{
    TTimedScoreList list;
    add(list, "A", {"10,1,5"});
    add(list, "B", {"10,2,9"});
    add(list, "C", {"10,2,10"});
    TRaceAverages averages;
    averages.compute(list);
    // 5/3 calls round up to 2; 24/3 chars are 8. Second 11 is past the call
    // step at 10, so smoothing leaves it alone.
    EXPECT_EQ(averages.callsAt(9), 0u);
    EXPECT_EQ(averages.callsAt(10), 2u);
    EXPECT_EQ(averages.callsAt(11), 2u);
    EXPECT_EQ(averages.charsAt(11), 8u);
    EXPECT_EQ(averages.charsAt(359), 8u);
}

TEST(RaceAverages, RoundingOfUnevenSums)
{
    TTimedScoreList list;
    add(list, "A", {"10,1,5"});
    add(list, "B", {"10,1,6"});
    add(list, "C", {"10,2,9"});
    TRaceAverages averages;
    averages.compute(list);
    EXPECT_EQ(averages.callsAt(200), 2u); // 4/3 = 1.33 rounds up
    EXPECT_EQ(averages.charsAt(200), 6u); // 20/3 = 6.67 rounds down
}

TEST(RaceAverages, CharactersMoveOnAsSoonAsTheCallCounterStepsUp)
{
    TTimedScoreList list;
    add(list, "A", {"40,3,12", "41,4,16", "42,5,21", "50,5,30"});
    TRaceAverages averages;
    averages.compute(list);
    EXPECT_EQ(averages.charsAt(39), 0u);
    EXPECT_EQ(averages.charsAt(40), 16u); // calls 0 -> 3: the value of second 41
    EXPECT_EQ(averages.charsAt(41), 21u); // calls 3 -> 4: the value of second 42
    EXPECT_EQ(averages.charsAt(42), 21u); // calls 4 -> 5: the value of second 43
    EXPECT_EQ(averages.charsAt(43), 21u); // no step: its own value
    EXPECT_EQ(averages.charsAt(49), 21u);
    EXPECT_EQ(averages.charsAt(50), 30u);
}

TEST(RaceAverages, SmoothingRunsFromSecond1To358)
{
    TTimedScoreList list;
    add(list, "A", {"1,1,4", "358,2,6", "359,3,9"});
    TRaceAverages averages;
    averages.compute(list);
    EXPECT_EQ(averages.charsAt(0), 0u);
    EXPECT_EQ(averages.charsAt(1), 4u); // calls step up at 1: the value of second 2
    EXPECT_EQ(averages.charsAt(357), 4u);
    EXPECT_EQ(averages.charsAt(358), 9u); // calls step up at 358: the value of second 359
    EXPECT_EQ(averages.callsAt(359), 3u);
    EXPECT_EQ(averages.charsAt(359), 9u); // its own value although the calls stepped up
}

TEST(RaceAverages, OnlyTheFirstZedAverageInAnyCaseIsLeftOut)
{
    TTimedScoreList list;
    add(list, "zedaverage", {"10,100,1000"});
    add(list, "A", {"10,2,10"});
    add(list, "B", {"10,4,20"});
    TRaceAverages averages;
    averages.compute(list);
    EXPECT_EQ(FindZedAverage(list), 0);
    EXPECT_EQ(averages.callsAt(100), 3u);
    EXPECT_EQ(averages.charsAt(100), 15u);

    add(list, "ZEDAVERAGE", {"10,6,30"}); // a second one counts like anyone
    averages.compute(list);
    EXPECT_EQ(averages.callsAt(100), 4u);
    EXPECT_EQ(averages.charsAt(100), 20u);
}

TEST(RaceAverages, NothingToAverageGivesZeros)
{
    TTimedScoreList list;
    TRaceAverages averages;
    averages.compute(list);
    EXPECT_EQ(averages.callsAt(100), 0u);
    add(list, "ZedAverage", {"10,5,50"});
    averages.compute(list);
    for (int t = 0; t < TimedScoreSeconds; ++t) {
        ASSERT_EQ(averages.callsAt(t), 0u);
        ASSERT_EQ(averages.charsAt(t), 0u);
    }
}

} // namespace
