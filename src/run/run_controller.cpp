#include "run_controller.h"

#include "audio/audio_player.h"
#include "common/clock.h"
#include "common/date_time.h"
#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "run/call_sign.h"
#include "run/instructions.h"
#include "run/intro_seconds.h"
#include "run/run_files.h"
#include "store/pileup_store.h"
#include "store/run_marks.h"

TRunController::TRunController(IRunView &view, IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio,
                               TInstructions &instructions)
    : m_view(view), m_messages(messages), m_clock(clock), m_audio(audio), m_instructions(instructions)
{
}

qint64 TRunController::ElapsedSeconds() const
{
    return roundedSecondsBetween(m_run.runStart, m_clock.now());
}

TSignIn TRunController::SignIn(const TActivePileup &pileup, const TRunOptions &options,
                               const QString &scoreHistoryFile)
{
    TSignIn signIn;
    if (!pileup.isLoaded() || m_run.runInProgress)
        return signIn;
    // A pileup without its two files cannot be run; say so before anything
    // is reserved.
    if (!fileExists(pileup.validCallsFile)) {
        signIn.problem = TProblem::error(ValidCallsMissingText);
        return signIn;
    }
    if (!fileExists(pileup.audioFile)) {
        signIn.problem = TProblem::error(AudioMissingText);
        return signIn;
    }
    const QString callSign = m_view.playerCallText();
    const QString runName = callSign.toUpper() + u'_' + formatRunStamp(m_clock.now());

    TNameList computerLogNames = TNameList::sortedUnique();
    RefreshComputerLogNames(pileup.logsFolder, computerLogNames);
    if (computerLogNames.contains(runName)) {
        refuseCallSign();
        signIn.problem = TProblem::error(CallSignInUseText);
        return signIn;
    }
    m_pileup = pileup;
    m_run.runName = runName;
    const QString refusal = CallSignRefusal(callSign);
    if (!refusal.isEmpty() || !reserveLogFile()) {
        refuseCallSign();
        signIn.problem = TProblem::error(refusal.isEmpty() ? InvalidPlayerNameText : refusal);
        return signIn;
    }
    StartRun(options, scoreHistoryFile, signIn);
    return signIn;
}

void TRunController::refuseCallSign()
{
    m_view.setPlayerCallText(QString());
    m_view.focusPlayerCall();
}

// The empty log reserves the run's name (it is made only if new, so two
// stations signing the same player in within a minute cannot both have it);
// the mark beside it tells every station that the run is not over yet. Its
// end is known once the audio is measured and is given then.
bool TRunController::reserveLogFile()
{
    if (!createEmptyFile(ComputerLogPath(m_pileup.logsFolder, m_run.runName)))
        return false;
    markRun(m_clock.now().addSecs(RunMarks::UntilStarted.count()));
    return true;
}

// A mark that cannot be written leaves the run looking finished to other
// stations while it goes on; that is no reason to stop the player.
void TRunController::markRun(const QDateTime &endsBy)
{
    m_runMarked = MarkRunInProgress(m_pileup.logsFolder, m_run.runName, endsBy).ok() || m_runMarked;
}

void TRunController::unmarkRun()
{
    if (m_runMarked)
        UnmarkRun(m_pileup.logsFolder, m_run.runName);
    m_runMarked = false;
}

void TRunController::setStartMenus(bool enabled)
{
    m_view.setMenuItemEnabled(TMainMenuItem::StartExistingPileup, enabled);
    m_view.setMenuItemEnabled(TMainMenuItem::DefineNewPileup, enabled);
    m_view.setMenuItemEnabled(TMainMenuItem::GeneratePileup, enabled);
    m_view.setMenuItemEnabled(TMainMenuItem::StartRandomPileup, enabled);
}

void TRunController::StartRun(const TRunOptions &options, const QString &scoreHistoryFile, TSignIn &signIn)
{
    setStartMenus(false);
    m_view.setLoggedCallEnabled(true);
    m_view.setLoggedCallText(QString());
    m_view.focusLoggedCall();
    m_run.computerLogFile = ComputerLogPath(m_pileup.logsFolder, m_run.runName);
    m_run.timedScoreFile = TimedScorePath(m_pileup.timedScoresFolder, m_run.runName);
    m_run.paperLogFile.clear();
    m_view.showPrompt(Prompts::AudioSoon);

    TRunOptions chosen = options;
    if (!options.skipOptions) {
        if (!askOptions(chosen)) {
            abandonStart();
            signIn.abandoned = true;
            return;
        }
        signIn.chosenOptions = chosen;
    }
    m_run.wantsSkipIntro = chosen.skipIntro;
    m_run.isComputerLogging = !chosen.logOnPaper;
    if (!m_run.isComputerLogging)
        startPaperLog();
    showRunFields();

    std::optional<TProblem> problem = readValidCalls();
    if (!problem)
        problem = startAudioAndTimer(scoreHistoryFile);
    if (problem) {
        abandonStart();
        signIn.abandoned = true;
        signIn.problem = problem;
        return;
    }
    signIn.started = true;
}

