#include "main_window.h"

#include "app/shared_folder_watch.h"
#include "app/ui/styles.h"
#include "common/date_time.h"
#include "common/ui/elided_label.h"
#include "common/ui/link_label.h"
#include "common/ui/window_placement.h"
#include "common/document_opener.h"
#include "common/message_boxes.h"
#include "run/ui/options_dialog.h"
#include "run/ui/paper_log_window.h"
#include "app/ui/about_dialog.h"
#include "library/ui/clear_logs_dialog.h"
#include "library/ui/export_dialog.h"
#include "library/ui/define_pileup_dialog.h"
#include "library/ui/generate_pileup_dialog.h"
#include "library/ui/import_dialog.h"
#include "reports/ui/prepare_report_window.h"
#include "reports/ui/view_reports_window.h"
#include "review/ui/morse_race_window.h"
#include "review/ui/run_review_window.h"
#include "review/ui/segment_review_window.h"
#include "scoring/ui/practice_history_window.h"
#include "scoring/ui/score_history_window.h"
#include "scoring/ui/scores_table_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QStringList kGettingStarted = {
    QStringLiteral("1. Use File | Start an Existing Pileup to choose the pileup you want to practice with "),
    QStringLiteral("2. Type in your call sign or other identifier in the Player's Call Sign window and press the Enter key."),
    QStringLiteral("3. A small dialog will open up where you can elect to skip the introduction and to log on paper"),
    QStringLiteral("4. If you are logging on paper and practicing with a group be sure to write your call sign at the top of your log"),
    QStringLiteral("5. After closing the dialog the cursor will move to the Call Sign Being Logged window and the audio will start"),
    QStringLiteral("6. After a CQTEST the call signs to copy will begin"),
};

const QString kStatusHint = QStringLiteral("Use File->Start an Existing Pileup");
const QString NoEntriesCaption = QStringLiteral("(none yet)");

// Menu texts are shown exactly as given: an "&" is a character, not a mnemonic.
QString menuText(const QString &caption)
{
    QString text = caption;
    return text.replace(u'&', QStringLiteral("&&"));
}

QLabel *panelTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Raised);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(3);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLineEdit *entryField(const QString &name, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setEnabled(false);
    QFont font = edit->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    font.setBold(true);
    edit->setFont(font);
    edit->setMinimumHeight(edit->sizeHint().height() + 4);
    return edit;
}

} // namespace

QString MainWindowTitle(const QString &executablePath)
{
    QDateTime built = QFileInfo(executablePath).lastModified();
    if (!built.isValid())
        built = fromDayNumber(0);
    return QStringLiteral("Quorvex by Tavrik [Built:") + built.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + u']';
}

