#include "main_controller.h"

#include "app/score_history_sync.h"

#include "app/main_view.h"
#include "app/pileup_scan.h"
#include "common/clock.h"
#include "common/file_names.h"
#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/result.h"
#include "library/admin_question.h"
#include "review/run_review.h"
#include "run/run_files.h"
#include "scoring/log_scoring.h"
#include "scoring/practice_history.h"
#include "scoring/score_history.h"
#include "store/pileup_name_check.h"

#include <utility>

TMainController::TMainController(IMainView &view, IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio)
    : m_view(view), m_messages(messages), m_clock(clock), m_loader(view, clock),
      m_run(view, messages, clock, audio, m_instructions)
{
}

void TMainController::StartUp(const QString &programFolder, const QString &dataFolder)
{
    m_folders = TAppFolders::forFolders(programFolder, dataFolder);
    QString error;
    if (!SetUpFolders(m_folders, &error, TPileupTidying::Later))
        m_messages.showError(error);
    ListAvailablePileups(m_folders.scoreHistoryFile, m_availablePileups);
    RefreshPileupMenu(TPileupMenu::StartPileup);
    RefreshPileupMenu(TPileupMenu::MorseRace);
    RefreshPileupMenu(TPileupMenu::ReviewSegments);

    const TSettingsOutcome outcome = ReadSettings(m_folders, m_settings);
    // A style the program lacks gives the default style, and that is the
    // style the settings keep from now on.
    if (!outcome.styleToApply.isEmpty() && !m_view.applyStyle(outcome.styleToApply)) {
        m_view.applyStyle(DefaultStyleName);
        m_settings.activeStyle = DefaultStyleName;
    }
    m_storedPileup = outcome.storedPileup;
    m_sharedSettingsSeen = outcome.sharedSeen;

    ScanPileupFolders(m_folders.dataFolder, m_pileupNames, m_pileupFolders);
    RefreshPileupMenu(TPileupMenu::StartPileup);
    for (TPileupMenu menu :
         {TPileupMenu::PrepareReports, TPileupMenu::ViewReports, TPileupMenu::ScoresTable, TPileupMenu::ClearLogs})
        RefreshPileupMenu(menu);
    RefreshPileupMenu(TPileupMenu::PaperLogs);

    // Every start of the program begins with computer logging.
    m_view.setLogInstructCaption(ComputerInstructCaption);
    m_settings.isComputerLogging = true;
    m_instructions.setFiles(m_folders.computerInstructFile, m_folders.paperInstructFile);
    m_instructions.LoadInstructions(m_view, m_settings.isComputerLogging);
}

void TMainController::RemovePileupTemporaries()
{
    ::RemovePileupTemporaries(m_folders);
}

// The question comes over the window in the player's style, not before the
// window shows, in the start-up style, where nothing told what it was about.
void TMainController::Activate()
{
    if (m_storedPileup.isEmpty())
        return;
    const QString stored = std::exchange(m_storedPileup, QString());
    if (AskToRunAgain(m_messages, stored))
        StartPileupByName(stored);
}

bool TMainController::Close()
{
    offerUnsavedFiles(m_run.Shutdown());
    return SaveSettings();
}

bool TMainController::SaveSettings()
{
    QString error;
    // A pileup not yet offered again (the window closed before it was first
    // activated) stays remembered.
    const QString pileup = m_storedPileup.isEmpty() ? m_activePileup.name : m_storedPileup;
    if (WriteSettings(m_folders, m_settings, pileup, m_sharedSettingsSeen, &error))
        return true;
    m_messages.showError(error);
    return false;
}

void TMainController::RefreshPileupMenu(TPileupMenu menu)
{
    const TPileupStore store = this->store();
    TMenuModel model;
    switch (menu) {
    case TPileupMenu::StartPileup:
        model = BuildListMenu(m_availablePileups);
        break;
    case TPileupMenu::PaperLogs:
        model = BuildListMenu(m_activePileup.paperLogNames);
        break;
    case TPileupMenu::MorseRace:
    case TPileupMenu::ReviewSegments:
        model = BuildTimedScoresMenu(store, m_folders.scoreHistoryFile, m_activePileup.name);
        break;
    case TPileupMenu::PrepareReports:
    case TPileupMenu::ScoresTable:
    case TPileupMenu::ClearLogs:
        model = BuildPileupFoldersMenu(store, m_pileupNames, m_activePileup.name, false);
        break;
    case TPileupMenu::ViewReports:
        model = BuildPileupFoldersMenu(store, m_pileupNames, m_activePileup.name, true);
        break;
    }
    m_view.setPileupMenu(menu, model);
}

