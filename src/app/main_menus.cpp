/*
 * Turns the main state into pileup submenu models and hands each to the view's setPileupMenu.
 * RefreshPileupMenu builds one submenu; RebuildPileupMenus refreshes the six that follow the
 * active pileup.
 */
#include "main_menus.h"

#include "app/main_state.h"
#include "app/main_view.h"
#include "store/pileup_store.h"

void RefreshPileupMenu(const TMainState &state, IMainView &view, TPileupMenu menu)
{
    // Built afresh on each call from the state's two folders; only the timed-score and
    // pileup-folder menus read it.
    const TPileupStore store(state.folders.programFolder, state.folders.dataFolder);
    TMenuModel model;
    switch (menu) {
    case TPileupMenu::StartPileup:
        model = BuildListMenu(state.availablePileups);
        break;
    case TPileupMenu::PaperLogs:
        model = BuildListMenu(state.paperLogNames);
        break;
    case TPileupMenu::MorseRace:
    case TPileupMenu::ReviewSegments:
        model = BuildTimedScoresMenu(store, state.folders.scoreHistoryFile, state.activePileup);
        break;
    case TPileupMenu::PrepareReports:
    case TPileupMenu::ScoresTable:
    case TPileupMenu::ClearLogs:
        model = BuildPileupFoldersMenu(store, state.pileupNames, state.activePileup, false);
        break;
    case TPileupMenu::ViewReports:
        // The same builder as the three cases above, with its last argument true.
        model = BuildPileupFoldersMenu(store, state.pileupNames, state.activePileup, true);
        break;
    }
    view.setPileupMenu(menu, model);
}

void RebuildPileupMenus(const TMainState &state, IMainView &view)
{
    // StartPileup and PaperLogs are left out; each follows a list of its own.
    for (TPileupMenu menu : {TPileupMenu::MorseRace, TPileupMenu::ReviewSegments, TPileupMenu::PrepareReports,
                             TPileupMenu::ViewReports, TPileupMenu::ScoresTable, TPileupMenu::ClearLogs})
        RefreshPileupMenu(state, view, menu);
}
