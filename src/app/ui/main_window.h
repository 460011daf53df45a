#pragma once

#include "app/main_controller.h"
#include "app/main_view.h"

#include <QMainWindow>
#include <QMap>

#include <chrono>
#include <functional>
#include <memory>

class IAudioPlayer;
class IClock;
class IDocumentOpener;
class IMessageBoxes;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class TElidedLabel;
class TLinkLabel;
class TSharedFolderWatch;
class TfmOptions;
class TfmRevisePaperLog;
class TfmAbout;
class TfmClearLogs;
class TfmExport;
class TfmDefinePileup;
class TfmGeneratePileup;
class TfmImport;
class TfmMorseRace;
class TfmPracticeHistory;
class TfmPrepareReport;
class TfmReviewRun;
class TfmReviewSegments;
class TfmScoreHistory;
class TfmScoresTable;
class TfmViewReports;
struct TScoreboard;

// The main window: it shows the state and forwards every event to
// TMainController.
class TfmMain : public QMainWindow, public IMainView
{
    Q_OBJECT

public:
    // `audio` is the player the run and the review windows share; the define
    // and import dialogs listen with `listeningAudio`.
    TfmMain(IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio, IAudioPlayer &listeningAudio,
            IDocumentOpener &opener, QWidget *parent = nullptr);
    ~TfmMain() override;

    // The construction steps that read the folders and the settings.
    void startUp(const QString &programFolder, const QString &dataFolder);
    // The folders are tidied and watched once the window has been painted,
    // or this long after startUp at the latest.
    static constexpr std::chrono::milliseconds AfterShowAtTheLatest{1000};

    TMainController &controller() { return m_controller; }
    QMenu *pileupMenu(TPileupMenu menu) const { return m_pileupMenus.value(menu); }
    QAction *menuItem(TMainMenuItem item) const { return m_menuItems.value(item); }
    // The windows the main window opens, each made when first asked for.
    TfmOptions *optionsDialog();
    TfmRevisePaperLog *paperLogWindow();
    TfmScoresTable *scoresTable();
    TfmViewReports *viewReports();
    TfmReviewRun *reviewRunWindow();
    TfmPracticeHistory *practiceHistoryWindow();

    // Asks for the file a scoreboard is written to; empty when cancelled.
    // Tests replace it.
    std::function<QString(QWidget *parent, const QString &startFolder)> chooseSaveFile;

    // IMainView
    void setPlayerCallEnabled(bool enabled) override;
    void setPlayerCallText(const QString &text) override;
    QString playerCallText() const override;
    void focusPlayerCall() override;
    void setLoggedCallEnabled(bool enabled) override;
    void setLoggedCallText(const QString &text) override;
    void showLoggedCallPrompt(const QString &prompt) override;
    bool loggedCallShowsPrompt() const override;
    void focusLoggedCall() override;
    bool loggedCallHasFocus() const override;
    void showPrompt(const QString &prompt) override;
    void setStatusText(int panel, const QString &text) override;
    void setStatusHintShown(bool shown) override;
    void setLogInstructCaption(const QString &caption) override;
    void setInstructionText(const QStringList &lines) override;
    void setMenuItemEnabled(TMainMenuItem item, bool enabled) override;
    void setPileupMenu(TPileupMenu menu, const TMenuModel &model) override;
    void setRunTimerActive(bool active) override;
    bool askRunOptions(const QString &caption, TRunOptions &options, bool preset) override;
    bool editPaperLog(const QString &logName, const QString &paperLogPath, const QString &computerLogPath) override;
    bool applyStyle(const QString &style) override;
    void showActiveScoreboard(const QString &highlightName) override;

    // The run timer's event, every second while a run is in progress.
    void tmRemainTimeTimer();