// "Morse Race", "Review Segments", "Prepare Reports", "View Reports",
// "Show Scores Table" and "Clear Selected Pileup Logs", in that order.
void TMainController::RebuildPileupMenus()
{
    for (TPileupMenu menu : {TPileupMenu::MorseRace, TPileupMenu::ReviewSegments, TPileupMenu::PrepareReports,
                             TPileupMenu::ViewReports, TPileupMenu::ScoresTable, TPileupMenu::ClearLogs})
        RefreshPileupMenu(menu);
}

bool TMainController::StartPileup(TPileupPick pick, const QString &name)
{
    const TPileupStore store = this->store();
    const TResult<TActivePileup> loaded =
        m_loader.StartPileup(pick, name, {store, m_availablePileups, m_run.runInProgress()});
    if (!ShowIfProblem(m_messages, loaded))
        return false;
    m_activePileup = *loaded;
    // Loading makes a pileup's data folder the first time; the folder lists
    // (exporting, reports, scores) take it in from now on.
    if (!m_pileupNames.contains(m_activePileup.name))
        ScanPileupFolders(m_folders.dataFolder, m_pileupNames, m_pileupFolders);
    if (m_activePileup.validCallsFile.isEmpty())
        m_messages.showError(ValidCallsMissingText);
    RefreshPileupMenu(TPileupMenu::PaperLogs);
    RebuildPileupMenus();
    return true;
}

bool TMainController::StartPileupFromMenu(int index)
{
    if (index < 0 || index >= m_availablePileups.count())
        return false;
    return StartPileup(TPileupPick::FromMenu, m_availablePileups.at(index));
}

int TMainController::IndexOfListMenuItem(TPileupMenu menu, const TMenuItem &item) const
{
    const TNameList &list = menu == TPileupMenu::PaperLogs ? m_activePileup.paperLogNames : m_availablePileups;
    if (item.tag >= 0 && item.tag < list.count() && list.at(item.tag) == item.caption)
        return item.tag;
    return list.indexOf(item.caption);
}

bool TMainController::StartRandomPileup()
{
    return StartPileup(TPileupPick::AtRandom, m_loader.RandomPileup(m_availablePileups));
}

bool TMainController::StartInfrequentlyUsedPileup()
{
    const TResult<QString> pick = ChooseInfrequentPileup(store(), m_folders.scoreHistoryFile, m_availablePileups, m_clock);
    // The pick re-read the available pileups: the start menu follows them.
    RefreshPileupMenu(TPileupMenu::StartPileup);
    return ShowIfProblem(m_messages, pick) && StartPileup(TPileupPick::LeastPractised, *pick);
}

bool TMainController::StartPileupByName(const QString &name)
{
    return StartPileup(TPileupPick::Remembered, name);
}

bool TMainController::StartPileupChecked(const QString &name)
{
    return StartPileup(TPileupPick::FromHistory, name);
}

TRunOptions TMainController::runOptions() const
{
    return {m_settings.wantsSkipIntro, !m_settings.isComputerLogging, m_settings.wantsSkipOptions};
}

void TMainController::takeRunOptions(const TRunOptions &options)
{
    m_settings.wantsSkipIntro = options.skipIntro;
    m_settings.isComputerLogging = !options.logOnPaper;
    m_settings.wantsSkipOptions = options.skipOptions;
}

void TMainController::SignIn()
{
    // The options dialog runs the event loop: a change from another station
    // met there waits, like one met during the run, so that it cannot open
    // the start menus the sign-in has closed.
    m_signingIn = true;
    const TSignIn signIn = m_run.SignIn(m_activePileup, runOptions(), m_folders.scoreHistoryFile);
    m_signingIn = false;
    if (!m_run.runInProgress() && m_refreshAfterRun)
        Refresh();
    if (signIn.chosenOptions)
        takeRunOptions(*signIn.chosenOptions);
    // Paper logging is chosen again for each run.
    if (signIn.abandoned)
        m_settings.isComputerLogging = true;
    if (signIn.problem)
        ShowProblem(m_messages, *signIn.problem);
    if (signIn.started && !m_run.current().isComputerLogging) {
        m_activePileup.paperLogNames.add(m_run.current().runName);
        RefreshPileupMenu(TPileupMenu::PaperLogs);
    }
}

std::optional<TRunEnd> TMainController::Tick()
{
    return m_run.Tick();
}

void TMainController::offerUnsavedFiles(QList<TUnsavedRunFile> unsaved)
{
    for (TUnsavedRunFile &file : unsaved) {
        while (m_messages.askOkCancel(UnsavedRunFileQuestion(file.error)) == TAnswer::Ok && !SaveRunFile(file)) {
        }
    }
}

