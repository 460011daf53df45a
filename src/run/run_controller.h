#pragma once

#include "common/name_list.h"
#include "common/result.h"
#include "run/active_pileup.h"
#include "run/run_view.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class IAudioPlayer;
class IClock;
class IMessageBoxes;
class TInstructions;

inline const QString CallSignInUseText = QStringLiteral("Call sign is already in use - choose another");
inline const QString FocusLoggedCallText = QStringLiteral("Please focus the Logged Call entry window");
inline const QString EnterCallsText = QStringLiteral("Enter copied calls here");
inline const QString AudioMissingText = QStringLiteral("The audio file of this pileup is missing -- cannot run this pileup");

// One run: its name and files, its timing, its counts and its log. The run
// controller owns it; it keeps its content after the run until the next one
// starts.
struct TRun
{
    QString runName;
    QString computerLogFile;
    QString paperLogFile;
    QString timedScoreFile;
    // The logging method of this run: set = computer, clear = paper.
    bool isComputerLogging = true;
    bool wantsSkipIntro = false;
    int skipSeconds = 0;
    int runSeconds = 0;
    QDateTime runStart;
    int callsCopied = 0;
    int charsInCalls = 0;
    TNameList validCalls = TNameList::sortedUnique();
    TNameList loggedCalls = TNameList::sortedUnique();
    TNameList timedScoreLines;
    bool runInProgress = false;
};

// A file of a run that could not be written, with its lines, so that writing
// it can be tried again.
struct TUnsavedRunFile
{
    QString path;
    QStringList lines;
    QString error;
};

// What the end of a run leaves to the program around it: the board of the
// run, and the files that could not be written.
struct TRunEnd
{
    QString runName;
    bool isComputerLogging = true;
    QList<TUnsavedRunFile> unsaved;
};

// What a sign-in came to.
struct TSignIn
{
    bool started = false;
    // The options the player chose in the options dialog: from now on they
    // are the user's options.
    std::optional<TRunOptions> chosenOptions;
    // The start was given up after the log file was reserved: the next run
    // is logged on the computer.
    bool abandoned = false;
    // Why the run did not start, for the window to show.
    std::optional<TProblem> problem;
};

// One practice run: sign-in, the run options, logging calls against the
// clock, the one-second ticks and the end with its log files. The pileup and
// the user's options come in read only; the run itself is owned here.
class TRunController
{
public:
    TRunController(IRunView &view, IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio,
                   TInstructions &instructions);

    // Enter in the player's call-sign field: a run of `pileup` with the
    // user's options (the introduction's length is in the score history).
    TSignIn SignIn(const TActivePileup &pileup, const TRunOptions &options, const QString &scoreHistoryFile);
    // Enter in the logged-call field, with the field's text upper-cased.
    void LogTypedLine(const QString &text);
    // The run timer's tick. The tick that ends the run gives how it ended;
    // the board and any question follow once the tick has returned.
    std::optional<TRunEnd> Tick();
    // The program closes: a run still going keeps what was logged so far,
    // and the audio device is closed. Gives the files that could not be written.
    QList<TUnsavedRunFile> Shutdown();

    const TRun &current() const { return m_run; }
    bool runInProgress() const { return m_run.runInProgress; }

    // Whole seconds since the run started, a half rounding to even.
    qint64 ElapsedSeconds() const;

private:
    bool reserveLogFile();
    void markRun(const QDateTime &endsBy);
    void unmarkRun();
    void StartRun(const TRunOptions &options, const QString &scoreHistoryFile, TSignIn &signIn);
    bool askOptions(TRunOptions &options);
    void startPaperLog();
    void showRunFields();
    std::optional<TProblem> readValidCalls();
    std::optional<TProblem> startAudioAndTimer(const QString &scoreHistoryFile);
    void abandonStart();
    void refuseCallSign();
    void RecordTimedScore(const QString &call);
    void clearLoggedCallPrompt();
    void keepLoggedCallFocused();
    TRunEnd EndRun();
    QList<TUnsavedRunFile> writeRunFiles();
    void ResetEntryArea();
    void setStartMenus(bool enabled);

    IRunView &m_view;
    IMessageBoxes &m_messages;
    const IClock &m_clock;
    IAudioPlayer &m_audio;
    TInstructions &m_instructions;
    // The pileup as it was when the run signed in: the run keeps its paths.
    TActivePileup m_pileup;
    TRun m_run;
    bool m_inTick = false;
    // The field was given the focus at the last tick and did not have it.
    bool m_loggedCallFocusAsked = false;
    // The run's mark (run_marks.h) is on disk.
    bool m_runMarked = false;
};