TfmMain::TfmMain(IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio, IAudioPlayer &listeningAudio,
                 IDocumentOpener &opener, QWidget *parent)
    : QMainWindow(parent),
      m_messages(messages),
      m_clock(clock),
      m_audio(audio),
      m_listeningAudio(listeningAudio),
      m_opener(opener),
      m_controller(*this, messages, clock, audio)
{
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(MainWindowTitle(QCoreApplication::applicationFilePath()));
    setCentralWidget(buildCentralArea());

    sbarPanel0 = new TElidedLabel(QStringLiteral("Pileup: NONE started"), this);
    sbarPanel0->setObjectName(QStringLiteral("sbarPanel0"));
    sbarPanel1 = new TElidedLabel(QStringLiteral("Logging to "), this);
    sbarPanel1->setObjectName(QStringLiteral("sbarPanel1"));
    // Wide enough for its first text at any font.
    const QFontMetrics panelFont = sbarPanel0->fontMetrics();
    sbarPanel0->setFixedWidth(
        std::max(200, panelFont.horizontalAdvance(sbarPanel0->fullText()) + 2 * panelFont.averageCharWidth()));
    sbarPanel1->setMinimumWidth(425);
    statusBar()->addWidget(sbarPanel0);
    statusBar()->addWidget(sbarPanel1, 1);
    statusBar()->setSizeGripEnabled(false);
    setStatusHintShown(true);

    tmRemainTime = new QTimer(this);

    tmRemainTime->setObjectName(QStringLiteral("tmRemainTime"));
    tmRemainTime->setInterval(1000);
    connect(tmRemainTime, &QTimer::timeout, this, &TfmMain::tmRemainTimeTimer);

    chooseSaveFile = [](QWidget *parent, const QString &startFolder) {
        QFileDialog dialog(parent, QStringLiteral("Write to CSV"), startFolder);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    buildMenus();
}

TfmMain::~TfmMain() = default;

// The other windows are made when they are first opened, not with the main
// window: it shows sooner, and each keeps its fields from then on, as before.
template <typename T, typename Make>
T *madeOnce(T *&window, Make make)
{
    if (!window)
        window = make();
    return window;
}

TfmOptions *TfmMain::optionsDialog()
{
    return madeOnce(m_options, [this] { return new TfmOptions(this); });
}

TfmRevisePaperLog *TfmMain::paperLogWindow()
{
    return madeOnce(m_paperLog, [this] { return new TfmRevisePaperLog(m_messages, this); });
}

TfmScoresTable *TfmMain::scoresTable()
{
    return madeOnce(m_scoresTable, [this] {
        auto *table = new TfmScoresTable(
            m_messages,
            [this](const TPaperLogRevision &log) {
                return paperLogWindow()->run(log.logName, log.paperLogPath, log.computerLogPath);
            },
            this);
        table->setRunReviewer([this](const QString &runName) { ReviewRun(runName); });
        return table;
    });
}

TfmViewReports *TfmMain::viewReports()
{
    return madeOnce(m_viewReports, [this] { return new TfmViewReports(m_messages, this); });
}

TfmReviewRun *TfmMain::reviewRunWindow()
{
    return madeOnce(m_reviewRun, [this] { return new TfmReviewRun(m_audio, m_messages, this); });
}

TfmPracticeHistory *TfmMain::practiceHistoryWindow()
{
    return madeOnce(m_practiceHistory, [this] { return new TfmPracticeHistory(m_messages, m_clock, this); });
}

TfmScoreHistory *TfmMain::scoreHistoryWindow()
{
    return madeOnce(m_scoreHistory, [this] { return new TfmScoreHistory(m_messages, m_opener, this); });
}

TfmClearLogs *TfmMain::clearLogsDialog()
{
    return madeOnce(m_clearLogs, [this] { return new TfmClearLogs(m_messages, this); });
}

TfmExport *TfmMain::exportDialog()
{
    return madeOnce(m_export, [this] { return new TfmExport(m_messages, this); });
}

TfmAbout *TfmMain::aboutDialog()
{
    return madeOnce(m_about, [this] { return new TfmAbout(this); });
}

TfmDefinePileup *TfmMain::definePileupDialog()
{
    return madeOnce(m_definePileup, [this] { return new TfmDefinePileup(m_messages, m_listeningAudio, this); });
}

TfmGeneratePileup *TfmMain::generatePileupDialog()
{
    return madeOnce(m_generatePileup, [this] { return new TfmGeneratePileup(m_messages, this); });
}

TfmImport *TfmMain::importDialog()
{
    return madeOnce(m_import, [this] { return new TfmImport(m_messages, m_listeningAudio, this); });
}

TfmPrepareReport *TfmMain::prepareReportWindow()
{
    return madeOnce(m_prepareReport, [this] { return new TfmPrepareReport(m_messages, this); });
}

TfmMorseRace *TfmMain::morseRaceWindow()
{
    return madeOnce(m_morseRace, [this] { return new TfmMorseRace(m_audio, m_messages, this); });
}

TfmReviewSegments *TfmMain::reviewSegmentsWindow()
{
    return madeOnce(m_reviewSegments, [this] { return new TfmReviewSegments(m_audio, m_messages, this); });
}

QWidget *TfmMain::buildCentralArea()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->setSpacing(4);

    QLabel *gettingStarted = panelTitle(QStringLiteral("Getting Started"), central);
    gettingStarted->setObjectName(QStringLiteral("pnGettingStarted"));
    layout->addWidget(gettingStarted);
    moGettingStarted = new QPlainTextEdit(central);
    moGettingStarted->setObjectName(QStringLiteral("moGettingStarted"));
    moGettingStarted->setReadOnly(true);
    moGettingStarted->setFocusPolicy(Qt::NoFocus);
    // Six lines as written, each whole: at a larger font the window grows
    // to them rather than wrapping them out of the box.
    moGettingStarted->setLineWrapMode(QPlainTextEdit::NoWrap);
    moGettingStarted->setPlainText(kGettingStarted.join(u'\n'));
    const QFontMetrics lines = moGettingStarted->fontMetrics();
    int longest = 0;
    for (const QString &line : kGettingStarted)
        longest = std::max(longest, lines.horizontalAdvance(line));
    const int textMargins = 2 * (moGettingStarted->frameWidth() + int(moGettingStarted->document()->documentMargin()));
    // The slack is the cursor's room at the end of a line and the rounding of the text's width.
    moGettingStarted->setMinimumWidth(longest + textMargins + 2 * lines.averageCharWidth());
    moGettingStarted->setFixedHeight(lines.lineSpacing() * 6 + 12);
    layout->addWidget(moGettingStarted);

    auto *instructHeader = new QFrame(central);
    instructHeader->setFrameShape(QFrame::StyledPanel);
    auto *headerLayout = new QHBoxLayout(instructHeader);
    headerLayout->setContentsMargins(8, 2, 8, 2);
    pnLogInstruct = new QLabel(QStringLiteral("Instructions for Computer Logging"), instructHeader);
    pnLogInstruct->setObjectName(QStringLiteral("pnLogInstruct"));
    QFont bold = pnLogInstruct->font();
    bold.setBold(true);
    pnLogInstruct->setFont(bold);
    lblShow = new TLinkLabel(QStringLiteral("Hide"), QStringLiteral("lblShow"), instructHeader);
    lblSwitch = new TLinkLabel(QStringLiteral("Paper"), QStringLiteral("lblSwitch"), instructHeader);
    connect(lblShow, &TLinkLabel::activated, this,
            [this] { moInstruct->isHidden() ? ShowInstructions() : HideInstructions(); });
    connect(lblSwitch, &TLinkLabel::activated, this,
            [this] { lblSwitch->setText(m_controller.SwitchInstructions()); });
    headerLayout->addWidget(pnLogInstruct);
    headerLayout->addStretch();
    headerLayout->addWidget(lblShow);
    headerLayout->addSpacing(12);
    headerLayout->addWidget(lblSwitch);
    layout->addWidget(instructHeader);

    moInstruct = new QPlainTextEdit(central);
    moInstruct->setObjectName(QStringLiteral("moInstruct"));
    moInstruct->setReadOnly(true);
    moInstruct->setFocusPolicy(Qt::NoFocus);
    // Room for a few lines of the instructions at any font.
    moInstruct->setMinimumHeight(std::max(60, moInstruct->fontMetrics().lineSpacing() * 7 + 12));
    layout->addWidget(moInstruct, 1);

    auto *entry = new QFrame(central);
    entry->setObjectName(QStringLiteral("pnEntry"));
    entry->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(entry);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setHorizontalSpacing(12);
    ebPlayerCall = entryField(QStringLiteral("ebPlayerCall"), QStringLiteral("Your call sign"), entry);
    ebLoggedCall = entryField(QStringLiteral("ebLoggedCall"), QString(), entry);
    ebLoggedCall->installEventFilter(this);
    showLoggedCallPrompt(EnterCallsText);
    // The prompt goes with the first key typed, even if the player then
    // rubs the field out again.
    connect(ebLoggedCall, &QLineEdit::textEdited, this, [this] { ebLoggedCall->setPlaceholderText(QString()); });
    // Each field is named by its label, for screen readers too.
    auto *playerCallLabel = new QLabel(QStringLiteral("1. Player's Call Sign"), entry);
    playerCallLabel->setObjectName(QStringLiteral("lblPlayerCall"));
    playerCallLabel->setBuddy(ebPlayerCall);
    ebPlayerCall->setAccessibleName(QStringLiteral("Player's Call Sign"));
    auto *loggedCallLabel = new QLabel(QStringLiteral("2. Call Sign Being Logged"), entry);
    loggedCallLabel->setObjectName(QStringLiteral("lblLoggedCall"));
    loggedCallLabel->setBuddy(ebLoggedCall);
    ebLoggedCall->setAccessibleName(QStringLiteral("Call Sign Being Logged"));
    grid->addWidget(playerCallLabel, 0, 0);
    grid->addWidget(ebPlayerCall, 0, 1);
    grid->addWidget(loggedCallLabel, 1, 0);
    grid->addWidget(ebLoggedCall, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(entry);
    connect(ebPlayerCall, &QLineEdit::returnPressed, this, [this] { m_controller.SignIn(); });
    connect(ebLoggedCall, &QLineEdit::returnPressed, this,
            [this] { m_controller.run().LogTypedLine(ebLoggedCall->text().toUpper()); });

    pnBottomInstruct = panelTitle(QString(), central);
    pnBottomInstruct->setObjectName(QStringLiteral("pnBottomInstruct"));
    pnBottomInstruct->setMinimumHeight(std::max(30, pnBottomInstruct->sizeHint().height()));
    layout->addWidget(pnBottomInstruct);
    return central;
}

QMenu *TfmMain::addPileupMenu(QMenu *parent, const QString &caption, TPileupMenu menu)
{
    QMenu *submenu = parent->addMenu(menuText(caption));
    m_pileupMenus.insert(menu, submenu);
    connect(submenu, &QMenu::aboutToHide, this, [this, menu] { applyWaitingMenu(menu); });
    return submenu;
}

void TfmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    m_menuItems.insert(TMainMenuItem::StartExistingPileup,
                       addPileupMenu(file, QStringLiteral("Start an Existing Pileup"), TPileupMenu::StartPileup)->menuAction());
    m_menuItems.insert(TMainMenuItem::StartRandomPileup,
                       file->addAction(QStringLiteral("Start a Random Existing Pileup"), this,
                                       [this] { m_controller.StartRandomPileup(); }));
    file->addAction(QStringLiteral("Start an Infrequently Used Pileup"), this,
                    [this] { m_controller.StartInfrequentlyUsedPileup(); });
    file->addSeparator();
    addPileupMenu(file, QStringLiteral("Clear Selected Pileup Logs"), TPileupMenu::ClearLogs);
    file->addSeparator();
    file->addAction(QStringLiteral("Export the Current Pileup"), this, [this] {
        exportDialog()->ExportCurrentPileup(m_controller.store(), m_controller.activePileup().name,
                                      m_controller.pileupNames());
    });
    file->addAction(QStringLiteral("Import a Pileup"), this, &TfmMain::ImportPileup);
    m_menuItems.insert(TMainMenuItem::DefineNewPileup,
                       file->addAction(QStringLiteral("Define a New Pileup"), this, &TfmMain::DefineNewPileup));
    m_menuItems.insert(TMainMenuItem::GeneratePileup,
                       file->addAction(menuText(GenerateTexts::MenuItem), this, &TfmMain::GeneratePracticePileup));
    file->addSeparator();
    QAction *refresh = file->addAction(QStringLiteral("Refresh"), this, &TfmMain::Refresh);
    refresh->setShortcut(QKeySequence::Refresh);
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, &QWidget::close);

    QMenu *display = menuBar()->addMenu(QStringLiteral("Display"));
    display->addAction(QStringLiteral("Default Appearance"), this,
                       [this] { m_controller.ChooseStyle(DefaultStyleName); });
    m_styleMenu = display->addMenu(QStringLiteral("Modify Appearance"));
    for (const QString &style : StyleNames())
        m_styleMenu->addAction(menuText(style), this, [this, style] { m_controller.ChooseStyle(style); });
    display->addSeparator();
    display->addAction(QStringLiteral("Hide Instructions"), this, &TfmMain::HideInstructions);
    display->addAction(QStringLiteral("Show Instructions"), this, &TfmMain::ShowInstructions);
    display->addSeparator();
    display->addAction(QStringLiteral("Reset User Options"), this, [this] { m_controller.ResetUserOptions(); });

    QMenu *scores = menuBar()->addMenu(QStringLiteral("Scores"));
    m_menuItems.insert(TMainMenuItem::ShowScoresTable,
                       addPileupMenu(scores, QStringLiteral("Show Scores Table"), TPileupMenu::ScoresTable)->menuAction());
    scores->addSeparator();
    scores->addAction(QStringLiteral("Show Score History"), this, &TfmMain::ShowScoreHistory);

    QMenu *review = menuBar()->addMenu(QStringLiteral("Review"));
    addPileupMenu(review, QStringLiteral("Morse Race"), TPileupMenu::MorseRace);
    addPileupMenu(review, QStringLiteral("Review Segments"), TPileupMenu::ReviewSegments);
    review->addAction(QStringLiteral("Review a Run"), this, [this] { ReviewRun(m_controller.highlightName()); });
    review->addSeparator();
    addPileupMenu(review, QStringLiteral("Prepare Reports"), TPileupMenu::PrepareReports);
    addPileupMenu(review, QStringLiteral("View Reports"), TPileupMenu::ViewReports);
    review->addSeparator();
    review->addAction(QStringLiteral("Practice History"), this, &TfmMain::ShowPracticeHistory);

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Setup and Use Notes"), this,
                    [this] { m_opener.open(m_controller.folders().setupNotesFile); });
    help->addSeparator();
    addPileupMenu(help, QStringLiteral("Enter/Revise Paper Logs"), TPileupMenu::PaperLogs);
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Updates"), this,
                    [this] { m_opener.open(m_controller.folders().updatePageAddress); });
    help->addSeparator();
    help->addAction(QStringLiteral("About Larkmoor Dranvel Pileup"), this,
                    [this] { m_opener.open(m_controller.folders().clubPageAddress); });
    help->addSeparator();
    help->addAction(QStringLiteral("About Quorvex"), this, [this] { aboutDialog()->run(); });
}

