#include "common/name_list.h"

#include <gtest/gtest.h>

namespace {

TEST(NameList, SortedListOrdersWithoutRegardToCaseAndDropsDuplicates)
{
    TNameList list = TNameList::sortedUnique();
    EXPECT_EQ(list.add("bravo"), 0);
    EXPECT_EQ(list.add("Alpha"), 0);
    EXPECT_EQ(list.add("charlie"), 2);
    EXPECT_EQ(list.add("ALPHA"), -1);
    EXPECT_EQ(list.lines(), QStringList({"Alpha", "bravo", "charlie"}));
    EXPECT_EQ(list.indexOf("BRAVO"), 1);
    EXPECT_EQ(list.indexOf("delta"), -1);
}

TEST(NameList, OrdinalOrderPutsDigitsAndUnderscoreWhereQtDoes)
{
    TNameList list = TNameList::sortedUnique();
    list.addLines({"b_1", "B1", "a", "_z", "10"});
    // Case-insensitive ordinal: '1' < '_' < 'a'/'b'; '_' (0x5F) sorts before letters folded to lower case.
    EXPECT_EQ(list.lines(), QStringList({"10", "_z", "a", "B1", "b_1"}));
}

TEST(NameList, UnsortedListKeepsInsertionOrderAndDuplicates)
{
    TNameList list;
    list.addLines({"97,2,10", "3,1,4", "97,2,10"});
    EXPECT_EQ(list.lines(), QStringList({"97,2,10", "3,1,4", "97,2,10"}));
    EXPECT_EQ(list.indexOf("3,1,4"), 1);
}

TEST(NameList, SortedListKeepingDuplicatesPutsEqualLinesInArrivalOrder)
{
    TNameList list(TNameList::Order::Sorted, TNameList::Duplicates::Keep);
    list.addLines({"b", "A", "a", "B"});
    EXPECT_EQ(list.lines(), QStringList({"A", "a", "b", "B"}));
}

TEST(NameList, UnsortedListCanIgnoreDuplicates)
{
    TNameList list(TNameList::Order::Insertion, TNameList::Duplicates::Ignore);
    list.addLines({"q1abc", "Q9XYZ", "Q1ABC"});
    EXPECT_EQ(list.lines(), QStringList({"q1abc", "Q9XYZ"}));
}

} // namespace
