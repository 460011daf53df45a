/*
 * Tests the menu models built from pileup folders and the score history. BuildPileupFoldersMenu
 * takes names from a name list and keeps those whose data folder holds logs, or, in reports mode,
 * an RP_ report file; it lists the active pileup first with a separator after it.
 * BuildTimedScoresMenu follows the score-history rows in file order. BuildListMenu tags each entry
 * with its position. captions flattens a model to text, so a single comparison checks order,
 * separators and enabled state.
 */
#include "common/name_list.h"
#include "library/pileup_menus.h"
#include "store/pileup_store.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// Separators become "-" and disabled items get " (disabled)" appended.
QStringList captions(const TMenuModel &menu)
{
    QStringList list;
    for (const TMenuItem &item : menu.items)
        list.append(item.isSeparator ? QStringLiteral("-") : item.caption + (item.enabled ? "" : " (disabled)"));
    return list;
}

class PileupMenusTest : public ::testing::Test
{
protected:
    // The two saved folders under data appear in the first test's name list and must not show up
    // as menu items.
    PileupMenusTest() : store(tree.path("program"), tree.path("data/"))
    {
        tree.makeFolder("data/QuorvexSavedReports");
        tree.makeFolder("data/QuorvexSavedScores");
    }
    // An empty log file is enough for a pileup to count as having logs.
    void logs(const QString &pileup) { tree.writeLines("data/" + pileup + "/Logs/K1ABC_2019-03-05-1407.log", {}); }
    TNameList names(const QStringList &list)
    {
        // The list sorts its names, so "Bravo", "Alpha" comes out as Alpha then Bravo.
        TNameList n = TNameList::sortedUnique();
        n.addLines(list);
        return n;
    }

    TempTree tree;
    TPileupStore store;
};

TEST_F(PileupMenusTest, ActivePileupFirstThenSeparatorThenTheOthers)
{
    logs("Alpha");
    logs("Bravo");
    const TMenuModel menu = BuildPileupFoldersMenu(store, names({"Alpha", "Bravo", "QuorvexSavedReports", "QuorvexSavedScores"}),
                                                   "Alpha", false);
    EXPECT_EQ(captions(menu), QStringList({"Alpha", "-", "Bravo"}));
    // Folder menus leave parentEnabled unset; only list menus set it.
    EXPECT_FALSE(menu.parentEnabled.has_value());
}

TEST_F(PileupMenusTest, ActivePileupWithoutLogsIsShownDisabled)
{
    logs("Bravo");
    EXPECT_EQ(captions(BuildPileupFoldersMenu(store, names({"Alpha", "Bravo"}), "Alpha", false)),
              QStringList({"Alpha (disabled)", "-", "Bravo"}));
}

TEST_F(PileupMenusTest, NoActivePileupMeansNoSeparator)
{
    logs("Alpha");
    logs("Bravo");
    EXPECT_EQ(captions(BuildPileupFoldersMenu(store, names({"Bravo", "Alpha"}), "", false)),
              QStringList({"Alpha", "Bravo"}));
    // A name whose folder has no logs gives an empty menu, with no separator either.
    EXPECT_TRUE(BuildPileupFoldersMenu(store, names({"Charlie"}), "", false).items.isEmpty());
}

TEST_F(PileupMenusTest, TheActivePileupIsNotListedAgainInOtherCase)
{
    logs("alpha");
    // Logs under "alpha" and active "Alpha" give a single entry spelled as the active name, plus
    // the separator.
    EXPECT_EQ(captions(BuildPileupFoldersMenu(store, names({"alpha"}), "Alpha", false)), QStringList({"Alpha", "-"}));
}

TEST_F(PileupMenusTest, ViewReportsNeedsAnRpFile)
{
    // An e-mail address file alone does not count; only Bravo's RP_ file puts it in the reports
    // menu.
    tree.writeLines("data/Alpha/Reports/ReportsEmailAddr.csv", {});
    tree.writeLines("data/Bravo/Reports/RP_K1ABC_2019-03-05-1407.csv", {"x"});
    EXPECT_EQ(captions(BuildPileupFoldersMenu(store, names({"Alpha", "Bravo"}), "", true)), QStringList({"Bravo"}));
}

TEST_F(PileupMenusTest, TimedScoreMenusFollowTheScoreHistoryRowsInFileOrder)
{
    const QString history = tree.writeLines(
        "data/ScoreHistory.csv",
        {"Zulu,K1ABC,40,30,10,YES,YES,20", "Alpha,N/A,0,0,0,YES,NO,12", "Bravo,W1AW,30,20,10,YES,YES,20",
         "Zulu,K1ABC,40,30,10,YES,YES,20", "Short,row", "Tango & Cash,W1AW,30,20,10,YES,YES,20"});
    for (const char *p : {"Zulu", "Alpha", "Bravo", "Tango & Cash"})
        logs(p);
    // The duplicate Zulu row is listed twice, "Short,row" is dropped, and the ampersand passes
    // through unchanged.
    EXPECT_EQ(captions(BuildTimedScoresMenu(store, history, "")),
              QStringList({"Zulu", "Bravo", "Zulu", "Tango & Cash"}));
    // Timed scores clear: never listed, and the active item is disabled.
    EXPECT_EQ(captions(BuildTimedScoresMenu(store, history, "Alpha")),
              QStringList({"Alpha (disabled)", "-", "Zulu", "Bravo", "Zulu", "Tango & Cash"}));
    // The lower-case active name matches the Bravo row; that row leaves the rest of the list, and
    // the caption keeps the active spelling.
    EXPECT_EQ(captions(BuildTimedScoresMenu(store, history, "bravo")),
              QStringList({"bravo", "-", "Zulu", "Zulu", "Tango & Cash"}));
}

TEST_F(PileupMenusTest, NamesThatCannotBeFoldersAreNeverListed)
{
    // The row's name would reach a folder outside data, and that folder does hold logs, yet
    // nothing is listed.
    const QString history = tree.writeLines("data/ScoreHistory.csv", {"../Escape,K1ABC,40,30,10,YES,YES,20"});
    tree.writeLines("Escape/Logs/K1ABC_2019-03-05-1407.log", {});
    EXPECT_TRUE(BuildTimedScoresMenu(store, history, "").items.isEmpty());
}

TEST_F(PileupMenusTest, FoldersWhoseNamesCannotBePileupsAreNeverListed)
{
    logs("Alpha");
    // Folders named with a comma or a reserved device name are skipped even though they hold logs.
    logs("x,y");
    logs("CON");
    EXPECT_EQ(captions(BuildPileupFoldersMenu(store, names({"Alpha", "x,y", "CON"}), "", false)),
              QStringList({"Alpha"}));
}

TEST(ListMenus, EveryEntryTaggedWithItsPositionParentEnabledWhenAny)
{
    TNameList list = TNameList::sortedUnique();
    // An empty list still sets parentEnabled, to false.
    EXPECT_FALSE(*BuildListMenu(list).parentEnabled);
    list.addLines({"bravo", "Alpha"});
    const TMenuModel menu = BuildListMenu(list);
    EXPECT_TRUE(*menu.parentEnabled);
    ASSERT_EQ(menu.items.size(), 2);
    // Entries carry their index in sorted order: Alpha 0, bravo 1.
    EXPECT_EQ(menu.items.at(0), (TMenuItem{"Alpha", true, false, 0}));
    EXPECT_EQ(menu.items.at(1), (TMenuItem{"bravo", true, false, 1}));
}

} // namespace
