#pragma once

#include "library/pileup_menus.h"
#include "run/run_view.h"

#include <QString>

// What the logic of the main window asks of the window beyond the run: its
// pileup submenus, the paper-log window, the styles and the scoreboard. The
// real window changes its controls; tests hand in a fake that keeps the same
// state.
class IMainView : public IRunView
{
public:
    virtual void setPileupMenu(TPileupMenu menu, const TMenuModel &model) = 0;

    // Shows the paper-log window for one log; true when it was saved for scoring.
    virtual bool editPaperLog(const QString &logName, const QString &paperLogPath, const QString &computerLogPath) = 0;

    // Applies a visual style by name; false (and nothing changed) for a
    // style the program does not have.
    virtual bool applyStyle(const QString &style) = 0;

    // Scores the active pileup's logs and shows the board modally, with the
    // row of `highlightName` coloured.
    virtual void showActiveScoreboard(const QString &highlightName) = 0;
};