bool TRunController::askOptions(TRunOptions &options)
{
    return m_view.askRunOptions(QStringLiteral("User Options for ") + m_view.playerCallText(), options, true);
}

void TRunController::startPaperLog()
{
    m_run.paperLogFile = PaperLogPath(m_pileup.paperLogsFolder, m_run.runName);
    m_messages.askOkCancel(QStringLiteral("Please write the following on your paper: ") + m_pileup.name
                           + QStringLiteral("  ") + m_run.runName);
}

void TRunController::showRunFields()
{
    const bool computer = m_run.isComputerLogging;
    m_view.setLoggedCallText(QString());
    m_view.setPlayerCallEnabled(false);
    if (computer) {
        m_view.showPrompt(Prompts::AudioSoon);
        m_view.setStatusText(1, m_pileup.isRandomPileup ? QStringLiteral("Logging to ")
                                                         : QStringLiteral("Logging to ") + m_run.computerLogFile);
        m_view.setLogInstructCaption(ComputerInstructCaption);
    } else {
        m_view.showPrompt(Prompts::PaperHeader);
        m_view.setStatusText(1, QStringLiteral("Logging to paper"));
        m_view.setLogInstructCaption(PaperInstructCaption);
    }
    m_instructions.LoadInstructions(m_view, computer);
    if (computer)
        m_view.showLoggedCallPrompt(EnterCallsText);
    else
        m_view.setLoggedCallText(QString());
}

std::optional<TProblem> TRunController::readValidCalls()
{
    m_run.loggedCalls.clear();
    m_run.timedScoreLines.clear();
    m_run.validCalls.clear();
    TTextFile validCalls;
    QString error;
    if (!readTextFile(m_pileup.validCallsFile, &validCalls, &error))
        return TProblem::error(error);
    QStringList calls;
    for (const QString &line : std::as_const(validCalls.lines)) {
        if (trimControls(line).size() >= 3)
            calls.append(line);
    }
    m_run.validCalls.addLines(calls);
    return std::nullopt;
}

std::optional<TProblem> TRunController::startAudioAndTimer(const QString &scoreHistoryFile)
{
    QString error;
    if (!m_audio.open(m_pileup.audioFile, &error))
        return TProblem::error(error.isEmpty() ? AudioMissingText : error);
    const qint64 lengthMs = m_audio.lengthMs();
    m_run.skipSeconds = m_run.wantsSkipIntro ? IntroSeconds(scoreHistoryFile, m_pileup.name) : 0;
    m_run.runSeconds = static_cast<int>((lengthMs + 999) / 1000) - m_run.skipSeconds;
    m_run.callsCopied = 0;
    m_run.charsInCalls = 0;
    m_run.runStart = m_clock.now();
    m_run.runInProgress = true;
    markRun(m_run.runStart.addSecs(m_run.runSeconds));
    m_loggedCallFocusAsked = false;
    m_view.setRunTimerActive(true);
    m_audio.setStartMs(static_cast<qint64>(m_run.skipSeconds) * 1000);
    m_audio.setEndMs(0);
    m_audio.play();
    return std::nullopt;
}

// Puts the window back to waiting for a player when a start cannot go on:
// the reserved, still empty log file is removed so the name is free again.
void TRunController::abandonStart()
{
    if (!m_run.computerLogFile.isEmpty())
        removeFile(m_run.computerLogFile);
    unmarkRun();
    m_run.isComputerLogging = true;
    setStartMenus(true);
    m_view.showLoggedCallPrompt(EnterCallsText);
    m_view.setLoggedCallEnabled(false);
    m_view.setPlayerCallEnabled(true);
    m_view.focusPlayerCall();
    m_view.showPrompt(Prompts::SignIn);
    m_view.setStatusText(1, QStringLiteral("Logging to "));
    m_view.setLogInstructCaption(ComputerInstructCaption);
    m_instructions.LoadInstructions(m_view, true);
}

void TRunController::LogTypedLine(const QString &text)
{
    if (!m_run.runInProgress)
        return;
    bool logged = false;
    for (const QString &piece : splitTokens(text, u" ")) {
        const QString call = trimControls(piece);
        if (call.isEmpty())
            continue;
        RecordTimedScore(call);
        m_run.loggedCalls.add(call);
        logged = true;
    }
    // The log on disk follows every Enter, so a program killed in the middle
    // of a run keeps the calls typed so far. A failed write here is not shown:
    // the end of the run writes the log again and asks until it is saved.
    if (logged && m_run.isComputerLogging) {
        TUnsavedRunFile log{m_run.computerLogFile, m_run.loggedCalls.lines(), QString()};
        SaveRunFile(log);
    }
    m_view.setLoggedCallText(QString());
}