void TfmMain::startUp(const QString &programFolder, const QString &dataFolder)
{
    m_controller.StartUp(programFolder, dataFolder);
    // The window's own size: the client area is 734 by 461 below the menu,
    // or what a larger font needs.
    setFixedSizeAtLeast(this, QSize(734, 461 + menuBar()->sizeHint().height()));
    m_fullHeight = height();
    // The panels get their sizes before the window is first shown, so the
    // box's height is its real one. Hiding the box frees its height and the
    // spacing above it: the window shrinks by that, and every other panel
    // keeps its size.
    layout()->activate();
    centralWidget()->layout()->activate();
    m_instructHeight = moInstruct->height() + centralWidget()->layout()->spacing();
    centreOnScreen();
    m_watch = std::make_unique<TSharedFolderWatch>([this] { return watchedFolders(); }, [this] { Refresh(); });
    m_afterShowPending = true;
    QTimer::singleShot(AfterShowAtTheLatest, this, [this] { afterFirstShow(); });
}

// What waits until the window is on the screen, so that a pileup of many runs
// does not keep it from showing: tidying the pileups' folders, and the watch,
// whose first look lists every shared folder (and then has the window read
// its data again, so that nothing done elsewhere meanwhile is missed). A
// window not painted by then (started minimised) does it all the same.
void TfmMain::afterFirstShow()
{
    if (!m_afterShowPending)
        return;
    m_afterShowPending = false;
    m_controller.RemovePileupTemporaries();
    m_watch->start();
}

