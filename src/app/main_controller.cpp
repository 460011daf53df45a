#include "main_controller.h"

#include "app/app_folders.h"
#include "app/instructions.h"
#include "app/main_menus.h"
#include "app/main_view.h"
#include "app/pileup_scan.h"
#include "app/user_settings.h"
#include "common/file_names.h"
#include "common/file_system.h"
#include "common/message_boxes.h"
#include "library/admin_question.h"
#include "library/pileup_name_check.h"
#include "library/pileup_store.h"
#include "review/run_review.h"
#include "scoring/log_scoring.h"
#include "scoring/practice_history.h"
#include "scoring/score_history.h"

TMainController::TMainController(IMainView &view, IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio)
    : m_view(view), m_messages(messages), m_clock(clock), m_loader(m_state, view, messages, clock),
      m_run(m_state, view, messages, clock, audio)
{
}

void TMainController::StartUp(const QString &programFolder, const QString &dataFolder)
{
    m_state.folders = TAppFolders::forFolders(programFolder, dataFolder);
    QString error;
    if (!SetUpFolders(m_state.folders, &error))
        m_messages.showError(error);
    ListAvailablePileups(m_state.folders.scoreHistoryFile, m_state.availablePileups);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::StartPileup);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::MorseRace);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::ReviewSegments);

    const TSettingsOutcome outcome = ReadSettings(m_state.folders, m_state.settings, m_messages);
    if (!outcome.styleToApply.isEmpty())
        m_view.applyStyle(outcome.styleToApply);
    m_state.restartPending = outcome.restartPending;
    m_state.activePileup = outcome.activePileup;

    ScanPileupFolders(m_state.folders.dataFolder, m_state.pileupNames, m_state.pileupFolders);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::StartPileup);
    for (TPileupMenu menu :
         {TPileupMenu::PrepareReports, TPileupMenu::ViewReports, TPileupMenu::ScoresTable, TPileupMenu::ClearLogs})
        RefreshPileupMenu(m_state, m_view, menu);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::PaperLogs);

    // Every start of the program begins with computer logging.
    m_view.setLogInstructCaption(QStringLiteral("Instructions for Computer Logging"));
    m_state.settings.isComputerLogging = true;
    LoadInstructions(m_state, m_view);
}

void TMainController::Activate()
{
    if (!m_state.restartPending)
        return;
    m_state.restartPending = false;
    const QString name = m_state.activePileup;
    if (!m_loader.StartPileupByName(name))
        m_state.activePileup.clear();
}

bool TMainController::Close(bool shutDown)
{
    if (shutDown)
        m_run.Shutdown();
    QString error;
    if (WriteSettings(m_state.folders, m_state.settings, m_state.activePileup, &error))
        return true;
    m_messages.showError(error);
    return false;
}

void TMainController::ResetUserOptions()
{
    TRunOptions options;
    if (!m_view.askRunOptions(QStringLiteral("Resetting User Options"), options, false))
        return;
    m_state.settings.wantsSkipIntro = options.skipIntro;
    m_state.settings.isComputerLogging = !options.logOnPaper;
    m_state.settings.wantsSkipOptions = options.skipOptions;
}

void TMainController::OpenPaperLog(int index)
{
    if (index < 0 || index >= m_state.paperLogNames.count())
        return;
    const QString name = m_state.paperLogNames.at(index);
    // The paper log of the run in progress is written when the run ends;
    // entering it now would be overwritten then.
    if (m_state.runInProgress && sameName(name, m_state.runName)) {
        m_messages.showInformation(PaperLogStillRunningText);
        return;
    }
    const QString paperLog = joinPath(m_state.paperLogsFolder, name + QStringLiteral(".log"));
    const QString computerLog = joinPath(m_state.logsFolder, name + QStringLiteral(".log"));
    if (m_view.editPaperLog(name, paperLog, computerLog))
        m_view.showActiveScoreboard(m_state.highlightName);
}

bool TMainController::StartInfrequentlyUsedPileup()
{
    const std::optional<QString> pick = ChooseInfrequentPileup(store(), m_state.folders.scoreHistoryFile,
                                                               m_state.availablePileups, m_clock, m_messages);
    // The pick re-read the available pileups: the start menu follows them.
    RefreshPileupMenu(m_state, m_view, TPileupMenu::StartPileup);
    return pick && m_loader.StartNamedPileup(*pick);
}