void TMainController::FinishRun(const TRunEnd &end)
{
    offerUnsavedFiles(end.unsaved);
    // Computer logging is the default of the next run.
    m_settings.isComputerLogging = true;
    if (end.isComputerLogging)
        RefreshPileupMenu(TPileupMenu::PrepareReports);
    m_highlightName = end.runName;
    m_view.showActiveScoreboard(m_highlightName);

    RebuildPileupMenus();
    RefreshComputerLogNames(m_activePileup.logsFolder, m_activePileup.computerLogNames);
    m_view.setMenuItemEnabled(TMainMenuItem::ShowScoresTable, m_activePileup.HasLogs());
    if (m_refreshAfterRun)
        Refresh();
}

QString TMainController::SwitchInstructions()
{
    return m_instructions.SwitchInstructions(m_view);
}

void TMainController::ResetUserOptions()
{
    TRunOptions options;
    if (m_view.askRunOptions(QStringLiteral("Resetting User Options"), options, false))
        takeRunOptions(options);
}

void TMainController::OpenPaperLog(int index)
{
    if (index < 0 || index >= m_activePileup.paperLogNames.count())
        return;
    const QString name = m_activePileup.paperLogNames.at(index);
    // The paper log of the run in progress is written when the run ends;
    // entering it now would be overwritten then.
    if (m_run.runInProgress() && sameName(name, m_run.current().runName)) {
        m_messages.showInformation(PaperLogStillRunningText);
        return;
    }
    const QString paperLog = PaperLogPath(m_activePileup.paperLogsFolder, name);
    const QString computerLog = ComputerLogPath(m_activePileup.logsFolder, name);
    if (m_view.editPaperLog(name, paperLog, computerLog))
        m_view.showActiveScoreboard(m_highlightName);
}

bool TMainController::BuildActiveScoreboard(TScoreboard *board)
{
    *board = TScoreboard();
    board->caption = QStringLiteral("Scores for ") + m_activePileup.name;
    board->logsFolder = m_activePileup.logsFolder;
    board->paperLogsFolder = m_activePileup.paperLogsFolder;
    TLogScores lines;
    QString error;
    ShowProblems(m_messages, UnreadableNameProblems(m_activePileup.logsFolder, IsLogFileName));
    if (!ScoreLogsInFolder(m_activePileup.logsFolder, m_activePileup.validCallsFile, m_clock.now(), &lines, &error)) {
        m_messages.showError(m_activePileup.validCallsFile.isEmpty() ? ValidCallsMissingText : error);
        return false;
    }
    TPlayerScoreList scores;
    BuildRankedScores(lines, m_activePileup.paperLogNames, scores);
    board->rows = ScoreboardRows(scores);
    board->winnerSummary = FindWinnerSummary(m_folders.scoreHistoryFile, m_activePileup.name);
    return true;
}

bool TMainController::BuildPileupBoard(const TPileupName &pileup, TScoreboard *board)
{
    return ShowIfProblem(m_messages, BuildPileupScoreboard(store(), m_folders.scoreHistoryFile, pileup, board));
}

bool TMainController::SaveScoreboardCsv(const QString &file, const QList<TScoreboardRow> &rows)
{
    if (!ShowIfProblem(m_messages, WriteScoreboardCsv(file, rows)))
        return false;
    m_settings.savedScoresFolder = folderOf(file);
    return SaveSettings();
}

bool TMainController::ConfirmRunningAsAdmin()
{
    return ::ConfirmRunningAsAdmin(m_messages, m_folders.programFolder);
}

TNameList TMainController::TakenNames() const
{
    return TakenPileupNames(store(), m_pileupNames);
}

void TMainController::DefineNewPileup(const TPileupDefinition &definition, const TNameList &takenWhenChecked)
{
    const TDefineOutcome outcome = DefinePileup(store(), m_folders.scoreHistoryFile, m_folders.scoreHistoryBackupFile,
                                                definition, takenWhenChecked);
    if (outcome.problem)
        ShowProblem(m_messages, *outcome.problem);
    if (outcome.filesCopied) {
        m_view.setStatusText(0, outcome.usingPileupText());
        m_view.setStatusText(1, outcome.loggingText());
    }
    pileupAdded();
}

void TMainController::ImportNewPileup(const TPileupImport &import, const TNameList &takenWhenChecked)
{
    ShowProblems(m_messages, ImportPileup(store(), m_folders.scoreHistoryFile, m_folders.scoreHistoryBackupFile,
                                          import, takenWhenChecked)
                                 .problems);
    pileupAdded();
}