QStringList TfmMain::watchedFolders() const
{
    return m_controller.SharedFolders() + m_openBoardFolders;
}

void TfmMain::Refresh()
{
    m_controller.Refresh();
    TScoreboard board;
    if (m_openBoard && m_scoresTable && m_scoresTable->isVisible() && m_openBoard(&board))
        m_scoresTable->showBoard(board);
}

void TfmMain::onPileupItem(TPileupMenu menu, const TMenuItem &item)
{
    // The menus list only names the store can use; the check makes the name
    // the windows below take.
    const std::optional<TPileupName> pileup = TPileupName::fromText(item.caption);
    const bool byName = menu != TPileupMenu::StartPileup && menu != TPileupMenu::PaperLogs;
    if (byName && !pileup)
        return;
    switch (menu) {
    case TPileupMenu::StartPileup:
        m_controller.StartPileupFromMenu(m_controller.IndexOfListMenuItem(menu, item));
        break;
    case TPileupMenu::PaperLogs:
        m_controller.OpenPaperLog(m_controller.IndexOfListMenuItem(menu, item));
        break;
    case TPileupMenu::ScoresTable:
        ShowPileupScoreboard(*pileup);
        break;
    case TPileupMenu::MorseRace:
        morseRaceWindow()->run(m_controller.store(), m_controller.folders().morseRaceRestartFile, *pileup);
        break;
    case TPileupMenu::ReviewSegments:
        reviewSegmentsWindow()->run(m_controller.store(), *pileup);
        break;
    case TPileupMenu::PrepareReports:
        PreparePileupReports(*pileup);
        break;
    case TPileupMenu::ViewReports:
        ViewPileupReports(*pileup);
        break;
    case TPileupMenu::ClearLogs:
        OpenClearLogs(*pileup);
        break;
    }
}