    void HideInstructions();
    void ShowInstructions();
    // "Refresh", and a change to the shared folders that another station
    // made: the menus, and an open scoreboard, are read again.
    void Refresh();
    // An item of "Show Scores Table".
    void ShowPileupScoreboard(const TPileupName &pileup);
    // "Show Score History" and "Practice History": a pileup picked there is started.
    void ShowScoreHistory();
    void ShowPracticeHistory();
    // Items of "Prepare Reports" and "View Reports".
    void PreparePileupReports(const TPileupName &pileup);
    void ViewPileupReports(const TPileupName &pileup);
    // "Review a Run" (the Review menu, and the scoreboard after a run): the
    // runs of the active pileup, the one named `runName` shown first.
    void ReviewRun(const QString &runName);
    // An item of "Clear Selected Pileup Logs".
    void OpenClearLogs(const TPileupName &pileup);
    // "Define a New Pileup", "Generate a Practice Pileup" and "Import a Pileup".
    void DefineNewPileup();
    void GeneratePracticePileup();
    void ImportPileup();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, each with its own name as its object name: tests find them by it.
    QPlainTextEdit *moGettingStarted;
    QLabel *pnLogInstruct;
    TLinkLabel *lblShow;
    TLinkLabel *lblSwitch;
    QPlainTextEdit *moInstruct;
    QLineEdit *ebPlayerCall;
    QLineEdit *ebLoggedCall;
    QLabel *pnBottomInstruct;
    TElidedLabel *sbarPanel0;
    TElidedLabel *sbarPanel1;
    QTimer *tmRemainTime;

    QWidget *buildCentralArea();
    void buildMenus();
    QMenu *addPileupMenu(QMenu *parent, const QString &caption, TPileupMenu menu);
    void applyWaitingMenu(TPileupMenu menu);
    void onPileupItem(TPileupMenu menu, const TMenuItem &item);
    // `rebuild` builds the board again while it is open (Refresh).
    void showBoard(const TScoreboard &board, std::function<bool(TScoreboard *)> rebuild, bool afterRun = false);
    QStringList watchedFolders() const;
    void afterFirstShow();
    void centreOnScreen();
    void setWindowHeight(int height);
    TfmScoreHistory *scoreHistoryWindow();
    TfmClearLogs *clearLogsDialog();
    TfmExport *exportDialog();
    TfmAbout *aboutDialog();
    TfmDefinePileup *definePileupDialog();
    TfmGeneratePileup *generatePileupDialog();
    TfmImport *importDialog();
    TfmPrepareReport *prepareReportWindow();
    TfmMorseRace *morseRaceWindow();
    TfmReviewSegments *reviewSegmentsWindow();

    IMessageBoxes &m_messages;
    const IClock &m_clock;
    IAudioPlayer &m_audio;
    IAudioPlayer &m_listeningAudio;
    IDocumentOpener &m_opener;
    TMainController m_controller;
    TfmOptions *m_options = nullptr;
    TfmRevisePaperLog *m_paperLog = nullptr;
    TfmScoresTable *m_scoresTable = nullptr;
    TfmScoreHistory *m_scoreHistory = nullptr;
    TfmPracticeHistory *m_practiceHistory = nullptr;
    TfmClearLogs *m_clearLogs = nullptr;
    TfmExport *m_export = nullptr;
    TfmAbout *m_about = nullptr;
    TfmDefinePileup *m_definePileup = nullptr;
    TfmGeneratePileup *m_generatePileup = nullptr;
    TfmImport *m_import = nullptr;
    TfmPrepareReport *m_prepareReport = nullptr;
    TfmViewReports *m_viewReports = nullptr;
    TfmMorseRace *m_morseRace = nullptr;
    TfmReviewSegments *m_reviewSegments = nullptr;
    TfmReviewRun *m_reviewRun = nullptr;
    QMap<TPileupMenu, QMenu *> m_pileupMenus;
    QMap<TPileupMenu, QList<TMenuItem>> m_shownMenuItems; // what each submenu shows
    QMap<TPileupMenu, TMenuModel> m_waitingMenuModels; // what it shows once it has closed
    QMap<TMainMenuItem, QAction *> m_menuItems;
    QMenu *m_styleMenu = nullptr;
    int m_fullHeight = 0;
    int m_instructHeight = 0;
    bool m_afterShowPending = false;
    // Builds the open scoreboard again; empty while none is open.
    std::function<bool(TScoreboard *)> m_openBoard;
    QStringList m_openBoardFolders;
    std::unique_ptr<TSharedFolderWatch> m_watch;
};

// "Quorvex by Tavrik [Built:yyyy-mm-dd hh:nn]" from the executable's time.
QString MainWindowTitle(const QString &executablePath);
