#include "run_controller.h"

#include "app/instructions.h"
#include "app/main_menus.h"
#include "app/main_state.h"
#include "app/main_view.h"
#include "common/audio_player.h"
#include "common/clock.h"
#include "common/date_time.h"
#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "library/pileup_store.h"
#include "run/call_sign.h"
#include "run/intro_seconds.h"

#include <cmath>

namespace {
const QString ComputerCaption = QStringLiteral("Instructions for Computer Logging");
const QString PaperCaption = QStringLiteral("Instructions for Paper Logging");
const QString EnterCallsText = QStringLiteral("Enter copied calls here");
} // namespace

TRunController::TRunController(TMainState &state, IMainView &view, IMessageBoxes &messages, const IClock &clock,
                               IAudioPlayer &audio)
    : m_state(state), m_view(view), m_messages(messages), m_clock(clock), m_audio(audio)
{
}

qint64 TRunController::ElapsedSeconds() const
{
    return roundedSecondsBetween(m_state.runStart, m_clock.now());
}

void TRunController::SignIn()
{
    if (m_state.activePileup.isEmpty() || m_state.runInProgress)
        return;
    // A pileup without its two files cannot be run; say so before anything
    // is reserved.
    if (!fileExists(m_state.validCallsFile)) {
        m_messages.showError(ValidCallsMissingText);
        return;
    }
    if (!fileExists(m_state.audioFile)) {
        m_messages.showError(AudioMissingText);
        return;
    }
    const QString callSign = m_view.playerCallText();
    m_state.runName = callSign.toUpper() + u'_' + formatRunStamp(m_clock.now());

    RefreshComputerLogNames(m_state.logsFolder, m_state.computerLogNames);
    if (m_state.computerLogNames.contains(m_state.runName)) {
        m_messages.showError(CallSignInUseText);
        m_view.setPlayerCallText(QString());
        m_view.focusPlayerCall();
        return;
    }
    if (!IsAcceptableCallSign(callSign) || !reserveLogFile()) {
        m_messages.showError(InvalidPlayerNameText);
        m_view.setPlayerCallText(QString());
        m_view.focusPlayerCall();
        return;
    }
    StartRun();
}

bool TRunController::reserveLogFile()
{
    return createEmptyFile(joinPath(m_state.logsFolder, m_state.runName + QStringLiteral(".log")));
}

void TRunController::setStartMenus(bool enabled)
{
    m_view.setMenuItemEnabled(TMainMenuItem::StartExistingPileup, enabled);
    m_view.setMenuItemEnabled(TMainMenuItem::DefineNewPileup, enabled);
    m_view.setMenuItemEnabled(TMainMenuItem::GeneratePileup, enabled);
    m_view.setMenuItemEnabled(TMainMenuItem::StartRandomPileup, enabled);
}

void TRunController::StartRun()
{
    setStartMenus(false);
    m_view.setLoggedCallEnabled(true);
    m_view.setLoggedCallText(QString());
    m_view.focusLoggedCall();
    m_state.computerLogFile = joinPath(m_state.logsFolder, m_state.runName + QStringLiteral(".log"));
    m_state.timedScoreFile = joinPath(m_state.timedScoresFolder, QStringLiteral("TS_") + m_state.runName + QStringLiteral(".txt"));
    m_state.paperLogFile.clear();
    m_view.showPrompt(Prompts::AudioSoon);

    if (!m_state.settings.wantsSkipOptions && !askOptions()) {
        abandonStart(true);
        return;
    }
    if (!m_state.settings.isComputerLogging)
        startPaperLog();
    showRunFields();

    m_state.loggedCalls.clear();
    m_state.timedScoreLines.clear();
    m_state.validCalls.clear();
    TTextFile validCalls;
    QString error;
    if (!readTextFile(m_state.validCallsFile, &validCalls, &error)) {
        m_messages.showError(error);
        abandonStart(true);
        return;
    }
    QStringList calls;
    for (const QString &line : std::as_const(validCalls.lines)) {
        if (trimControls(line).size() >= 3)
            calls.append(line);
    }
    m_state.validCalls.addLines(calls);
    if (!startAudioAndTimer())
        abandonStart(true);
}