void TfmMain::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

void TfmMain::setWindowHeight(int height)
{
    setFixedSize(width(), height);
    centreOnScreen();
}

void TfmMain::HideInstructions()
{
    if (!moInstruct->isVisible() && moInstruct->isHidden())
        return;
    moInstruct->hide();
    lblShow->setText(QStringLiteral("Show"));
    setWindowHeight(m_fullHeight - m_instructHeight);
}

void TfmMain::ShowInstructions()
{
    if (!moInstruct->isHidden())
        return;
    moInstruct->show();
    lblShow->setText(QStringLiteral("Hide"));
    setWindowHeight(m_fullHeight);
}

// The tick returns before the end of a run shows anything: the questions about
// its files and the board open only once the run has been wound up, so the
// one window that opens from inside the tick is the focus message.
void TfmMain::tmRemainTimeTimer()
{
    if (const std::optional<TRunEnd> ended = m_controller.Tick())
        m_controller.FinishRun(*ended);
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    m_controller.Close();
    event->accept();
}

bool TfmMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_controller.Activate();
    if (event->type() == QEvent::Paint && m_afterShowPending)
        QTimer::singleShot(0, this, [this] { afterFirstShow(); });
    return QMainWindow::event(event);
}

bool TfmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ebLoggedCall && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_W && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            ebLoggedCall->clear();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::setPlayerCallEnabled(bool enabled)
{
    ebPlayerCall->setEnabled(enabled);
}

