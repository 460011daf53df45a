/*
 * Stands in for the main window: each setter stores its argument in a public field the test reads,
 * and each dialog returns an answer the test set beforehand in a field. The logged-call field
 * keeps text and prompt apart: setting or typing text clears the prompt, and showing a prompt
 * clears the text. askRunOptions() records the caption, runs an optional hook while the dialog
 * counts as open, keeps any preset options, then overwrites the options with the test's answer.
 */
#pragma once

#include "app/main_view.h"

#include <QMap>
#include <functional>
#include <QStringList>

// Keeps what the main window would show, and answers the window's dialogs
// as the test says.
class FakeMainView final : public IMainView
{
public:
    // Where focus was last put; None until a focus call succeeds.
    enum class Focus { None, PlayerCall, LoggedCall };

    void setPlayerCallEnabled(bool enabled) override { playerCallEnabled = enabled; }
    void setPlayerCallText(const QString &text) override { playerCallText_ = text; }
    QString playerCallText() const override { return playerCallText_; }
    void focusPlayerCall() override { focus = Focus::PlayerCall; }
    void setLoggedCallEnabled(bool enabled) override { loggedCallEnabled = enabled; }
    void setLoggedCallText(const QString &text) override
    {
        loggedCallText = text;
        // Text replaces any prompt, so loggedCallShowsPrompt() turns false.
        loggedCallPrompt.clear();
    }
    void showLoggedCallPrompt(const QString &prompt) override
    {
        loggedCallText.clear();
        loggedCallPrompt = prompt;
    }
    // True only after a non-empty prompt with no text set or typed since; an empty prompt never
    // counts.
    bool loggedCallShowsPrompt() const override { return !loggedCallPrompt.isEmpty() && loggedCallText.isEmpty(); }
    // What the player sees in the logged-call field: the text, or the prompt while there is none.
    QString loggedCallShown() const { return loggedCallText.isEmpty() ? loggedCallPrompt : loggedCallText; }
    // The player types into the logged-call field: the prompt goes.
    void typeLoggedCall(const QString &text)
    {
        // Appends rather than replaces: typing "K1" then "AB" leaves "K1AB".
        loggedCallText += text;
        loggedCallPrompt.clear();
    }
    // With focusFails set, focus stays where it was, so loggedCallHasFocus() can still report
    // false after this call.
    void focusLoggedCall() override { focus = focusFails ? focus : Focus::LoggedCall; }
    bool loggedCallHasFocus() const override { return focus == Focus::LoggedCall; }
    void showPrompt(const QString &text) override { prompt = text; }
    void setStatusText(int panel, const QString &text) override { status[panel] = text; }
    void setStatusHintShown(bool shown) override { statusHint = shown; }
    void setLogInstructCaption(const QString &caption) override { logInstructCaption = caption; }
    void setInstructionText(const QStringList &lines) override { instructions = lines; }
    void setMenuItemEnabled(TMainMenuItem item, bool enabled) override { menuEnabled[item] = enabled; }
    void setPileupMenu(TPileupMenu menu, const TMenuModel &model) override { menus[menu] = model; }
    void setRunTimerActive(bool active) override { timerActive = active; }
    bool askRunOptions(const QString &caption, TRunOptions &options, bool preset) override
    {
        optionsCaptions.append(caption);
        // The hook runs before the options are overwritten, so it sees the state as the dialog
        // opens.
        if (whileAskingOptions)
            whileAskingOptions();
        // lastPreset changes only when preset is true; otherwise it keeps whatever an earlier call
        // left.
        if (preset)
            lastPreset = options;
        options = optionsAnswer;
        return acceptOptions;
    }
    bool editPaperLog(const QString &logName, const QString &paperLogPath, const QString &) override
    {
        paperLogsEdited.append(logName);
        lastPaperLogPath = paperLogPath;
        // Only records the call and returns the preset answer; the third argument is ignored.
        return paperLogSavedForScoring;
    }
    bool applyStyle(const QString &style) override
    {
        styles.append(style);
        // Every style is recorded, even one listed in unknownStyles, which alone makes the call
        // fail.
        return !unknownStyles.contains(style);
    }
    void showActiveScoreboard(const QString &highlightName) override { scoreboards.append(highlightName); }

    QStringList captions(TPileupMenu menu) const
    {
        QStringList list;
        // A menu never set yields an empty model through value(), hence an empty list; separators
        // come out as "-".
        for (const TMenuItem &item : menus.value(menu).items)
            list.append(item.isSeparator ? QStringLiteral("-") : item.caption);
        return list;
    }

    bool playerCallEnabled = false;
    QString playerCallText_;
    bool loggedCallEnabled = false;
    QString loggedCallText;
    QString loggedCallPrompt;
    Focus focus = Focus::None;
    bool focusFails = false;
    QString prompt;
    QMap<int, QString> status;
    // Starts true, so a test can see whether the code hid the hint.
    bool statusHint = true;
    QString logInstructCaption;
    QStringList instructions;
    QMap<TMainMenuItem, bool> menuEnabled;
    QMap<TPileupMenu, TMenuModel> menus;
    bool timerActive = false;
    QStringList optionsCaptions;
    TRunOptions lastPreset;
    TRunOptions optionsAnswer;
    bool acceptOptions = true;
    // Runs while the options dialog is open (to look at the files then).
    std::function<void()> whileAskingOptions;
    QStringList paperLogsEdited;
    QString lastPaperLogPath;
    bool paperLogSavedForScoring = false;
    QStringList styles;
    QStringList unknownStyles;
    QStringList scoreboards;
};