QString StartGeneratedPileupQuestion(const QString &pileup)
{
    return QStringLiteral("The pileup \"%1\" is ready. Start it now?").arg(pileup);
}

void TMainController::PileupGenerated(const TGenerationOutcome &outcome)
{
    m_view.setStatusText(0, outcome.usingPileupText());
    m_view.setStatusText(1, outcome.loggingText());
    pileupAdded();
    if (m_messages.askYesNoCancel(StartGeneratedPileupQuestion(outcome.name)) == TAnswer::Yes)
        StartPileupChecked(outcome.name);
}

// A new pileup's folders join the lists, and the available pileups are read
// again so that "Start an Existing Pileup" offers it at once.
void TMainController::pileupAdded()
{
    ScanPileupFolders(m_folders.dataFolder, m_pileupNames, m_pileupFolders);
    RereadAvailablePileups();
}

void TMainController::RereadAvailablePileups()
{
    ListAvailablePileups(m_folders.scoreHistoryFile, m_availablePileups);
    RefreshPileupMenu(TPileupMenu::StartPileup);
}

void TMainController::RememberReportsFolder(const QString &folder)
{
    m_settings.savedReportsFolder = folder;
    SaveSettings();
}

void TMainController::LogsCleared()
{
    if (m_activePileup.isLoaded() && !m_run.runInProgress()) {
        RefreshComputerLogNames(m_activePileup.logsFolder, m_activePileup.computerLogNames);
        RefreshPaperLogNames(m_activePileup.paperLogsFolder, m_activePileup.paperLogNames);
        RefreshPileupMenu(TPileupMenu::PaperLogs);
        m_view.setMenuItemEnabled(TMainMenuItem::ShowScoresTable, m_activePileup.HasLogs());
    }
    RebuildPileupMenus();
}

namespace {
constexpr std::chrono::milliseconds RefreshLockWait{2000};
} // namespace

void TMainController::Refresh()
{
    if (m_run.runInProgress() || m_signingIn) {
        m_refreshAfterRun = true;
        return;
    }
    m_refreshAfterRun = false;
    // Rows put into the program folder since the start (`make-pileup` here,
    // or a program folder shared with another station) join the working
    // copy as they would at the next start. A station changing the file just
    // now is not waited for long: the next refresh or start brings them.
    SyncScoreHistory(m_folders, nullptr, RefreshLockWait);
    ScanPileupFolders(m_folders.dataFolder, m_pileupNames, m_pileupFolders);
    RereadAvailablePileups();
    LogsCleared();
}

// The menus follow the pileups (the two folders' listings and the score
// history in the data folder) and which of them have runs (each pileup's Logs
// folder); the active pileup's paper logs have a menu of their own.
QStringList TMainController::SharedFolders() const
{
    QStringList folders = {m_folders.dataFolder, m_folders.programFolder};
    const TPileupStore store = this->store();
    for (const QString &name : m_pileupNames.lines()) {
        if (const std::optional<TPileupName> pileup = TPileupName::fromText(name))
            folders << store.logsFolder(*pileup);
    }
    if (m_activePileup.isLoaded())
        folders << m_activePileup.logsFolder << m_activePileup.paperLogsFolder;
    return folders;
}

QString TMainController::ScoresFolderToOffer() const
{
    return folderExists(m_settings.savedScoresFolder) ? m_settings.savedScoresFolder : m_folders.defaultScoresFolder;
}

QString TMainController::ReportsFolderToOffer() const
{
    return folderExists(m_settings.savedReportsFolder) ? m_settings.savedReportsFolder
                                                       : m_folders.defaultReportsFolder;
}

std::optional<TPileupName> TMainController::PileupToReview()
{
    if (m_run.runInProgress()) {
        m_messages.showInformation(RunReviewTexts::RunInProgress);
        return std::nullopt;
    }
    // The remembered pileup counts too: its runs are on this machine even
    // before it is started again. A name from the settings file that cannot
    // be a folder is no pileup.
    const std::optional<TPileupName> pileup = TPileupName::fromText(m_activePileup.name);
    if (!pileup)
        m_messages.showInformation(RunReviewTexts::NoPileup);
    return pileup;
}

TPileupStore TMainController::store() const
{
    return TPileupStore(m_folders.programFolder, m_folders.dataFolder, &m_clock);
}

void TMainController::ChooseStyle(const QString &style)
{
    if (m_view.applyStyle(style))
        m_settings.activeStyle = style;
}