bool TMainController::BuildActiveScoreboard(TScoreboard *board)
{
    *board = TScoreboard();
    board->caption = QStringLiteral("Scores for ") + m_state.activePileup;
    board->logsFolder = m_state.logsFolder;
    board->paperLogsFolder = m_state.paperLogsFolder;
    QStringList lines;
    QString error;
    ReportUnreadableNames(m_state.logsFolder, IsLogFileName, m_messages);
    if (!ScoreLogsInFolder(m_state.logsFolder, m_state.validCallsFile, &lines, &error)) {
        m_messages.showError(m_state.validCallsFile.isEmpty() ? ValidCallsMissingText : error);
        return false;
    }
    TPlayerScoreList scores;
    BuildRankedScores(lines, m_state.paperLogNames, scores);
    board->rows = ScoreboardRows(scores);
    m_state.winnerSummary = FindWinnerSummary(m_state.folders.scoreHistoryFile, m_state.activePileup);
    board->winnerSummary = m_state.winnerSummary;
    return true;
}

bool TMainController::BuildPileupBoard(const TPileupName &pileup, TScoreboard *board)
{
    return BuildPileupScoreboard(store(), m_state.folders.scoreHistoryFile, pileup, board, m_messages);
}

bool TMainController::SaveScoreboardCsv(const QString &file, const QList<TScoreboardRow> &rows)
{
    if (!WriteScoreboardCsv(file, rows, m_messages))
        return false;
    m_state.settings.savedScoresFolder = folderOf(file);
    return Close(false);
}

bool TMainController::ConfirmRunningAsAdmin()
{
    return ::ConfirmRunningAsAdmin(m_messages, m_state.folders.programFolder);
}

TNameList TMainController::TakenNames() const
{
    return TakenPileupNames(store(), m_state.pileupNames);
}

void TMainController::DefineNewPileup(const TPileupDefinition &definition)
{
    const TDefineOutcome outcome = DefinePileup(store(), m_state.folders.scoreHistoryFile,
                                                m_state.folders.scoreHistoryBackupFile, definition, m_messages);
    if (outcome.filesCopied) {
        m_view.setStatusText(0, outcome.usingPileupText());
        m_view.setStatusText(1, outcome.loggingText());
    }
    pileupAdded();
}

void TMainController::ImportNewPileup(const TPileupImport &import)
{
    ImportPileup(store(), m_state.folders.scoreHistoryFile, m_state.folders.scoreHistoryBackupFile, import, m_messages);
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
        m_loader.StartPileupChecked(outcome.name);
}

// A new pileup's folders join the lists, and the available pileups are read
// again so that "Start an Existing Pileup" offers it at once.
void TMainController::pileupAdded()
{
    ScanPileupFolders(m_state.folders.dataFolder, m_state.pileupNames, m_state.pileupFolders);
    ListAvailablePileups(m_state.folders.scoreHistoryFile, m_state.availablePileups);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::StartPileup);
}

void TMainController::RememberReportsFolder(const QString &folder)
{
    m_state.settings.savedReportsFolder = folder;
    Close(false);
}

void TMainController::LogsCleared()
{
    if (!m_state.activePileup.isEmpty() && !m_state.runInProgress) {
        RefreshComputerLogNames(m_state.logsFolder, m_state.computerLogNames);
        RefreshPaperLogNames(m_state.paperLogsFolder, m_state.paperLogNames);
        RefreshPileupMenu(m_state, m_view, TPileupMenu::PaperLogs);
        m_view.setMenuItemEnabled(TMainMenuItem::ShowScoresTable, m_state.HasLogs());
    }
    RebuildPileupMenus(m_state, m_view);
}

QString TMainController::ScoresFolderToOffer() const
{
    return folderExists(m_state.settings.savedScoresFolder) ? m_state.settings.savedScoresFolder
                                                            : m_state.folders.defaultScoresFolder;
}

QString TMainController::ReportsFolderToOffer() const
{
    return folderExists(m_state.settings.savedReportsFolder) ? m_state.settings.savedReportsFolder
                                                             : m_state.folders.defaultReportsFolder;
}

std::optional<TPileupName> TMainController::PileupToReview()
{
    if (m_state.runInProgress) {
        m_messages.showInformation(RunReviewTexts::RunInProgress);
        return std::nullopt;
    }
    // The remembered pileup counts too: its runs are on this machine even
    // before it is started again. A name from the settings file that cannot
    // be a folder is no pileup.
    const std::optional<TPileupName> pileup = TPileupName::fromText(m_state.activePileup);
    if (!pileup)
        m_messages.showInformation(RunReviewTexts::NoPileup);
    return pileup;
}

TPileupStore TMainController::store() const
{
    return TPileupStore(m_state.folders.programFolder, m_state.folders.dataFolder);
}

void TMainController::ChooseStyle(const QString &style)
{
    m_view.applyStyle(style);
    m_state.settings.activeStyle = style;
}