void TfmMain::setPlayerCallText(const QString &text)
{
    ebPlayerCall->setText(text);
}

QString TfmMain::playerCallText() const
{
    return ebPlayerCall->text();
}

// A field given the focus has its text selected, so typing replaces what
// it showed.
void TfmMain::focusPlayerCall()
{
    ebPlayerCall->setFocus(Qt::OtherFocusReason);
    ebPlayerCall->selectAll();
}

void TfmMain::setLoggedCallEnabled(bool enabled)
{
    ebLoggedCall->setEnabled(enabled);
}

void TfmMain::setLoggedCallText(const QString &text)
{
    ebLoggedCall->setPlaceholderText(QString());
    ebLoggedCall->setText(text);
}

// The prompt is the field's placeholder, not its text: however the player
// reaches the field (the focus coming back from a dialog, a click, a key)
// the first key typed starts the call, and the prompt can never be logged.
void TfmMain::showLoggedCallPrompt(const QString &prompt)
{
    ebLoggedCall->clear();
    ebLoggedCall->setPlaceholderText(prompt);
}

bool TfmMain::loggedCallShowsPrompt() const
{
    return ebLoggedCall->text().isEmpty() && !ebLoggedCall->placeholderText().isEmpty();
}

// The run gives the field the focus every second at the start of the calls,
// while the player may be typing a call: the text is left as it is (the
// prompt is no text), and a window that is already active is not activated
// again, since on X11 that takes the focus away until the window manager
// answers, and the run would then ask the player to focus the field.
void TfmMain::focusLoggedCall()
{
    if (!isActiveWindow())
        activateWindow();
    if (!ebLoggedCall->hasFocus())
        ebLoggedCall->setFocus(Qt::OtherFocusReason);
}

