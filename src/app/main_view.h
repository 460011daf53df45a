#pragma once

#include "library/pileup_menus.h"

#include <QString>
#include <QStringList>

// Menu items whose enabled state the logic sets.
enum class TMainMenuItem { StartExistingPileup, StartRandomPileup, DefineNewPileup, GeneratePileup, ShowScoresTable };

// The three options of the options dialog.
struct TRunOptions
{
    bool skipIntro = true;
    bool logOnPaper = false;
    bool skipOptions = false;
};

// What the logic of the main window asks of the window. The real window
// changes its controls; tests hand in a fake that keeps the same state.
class IMainView
{
public:
    virtual ~IMainView() = default;

    // The player's call-sign field (ebPlayerCall).
    virtual void setPlayerCallEnabled(bool enabled) = 0;
    virtual void setPlayerCallText(const QString &text) = 0;
    virtual QString playerCallText() const = 0;
    virtual void focusPlayerCall() = 0;

    // The logged-call field (ebLoggedCall).
    virtual void setLoggedCallEnabled(bool enabled) = 0;
    virtual void setLoggedCallText(const QString &text) = 0;
    virtual void focusLoggedCall() = 0;
    virtual bool loggedCallHasFocus() const = 0;

    // The bottom prompt (pnBottomInstruct), the status bar panels and its hint,
    // the caption of the instructions panel and the instruction text.
    virtual void showPrompt(const QString &prompt) = 0;
    virtual void setStatusText(int panel, const QString &text) = 0;
    virtual void setStatusHintShown(bool shown) = 0;
    virtual void setLogInstructCaption(const QString &caption) = 0;
    virtual void setInstructionText(const QStringList &lines) = 0;

    virtual void setMenuItemEnabled(TMainMenuItem item, bool enabled) = 0;
    virtual void setPileupMenu(TPileupMenu menu, const TMenuModel &model) = 0;

    // The one-second run timer (tmRemainTime).
    virtual void setRunTimerActive(bool active) = 0;

    // Shows the options dialog with the given caption; true when it was closed
    // with "Continue", with the options as the player left them. With `preset`
    // the check boxes are first set from `options`, otherwise they show what
    // they were last left at.
    virtual bool askRunOptions(const QString &caption, TRunOptions &options, bool preset) = 0;

    // Shows the paper-log window for one log; true when it was saved for scoring.
    virtual bool editPaperLog(const QString &logName, const QString &paperLogPath, const QString &computerLogPath) = 0;

    // Applies a visual style by name.
    virtual void applyStyle(const QString &style) = 0;

    // Scores the active pileup's logs and shows the board modally, with the
    // row of `highlightName` coloured.
    virtual void showActiveScoreboard(const QString &highlightName) = 0;
};