void TRunController::RecordTimedScore(const QString &call)
{
    if (!m_run.validCalls.contains(call) || m_run.loggedCalls.contains(call))
        return;
    ++m_run.callsCopied;
    m_run.charsInCalls += static_cast<int>(call.size());
    const qint64 second = ElapsedSeconds() + m_run.skipSeconds;
    m_run.timedScoreLines.add(QString::number(second) + u',' + QString::number(m_run.callsCopied) + u','
                              + QString::number(m_run.charsInCalls));
}

std::optional<TRunEnd> TRunController::Tick()
{
    // The focus message is modal while the timer runs on: ticks that arrive
    // while it is open are skipped.
    if (m_inTick || !m_run.runInProgress)
        return std::nullopt;
    m_inTick = true;
    const qint64 e = ElapsedSeconds();
    const bool skipIntro = m_run.wantsSkipIntro;
    if (skipIntro && e < 2) {
        clearLoggedCallPrompt();
        m_view.focusLoggedCall();
    }
    if (!skipIntro && e > 20 && e < 30) {
        clearLoggedCallPrompt();
        keepLoggedCallFocused();
    }
    if (e > 20 || skipIntro)
        m_view.showPrompt(m_run.isComputerLogging ? Prompts::TypeCalls : Prompts::WriteCalls);
    std::optional<TRunEnd> ended;
    if (e > m_run.runSeconds)
        ended = EndRun();
    m_inTick = false;
    return ended;
}

// A desktop hands the focus to a window a moment after it is asked (on X11
// the window manager answers later), so the player is asked to focus the
// field only when, a tick after the field was given the focus, it still
// does not have it.
void TRunController::keepLoggedCallFocused()
{
    if (m_view.loggedCallHasFocus()) {
        m_loggedCallFocusAsked = false;
        return;
    }
    m_view.focusLoggedCall();
    const bool focused = m_view.loggedCallHasFocus();
    if (!focused && m_loggedCallFocusAsked)
        m_messages.showMessage(FocusLoggedCallText);
    m_loggedCallFocusAsked = !focused;
}

// The field is emptied at the start of the calls to take the prompt away.
// A pileup's calls may start before that moment, so what the player is
// already typing stays.
void TRunController::clearLoggedCallPrompt()
{
    if (m_view.loggedCallShowsPrompt())
        m_view.setLoggedCallText(QString());
}

QList<TUnsavedRunFile> TRunController::Shutdown()
{
    QList<TUnsavedRunFile> unsaved;
    if (m_run.runInProgress) {
        m_view.setRunTimerActive(false);
        m_run.runInProgress = false;
        unsaved = writeRunFiles();
        unmarkRun();
    }
    m_audio.stop();
    m_audio.close();
    return unsaved;
}

QList<TUnsavedRunFile> TRunController::writeRunFiles()
{
    QList<TUnsavedRunFile> unsaved;
    const auto write = [&unsaved](const QString &path, const QStringList &lines) {
        TUnsavedRunFile file{path, lines, QString()};
        if (!SaveRunFile(file))
            unsaved.append(file);
    };
    if (!m_run.isComputerLogging) {
        write(m_run.paperLogFile, m_run.loggedCalls.lines());
    } else {
        write(m_run.computerLogFile, m_run.loggedCalls.lines());
        write(m_run.timedScoreFile, m_run.timedScoreLines.lines());
    }
    return unsaved;
}

// The window is left waiting for the next player; the board and any
// question about the files come after the tick has returned.
TRunEnd TRunController::EndRun()
{
    // The timer stops first, so no tick can end the run again.
    m_view.setRunTimerActive(false);
    m_run.runInProgress = false;
    TRunEnd end;
    end.runName = m_run.runName;
    end.isComputerLogging = m_run.isComputerLogging;
    end.unsaved = writeRunFiles();
    // The run is over once its files are written (or could not be): a file
    // the player is asked to save again is the run's own business.
    unmarkRun();
    ResetEntryArea();

    m_view.setLoggedCallEnabled(false);
    m_view.setPlayerCallEnabled(true);
    m_view.showPrompt(Prompts::RunOver);
    m_view.setStatusText(1, QStringLiteral("Logging to "));
    m_audio.stop();
    m_audio.rewind();
    setStartMenus(true);
    return end;
}

void TRunController::ResetEntryArea()
{
    m_view.showLoggedCallPrompt(EnterCallsText);
    m_view.setPlayerCallText(QString());
    m_view.setLoggedCallEnabled(false);
    m_view.setPlayerCallEnabled(true);
    m_view.showPrompt(Prompts::SignIn);
    m_view.focusPlayerCall();
    m_view.setLogInstructCaption(ComputerInstructCaption);
    m_instructions.LoadInstructions(m_view, true);
    m_audio.stop();
    m_audio.rewind();
}