bool TfmMain::loggedCallHasFocus() const
{
    return ebLoggedCall->hasFocus() || QApplication::focusWidget() == ebLoggedCall;
}

void TfmMain::showPrompt(const QString &prompt)
{
    pnBottomInstruct->setText(prompt);
}

void TfmMain::setStatusText(int panel, const QString &text)
{
    (panel == 0 ? sbarPanel0 : sbarPanel1)->setFullText(text);
}

void TfmMain::setStatusHintShown(bool shown)
{
    // The panels show their own tool tip only when their text is shortened;
    // otherwise the bar's hint shows.
    statusBar()->setToolTip(shown ? kStatusHint : QString());
}

void TfmMain::setLogInstructCaption(const QString &caption)
{
    pnLogInstruct->setText(caption);
}

void TfmMain::setInstructionText(const QStringList &lines)
{
    moInstruct->setPlainText(lines.join(u'\n'));
}

void TfmMain::setMenuItemEnabled(TMainMenuItem item, bool enabled)
{
    if (QAction *action = m_menuItems.value(item))
        action->setEnabled(enabled);
}

void TfmMain::setPileupMenu(TPileupMenu menu, const TMenuModel &model)
{
    QMenu *submenu = m_pileupMenus.value(menu);
    if (!submenu)
        return;
    // A menu open before the player is left as it is, with the entry the
    // player is on; it takes the new entries once it has closed. Other
    // stations' runs bring new models often, mostly equal to the old.
    if (submenu->isVisible()) {
        m_waitingMenuModels.insert(menu, model);
        return;
    }
    m_waitingMenuModels.remove(menu);
    // The parent item is also enabled and disabled elsewhere (during a run):
    // the model's word on it always counts.
    if (model.parentEnabled)
        submenu->menuAction()->setEnabled(*model.parentEnabled);
    if (const auto shown = m_shownMenuItems.constFind(menu); shown != m_shownMenuItems.cend() && *shown == model.items)
        return;
    m_shownMenuItems.insert(menu, model.items);
    submenu->clear();
    for (const TMenuItem &item : model.items) {
        if (item.isSeparator) {
            submenu->addSeparator();
            continue;
        }
        QAction *action = submenu->addAction(menuText(item.caption));
        action->setEnabled(item.enabled);
        connect(action, &QAction::triggered, this, [this, menu, item] { onPileupItem(menu, item); });
    }
    // A menu that pops up with no entries gets a window of no size, which
    // X11 refuses; that submenu would then never open again. An empty
    // submenu says so instead.
    if (submenu->actions().isEmpty())
        submenu->addAction(NoEntriesCaption)->setEnabled(false);
}

// The entries that waited while a menu was open. After the entry chosen (if
// any) has done its work: the menu closes before its entry is triggered.
void TfmMain::applyWaitingMenu(TPileupMenu menu)
{
    QTimer::singleShot(0, this, [this, menu] {
        if (const auto waiting = m_waitingMenuModels.constFind(menu); waiting != m_waitingMenuModels.cend())
            setPileupMenu(menu, TMenuModel(*waiting));
    });
}

void TfmMain::setRunTimerActive(bool active)
{
    if (active)
        tmRemainTime->start();
    else
        tmRemainTime->stop();
}

bool TfmMain::askRunOptions(const QString &caption, TRunOptions &options, bool preset)
{
    if (preset)
        optionsDialog()->setOptions(options);
    const bool accepted = optionsDialog()->run(caption);
    options = optionsDialog()->options();
    return accepted;
}

bool TfmMain::editPaperLog(const QString &logName, const QString &paperLogPath, const QString &computerLogPath)
{
    return paperLogWindow()->run(logName, paperLogPath, computerLogPath);
}

bool TfmMain::applyStyle(const QString &style)
{
    return ApplyStyle(style);
}

void TfmMain::showActiveScoreboard(const QString &)
{
    TScoreboard board;
    if (m_controller.BuildActiveScoreboard(&board))
        showBoard(board, [this](TScoreboard *again) { return m_controller.BuildActiveScoreboard(again); }, true);
}

