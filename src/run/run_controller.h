#pragma once

#include <QString>
#include <QStringList>

class IAudioPlayer;
class IClock;
class IMainView;
class IMessageBoxes;
struct TMainState;

inline const QString CallSignInUseText = QStringLiteral("Call sign is already in use - choose another");
inline const QString FocusLoggedCallText = QStringLiteral("Please focus the Logged Call entry window");
inline const QString EnterCallsText = QStringLiteral("Enter copied calls here");
inline const QString AudioMissingText = QStringLiteral("The audio file of this pileup is missing -- cannot run this pileup");

// One practice run: sign-in, the run options, logging calls against the
// clock, the one-second ticks, and the end with its log files and scoreboard.
class TRunController
{
public:
    TRunController(TMainState &state, IMainView &view, IMessageBoxes &messages, const IClock &clock,
                   IAudioPlayer &audio);

    // Enter in the player's call-sign field.
    void SignIn();
    // Enter in the logged-call field, with the field's text upper-cased.
    void LogTypedLine(const QString &text);
    // The run timer's tick.
    void Tick();
    // The program closes: a run still going keeps what was logged so far,
    // and the audio device is closed.
    void Shutdown();

    // Whole seconds since the run started, a half rounding to even.
    qint64 ElapsedSeconds() const;

private:
    bool reserveLogFile();
    void StartRun();
    bool askOptions();
    void startPaperLog();
    void showRunFields();
    bool startAudioAndTimer();
    void abandonStart(bool removeReservedLog);
    void RecordTimedScore(const QString &call);
    void clearLoggedCallPrompt();
    void keepLoggedCallFocused();
    void EndRun();
    bool writeRunFiles();
    bool writeWithRetry(const QString &path, const QStringList &lines);
    void ResetEntryArea();
    void LoadInstructions();
    void setStartMenus(bool enabled);

    TMainState &m_state;
    IMainView &m_view;
    IMessageBoxes &m_messages;
    const IClock &m_clock;
    IAudioPlayer &m_audio;
    bool m_inTick = false;
    // The field was given the focus at the last tick and did not have it.
    bool m_loggedCallFocusAsked = false;
};
