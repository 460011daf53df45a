#pragma once

#include "library/pileup_menus.h"

class IMainView;
struct TMainState;

// Builds one pileup submenu from the state and hands it to the view.
void RefreshPileupMenu(const TMainState &state, IMainView &view, TPileupMenu menu);

// "Morse Race", "Review Segments", "Prepare Reports", "View Reports",
// "Show Scores Table" and "Clear Selected Pileup Logs", in that order.
void RebuildPileupMenus(const TMainState &state, IMainView &view);
