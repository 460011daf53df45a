#pragma once

#include <QString>
#include <QStringList>

// Menu items whose enabled state loading a pileup and the run set.
enum class TMainMenuItem { StartExistingPileup, StartRandomPileup, DefineNewPileup, GeneratePileup, ShowScoresTable };

// The three options of the options dialog.
struct TRunOptions
{
    bool skipIntro = true;
    bool logOnPaper = false;
    bool skipOptions = false;
};

// The six prompts of the bottom instruction panel.
namespace Prompts {
inline const QString SignIn = QStringLiteral("Please enter your call sign in the Player's Call Sign Window");
inline const QString AudioSoon = QStringLiteral("The audio will start soon with an intro and then CQTEST.");
inline const QString PaperHeader = QStringLiteral("Make sure your call is at the top of your log sheet");
inline const QString TypeCalls = QStringLiteral("After CQTEST type each call and follow it with Enter");
inline const QString WriteCalls = QStringLiteral("After CQTEST record each call on your paper log");
inline const QString RunOver = QStringLiteral("Once the run is over your score will appear on the scoreboard");
} // namespace Prompts

// What loading a pileup and a run ask of the window they happen in. The main
// window implements it; tests hand in a fake that keeps the same state.
class IRunView
{
public:
    virtual ~IRunView() = default;

    // The player's call-sign field (ebPlayerCall).
    virtual void setPlayerCallEnabled(bool enabled) = 0;
    virtual void setPlayerCallText(const QString &text) = 0;
    virtual QString playerCallText() const = 0;
    virtual void focusPlayerCall() = 0;

    // The logged-call field (ebLoggedCall). Setting its text drops the prompt.
    virtual void setLoggedCallEnabled(bool enabled) = 0;
    virtual void setLoggedCallText(const QString &text) = 0;
    // Empties the field and shows `prompt` in it until the player types: the
    // prompt is never part of the text, so it can never reach the log.
    virtual void showLoggedCallPrompt(const QString &prompt) = 0;
    // True while the field still shows the prompt and nothing typed.
    virtual bool loggedCallShowsPrompt() const = 0;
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

    // The one-second run timer (tmRemainTime).
    virtual void setRunTimerActive(bool active) = 0;

    // Shows the options dialog with the given caption; true when it was closed
    // with "Continue", with the options as the player left them. With `preset`
    // the check boxes are first set from `options`, otherwise they show what
    // they were last left at.
    virtual bool askRunOptions(const QString &caption, TRunOptions &options, bool preset) = 0;
};