bool TRunController::askOptions()
{
    TRunOptions options;
    options.skipIntro = m_state.settings.wantsSkipIntro;
    options.logOnPaper = !m_state.settings.isComputerLogging;
    options.skipOptions = m_state.settings.wantsSkipOptions;
    if (!m_view.askRunOptions(QStringLiteral("User Options for ") + m_view.playerCallText(), options, true))
        return false;
    m_state.settings.wantsSkipIntro = options.skipIntro;
    m_state.settings.isComputerLogging = !options.logOnPaper;
    m_state.settings.wantsSkipOptions = options.skipOptions;
    return true;
}

void TRunController::startPaperLog()
{
    m_state.paperLogFile = joinPath(m_state.paperLogsFolder, m_state.runName + QStringLiteral(".log"));
    m_messages.askOkCancel(QStringLiteral("Please write the following on your paper: ") + m_state.activePileup
                           + QStringLiteral("  ") + m_state.runName);
    m_state.paperLogNames.add(m_state.runName);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::PaperLogs);
}

void TRunController::showRunFields()
{
    const bool computer = m_state.settings.isComputerLogging;
    m_view.setLoggedCallText(QString());
    m_view.setPlayerCallEnabled(false);
    if (computer) {
        m_view.showPrompt(Prompts::AudioSoon);
        m_view.setStatusText(1, m_state.isRandomPileup ? QStringLiteral("Logging to ")
                                                        : QStringLiteral("Logging to ") + m_state.computerLogFile);
        m_view.setLogInstructCaption(ComputerCaption);
    } else {
        m_view.showPrompt(Prompts::PaperHeader);
        m_view.setStatusText(1, QStringLiteral("Logging to paper"));
        m_view.setLogInstructCaption(PaperCaption);
    }
    LoadInstructions();
    m_view.setLoggedCallText(computer ? EnterCallsText : QString());
}

bool TRunController::startAudioAndTimer()
{
    QString error;
    if (!m_audio.open(m_state.audioFile, &error)) {
        m_messages.showError(error.isEmpty() ? AudioMissingText : error);
        return false;
    }
    const qint64 lengthMs = m_audio.lengthMs();
    m_state.skipSeconds = m_state.settings.wantsSkipIntro
        ? IntroSeconds(m_state.folders.scoreHistoryFile, m_state.activePileup) : 0;
    m_state.runSeconds = static_cast<int>((lengthMs + 999) / 1000) - m_state.skipSeconds;
    m_state.callsCopied = 0;
    m_state.charsInCalls = 0;
    m_state.runStart = m_clock.now();
    m_state.runInProgress = true;
    m_view.setRunTimerActive(true);
    m_audio.setStartMs(static_cast<qint64>(m_state.skipSeconds) * 1000);
    m_audio.setEndMs(0);
    m_audio.play();
    return true;
}

// Puts the window back to waiting for a player when a start cannot go on:
// the reserved, still empty log file is removed so the name is free again.
void TRunController::abandonStart(bool removeReservedLog)
{
    if (removeReservedLog && !m_state.computerLogFile.isEmpty())
        removeFile(m_state.computerLogFile);
    if (m_state.paperLogNames.contains(m_state.runName)) {
        m_state.paperLogNames.removeAt(m_state.paperLogNames.indexOf(m_state.runName));
        RefreshPileupMenu(m_state, m_view, TPileupMenu::PaperLogs);
    }
    m_state.settings.isComputerLogging = true;
    setStartMenus(true);
    m_view.setLoggedCallText(EnterCallsText);
    m_view.setLoggedCallEnabled(false);
    m_view.setPlayerCallEnabled(true);
    m_view.focusPlayerCall();
    m_view.showPrompt(Prompts::SignIn);
    m_view.setStatusText(1, QStringLiteral("Logging to "));
    m_view.setLogInstructCaption(ComputerCaption);
    LoadInstructions();
}

void TRunController::LogTypedLine(const QString &text)
{
    if (!m_state.runInProgress)
        return;
    for (const QString &piece : splitTokens(text, u" ")) {
        const QString call = trimControls(piece);
        if (call.isEmpty())
            continue;
        RecordTimedScore(call);
        m_state.loggedCalls.add(call);
    }
    m_view.setLoggedCallText(QString());
}