void TfmMain::ShowPileupScoreboard(const TPileupName &pileup)
{
    TScoreboard board;
    if (m_controller.BuildPileupBoard(pileup, &board))
        showBoard(board, [this, pileup](TScoreboard *again) { return m_controller.BuildPileupBoard(pileup, again); });
}

void TfmMain::ShowScoreHistory()
{
    if (const std::optional<QString> pileup = scoreHistoryWindow()->run(m_controller.folders().scoreHistoryFile))
        m_controller.StartPileupChecked(*pileup);
}

void TfmMain::ReviewRun(const QString &runName)
{
    if (const std::optional<TPileupName> pileup = m_controller.PileupToReview())
        reviewRunWindow()->run(m_controller.store(), *pileup, runName, m_controller.ReportsFolderToOffer());
}

void TfmMain::ShowPracticeHistory()
{
    practiceHistoryWindow()->setChartFolder(m_controller.ReportsFolderToOffer());
    TNameList availablePileups = m_controller.availablePileups();
    const std::optional<QString> pileup =
        practiceHistoryWindow()->run(m_controller.store(), m_controller.folders().scoreHistoryFile, availablePileups);
    // The figures re-read the available pileups: the start menu follows them.
    m_controller.RereadAvailablePileups();
    if (pileup)
        m_controller.StartPileupChecked(*pileup);
}

void TfmMain::PreparePileupReports(const TPileupName &pileup)
{
    if (prepareReportWindow()->run(m_controller.store(), m_controller.folders().scoreHistoryFile, pileup))
        ViewPileupReports(pileup);
}

void TfmMain::ViewPileupReports(const TPileupName &pileup)
{
    const TAppFolders &folders = m_controller.folders();
    viewReports()->run(m_controller.store(), folders.scoreHistoryFile, pileup, m_controller.settings().savedReportsFolder,
                       folders.defaultReportsFolder);
    m_controller.RememberReportsFolder(viewReports()->saveFolder());
}

void TfmMain::OpenClearLogs(const TPileupName &pileup)
{
    clearLogsDialog()->run(m_controller.store(), m_controller.folders().scoreHistoryFile, pileup);
    m_controller.LogsCleared();
}

void TfmMain::DefineNewPileup()
{
    if (!m_controller.ConfirmRunningAsAdmin())
        return;
    const TNameList taken = m_controller.TakenNames();
    const auto definition = definePileupDialog()->run(taken, m_controller.folders().dataFolder);
    if (definition)
        m_controller.DefineNewPileup(*definition, taken);
}

void TfmMain::GeneratePracticePileup()
{
    if (!m_controller.ConfirmRunningAsAdmin())
        return;
    const TAppFolders &folders = m_controller.folders();
    const auto outcome = generatePileupDialog()->run(m_controller.TakenNames(), m_controller.store(),
                                               folders.scoreHistoryFile, folders.scoreHistoryBackupFile,
                                               folders.dataFolder);
    if (outcome)
        m_controller.PileupGenerated(*outcome);
}

void TfmMain::ImportPileup()
{
    if (!m_controller.ConfirmRunningAsAdmin())
        return;
    const TNameList taken = m_controller.TakenNames();
    if (const auto import = importDialog()->run(taken))
        m_controller.ImportNewPileup(*import, taken);
}

void TfmMain::showBoard(const TScoreboard &board, std::function<bool(TScoreboard *)> rebuild, bool afterRun)
{
    // Runs that end at other stations while the board is open join it.
    m_openBoard = std::move(rebuild);
    m_openBoardFolders = {board.logsFolder, board.paperLogsFolder};
    // The pileups' Logs folders are watched already; only a folder new to
    // the watch (paper logs of a pileup not loaded) is taken up here.
    if (m_watch)
        m_watch->takeUpNewFolders();
    const bool wantsCsv = scoresTable()->run(board, m_controller.highlightName(), afterRun);
    m_openBoard = nullptr;
    m_openBoardFolders.clear();
    if (!wantsCsv)
        return;
    const QString file = chooseSaveFile(this, m_controller.ScoresFolderToOffer());
    if (!file.isEmpty())
        m_controller.SaveScoreboardCsv(file, m_scoresTable->board().rows);
}
