/*
 * Checks TTypedList ownership, the indices add returns, removal and stable sorting, counting live
 * Counted records through a shared counter.
 */
#include "common/typed_list.h"

#include <gtest/gtest.h>

namespace {

struct Counted
{
    Counted(int key, int tag, int *alive) : key(key), tag(tag), alive(alive) { ++*alive; }
    ~Counted() { --*alive; }
    int key;
    int tag;
    int *alive;
};

TEST(TypedList, OwningListDeletesItsRecordsOnClearAndDestruction)
{
    int alive = 0;
    {
        TTypedList<Counted> list(true);
        EXPECT_EQ(list.add(new Counted(1, 0, &alive)), 0);
        EXPECT_EQ(list.add(new Counted(2, 0, &alive)), 1);
        EXPECT_EQ(alive, 2);
        list.clear();
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(list.count(), 0);
        list.add(new Counted(3, 0, &alive));
    }
    EXPECT_EQ(alive, 0);
}

TEST(TypedList, ListThatDoesNotOwnLeavesRecordsAlive)
{
    int alive = 0;
    Counted a(1, 0, &alive);
    {
        TTypedList<Counted> list(false);
        list.add(&a);
        // Without ownership clear deletes nothing, so a can be added again; a is destroyed only
        // when the test returns, so alive stays 1.
        list.clear();
        list.add(&a);
    }
    EXPECT_EQ(alive, 1);
}

TEST(TypedList, SortUsesThreeWayComparisonAndKeepsEqualRecordsInOrder)
{
    int alive = 0;
    TTypedList<Counted> list;
    const int keys[] = {3, 1, 2, 1, 3, 1};
    for (int i = 0; i < 6; ++i)
        list.add(new Counted(keys[i], i, &alive));
    // The comparator gives negative, zero or positive; b minus a puts larger keys first, and the
    // tags show that equal keys keep their insertion order.
    list.sort([](const Counted &a, const Counted &b) { return b.key - a.key; });
    std::vector<std::pair<int, int>> order;
    for (const Counted *c : list)
        order.emplace_back(c->key, c->tag);
    const std::vector<std::pair<int, int>> expected = {{3, 0}, {3, 4}, {2, 2}, {1, 1}, {1, 3}, {1, 5}};
    EXPECT_EQ(order, expected);
}

TEST(TypedList, RemoveAtDeletesOnlyThatRecord)
{
    int alive = 0;
    TTypedList<Counted> list;
    list.add(new Counted(1, 0, &alive));
    list.add(new Counted(2, 0, &alive));
    // A default-constructed list owns its records: removeAt(0) takes alive from 2 to 1.
    list.removeAt(0);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(list.at(0)->key, 2);
}

} // namespace