void TRunController::RecordTimedScore(const QString &call)
{
    if (!m_state.validCalls.contains(call) || m_state.loggedCalls.contains(call))
        return;
    ++m_state.callsCopied;
    m_state.charsInCalls += static_cast<int>(call.size());
    const qint64 second = ElapsedSeconds() + m_state.skipSeconds;
    m_state.timedScoreLines.add(QString::number(second) + u',' + QString::number(m_state.callsCopied) + u','
                                + QString::number(m_state.charsInCalls));
}

void TRunController::Tick()
{
    // The focus message is modal while the timer runs on: ticks that arrive
    // while it is open are skipped.
    if (m_inTick || !m_state.runInProgress)
        return;
    m_inTick = true;
    const qint64 e = ElapsedSeconds();
    const bool skipIntro = m_state.settings.wantsSkipIntro;
    if (skipIntro && e < 2) {
        m_view.setLoggedCallText(QString());
        m_view.focusLoggedCall();
    }
    if (!skipIntro && e > 20 && e < 30) {
        m_view.setLoggedCallText(QString());
        m_view.focusLoggedCall();
        if (!m_view.loggedCallHasFocus())
            m_messages.showMessage(FocusLoggedCallText);
    }
    if (e > 20 || skipIntro)
        m_view.showPrompt(m_state.settings.isComputerLogging ? Prompts::TypeCalls : Prompts::WriteCalls);
    if (e > m_state.runSeconds)
        EndRun();
    m_inTick = false;
}

void TRunController::Shutdown()
{
    if (m_state.runInProgress) {
        m_view.setRunTimerActive(false);
        m_state.runInProgress = false;
        writeRunFiles();
    }
    m_audio.stop();
    m_audio.close();
}

bool TRunController::writeWithRetry(const QString &path, const QStringList &lines)
{
    for (;;) {
        QString error;
        if (writeTextFile(path, lines, TextEncoding::Utf8, &error))
            return true;
        const TAnswer answer = m_messages.askOkCancel(
            QStringLiteral("The log of this run could not be saved. ") + error
            + QStringLiteral("\nChoose OK to try again, or Cancel to give up this file."));
        if (answer != TAnswer::Ok)
            return false;
    }
}

bool TRunController::writeRunFiles()
{
    if (!m_state.settings.isComputerLogging)
        return writeWithRetry(m_state.paperLogFile, m_state.loggedCalls.lines());
    const bool log = writeWithRetry(m_state.computerLogFile, m_state.loggedCalls.lines());
    const bool timed = writeWithRetry(m_state.timedScoreFile, m_state.timedScoreLines.lines());
    return log && timed;
}

void TRunController::EndRun()
{
    // The timer stops first, so a question about a file that cannot be
    // written never lets another tick end the run again.
    m_view.setRunTimerActive(false);
    m_state.runInProgress = false;
    const bool computer = m_state.settings.isComputerLogging;
    writeRunFiles();
    ResetEntryArea();
    if (computer)
        RefreshPileupMenu(m_state, m_view, TPileupMenu::PrepareReports);
    m_state.highlightName = m_state.runName;
    m_view.showActiveScoreboard(m_state.highlightName);

    m_view.setLoggedCallEnabled(false);
    m_view.setPlayerCallEnabled(true);
    m_view.showPrompt(Prompts::RunOver);
    m_view.setStatusText(1, QStringLiteral("Logging to "));
    m_audio.stop();
    m_audio.rewind();
    setStartMenus(true);
    RebuildPileupMenus(m_state, m_view);
    RefreshComputerLogNames(m_state.logsFolder, m_state.computerLogNames);
    m_view.setMenuItemEnabled(TMainMenuItem::ShowScoresTable, m_state.HasLogs());
}

void TRunController::ResetEntryArea()
{
    m_view.setLoggedCallText(EnterCallsText);
    m_view.setPlayerCallText(QString());
    m_view.setLoggedCallEnabled(false);
    m_view.setPlayerCallEnabled(true);
    m_view.showPrompt(Prompts::SignIn);
    m_view.focusPlayerCall();
    m_state.settings.isComputerLogging = true;
    m_view.setLogInstructCaption(ComputerCaption);
    m_state.showingComputerInstruct = true;
    LoadInstructions();
    m_audio.stop();
    m_audio.rewind();
}

void TRunController::LoadInstructions()
{
    ::LoadInstructions(m_state, m_view);
}
