/*
 * Checks TNameList in its kinds, sorted or in arrival order, keeping or dropping duplicates. It
 * covers where add places a line and what it returns, the order lines() gives back, and lookups by
 * indexOf. A parameterised test checks, for all four kinds, that adding many lines with addLines
 * gives the very list that adding them one by one gives.
 */
#include "common/name_list.h"

#include "support/case_name.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

TEST(NameList, SortedListOrdersWithoutRegardToCaseAndDropsDuplicates)
{
    TNameList list = TNameList::sortedUnique();
    // add returns the position the line took. bravo starts at 0, Alpha goes before it at 0, and
    // charlie goes after both at 2. ALPHA equals Alpha but for case, so it is dropped and gives
    // -1.
    EXPECT_EQ(list.add("bravo"), 0);
    EXPECT_EQ(list.add("Alpha"), 0);
    EXPECT_EQ(list.add("charlie"), 2);
    EXPECT_EQ(list.add("ALPHA"), -1);
    EXPECT_EQ(list.lines(), QStringList({"Alpha", "bravo", "charlie"}));
    // Lookups ignore case as well.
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
    // Lines are stored whole, commas and repeats included, and indexOf counts in arrival order.
    list.addLines({"97,2,10", "3,1,4", "97,2,10"});
    EXPECT_EQ(list.lines(), QStringList({"97,2,10", "3,1,4", "97,2,10"}));
    EXPECT_EQ(list.indexOf("3,1,4"), 1);
}

TEST(NameList, SortedListKeepingDuplicatesPutsEqualLinesInArrivalOrder)
{
    TNameList list(TNameList::Order::Sorted, TNameList::Duplicates::Keep);
    list.addLines({"b", "A", "a", "B"});
    // Lines equal but for case keep their arrival order rather than upper case first: A came
    // before a, and b before B.
    EXPECT_EQ(list.lines(), QStringList({"A", "a", "b", "B"}));
}

TEST(NameList, UnsortedListCanIgnoreDuplicates)
{
    TNameList list(TNameList::Order::Insertion, TNameList::Duplicates::Ignore);
    list.addLines({"q1abc", "Q9XYZ", "Q1ABC"});
    // The later Q1ABC equals q1abc but for case, so the first spelling is the one kept.
    EXPECT_EQ(list.lines(), QStringList({"q1abc", "Q9XYZ"}));
}

struct ListKindCase
{
    const char *name;
    TNameList::Order order;
    TNameList::Duplicates duplicates;
};

class BulkAdding : public ::testing::TestWithParam<ListKindCase>
{
};

// Loading a file adds its lines in one go; the list must come out exactly as
// if they had been added one by one (which line of several equal ones stays,
// and in what order equal lines stand).
TEST_P(BulkAdding, GivesTheListThatAddingOneByOneGives)
{
    const ListKindCase &c = GetParam();
    // A fixed seed draws the same lines on every run.
    QRandomGenerator random(97);
    // The words mix case variants, an empty word, a word with a leading blank and accented
    // letters. Each gets a digit from 0 to 2 added, so many lines repeat.
    const QStringList words = {"k1abc", "K1ABC", "K1Abc", "w2xyz", "W2XYZ", "_x", "10", "a", "A", "", " a", "\u00e9", "\u00c9"};
    TNameList oneByOne(c.order, c.duplicates);
    TNameList bulk(c.order, c.duplicates);
    // Each of the four rounds adds to lists that already hold lines, so adding in bulk into a list
    // that is not empty is tested too.
    for (int round = 0; round < 4; ++round) {
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines.append(words.at(random.bounded(words.size())) + QString::number(random.bounded(3)));
        for (const QString &line : std::as_const(lines))
            oneByOne.add(line);
        bulk.addLines(lines);
        ASSERT_EQ(bulk.lines(), oneByOne.lines()) << c.name << " round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    NameList, BulkAdding,
    ::testing::Values(ListKindCase{"sorted unique", TNameList::Order::Sorted, TNameList::Duplicates::Ignore},
                      ListKindCase{"sorted keeping duplicates", TNameList::Order::Sorted, TNameList::Duplicates::Keep},
                      ListKindCase{"insertion unique", TNameList::Order::Insertion, TNameList::Duplicates::Ignore},
                      ListKindCase{"insertion keeping duplicates", TNameList::Order::Insertion,
                                   TNameList::Duplicates::Keep}),
    CaseName());

} // namespace
