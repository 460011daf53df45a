/*
 * Shows the review of one run of a pileup: a run list with counts, three tabs, and buttons to save
 * the review as CSV and the chart as PNG. run lists the pileup's runs and picks the preferred one.
 * Changing cbRun loads that run's review and chart, and showReview fills each tab from m_review.
 * On the calls tab, selecting a missed call fills cbSending with its sendings. Play plays the
 * chosen sending through m_playback while tmPlay ticks it until it ends. Playback is stopped on
 * every run change and every close.
 */
#include "run_review_window.h"

#include "common/message_boxes.h"
#include "common/result.h"
#include "common/ui/chart_panel.h"
#include "common/ui/chart_window.h"
#include "common/ui/window_placement.h"
#include "review/calls_over_time.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

namespace Texts {
const QString Caption = QStringLiteral("Review of a Run: ");
const QString RunLabel = QStringLiteral("Run:");
const QString Right = QStringLiteral("Copied right");
const QString Missed = QStringLiteral("Missed");
const QString Wrong = QStringLiteral("Not in the pileup");
const QString Play = QStringLiteral("Play");
const QString Stop = QStringLiteral("Stop");
const QString SaveCsv = QStringLiteral("Save Review as CSV");
const QString SaveChart = QStringLiteral("Save Chart as PNG");
const QString Close = QStringLiteral("Close");
const QString Calls = QStringLiteral("Calls");
const QString Characters = QStringLiteral("Characters");
const QString Chart = QStringLiteral("Calls over Time");
const QString Confusions = QStringLiteral("Commonest confusions");
const QString NoConfusions = QStringLiteral("None");
// Shown in the likely-call column when a logged call has no likely match.
const QString NoneNear = QStringLiteral("(none near)");
} // namespace Texts

// Tables are read-only and select one whole row. Row height follows the font's height plus 6
// pixels, and the last column takes any spare width.
QTableWidget *table(const QString &name, const QStringList &titles, QWidget *parent)
{
    auto *view = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    view->setObjectName(name);
    view->setHorizontalHeaderLabels(titles);
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setShowGrid(true);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

// Number cells are right-aligned; all other text keeps the default alignment.
QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Each count is the size of its list in the review, so an empty review shows three zeros.
QString countsText(const TRunReview &review)
{
    return QStringLiteral("Copied right: %1     Missed: %2     Not in the pileup: %3")
        .arg(review.right.size())
        .arg(review.missed.size())
        .arg(review.wrong.size());
}

// A sending shows as its start and end in key seconds, joined by "to".
QString sendingText(const TAnswerKeyLine &sending)
{
    return KeySecondsText(sending.second) + QStringLiteral(" to ") + KeySecondsText(sending.endSecond);
}

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// A title bar with close and maximise buttons. Close calls reject, which ends in done and so stops
// playback.
TfmReviewRun::TfmReviewRun(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_playback(&audio)
{
    setObjectName(QStringLiteral("fmReviewRun"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);

    cbRun = new QComboBox(this);
    cbRun->setObjectName(QStringLiteral("cbRun"));
    cbRun->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(cbRun, &QComboBox::currentIndexChanged, this, &TfmReviewRun::cbRunChange);
    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    QFont bold = lblCounts->font();
    bold.setBold(true);
    lblCounts->setFont(bold);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(buildCallsTab(), Texts::Calls);
    m_tabs->addTab(buildCharactersTab(), Texts::Characters);
    m_tabs->addTab(buildChartTab(), Texts::Chart);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is: the
    // pages' own keys do not reach the run list above them.
    connect(new QShortcut(QKeySequence::NextChild, this), &QShortcut::activated, this, [this] { turnPage(1); });
    connect(new QShortcut(QKeySequence::PreviousChild, this), &QShortcut::activated, this, [this] { turnPage(-1); });

    lblSaved = new QLabel(this);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    // Lets the saved path or error text be selected and copied.
    lblSaved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bnSaveCsv = button(Texts::SaveCsv, QStringLiteral("bnSaveCsv"), this);
    bnClose = button(Texts::Close, QStringLiteral("bnClose"), this);
    connect(bnSaveCsv, &QPushButton::clicked, this, &TfmReviewRun::bnSaveCsvClick);
    connect(bnClose, &QPushButton::clicked, this, &QDialog::reject);

    // The timer only advances the playback; bnPlayClick starts it and tmPlayTimer stops it when a
    // tick reports the end.
    tmPlay = new QTimer(this);
    tmPlay->setObjectName(QStringLiteral("tmPlay"));
    tmPlay->setInterval(TClipPlayback::TickMs);
    connect(tmPlay, &QTimer::timeout, this, &TfmReviewRun::tmPlayTimer);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(Texts::RunLabel, this));
    top->addWidget(cbRun);
    top->addSpacing(16);
    top->addWidget(lblCounts, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblSaved, 1);
    bottom->addWidget(bnSaveCsv);
    bottom->addWidget(bnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);
    // The starting size; the layouts fit the controls to it.
    resize(1000, 640);
}

// The three group boxes share the page's width in the ratio 2:4:5.
QWidget *TfmReviewRun::buildCallsTab()
{
    auto *page = new QWidget(this);

    gbRight = new QGroupBox(Texts::Right, page);
    gbRight->setObjectName(QStringLiteral("gbRight"));
    lvRight = new QListWidget(gbRight);
    lvRight->setObjectName(QStringLiteral("lvRight"));
    auto *rightLayout = new QVBoxLayout(gbRight);
    rightLayout->addWidget(lvRight);

    gbMissed = new QGroupBox(Texts::Missed, page);
    gbMissed->setObjectName(QStringLiteral("gbMissed"));
    lvMissed = table(QStringLiteral("lvMissed"), {QStringLiteral("Call"), QStringLiteral("Sent at (seconds)")}, gbMissed);
    connect(lvMissed, &QTableWidget::itemSelectionChanged, this, &TfmReviewRun::lvMissedSelect);
    // A double click first selects the row, which refills the sendings, then plays that call's
    // first sending. The slot takes none of the signal's arguments.
    connect(lvMissed, &QTableWidget::cellDoubleClicked, this, &TfmReviewRun::bnPlayClick);
    cbSending = new QComboBox(gbMissed);
    cbSending->setObjectName(QStringLiteral("cbSending"));
    cbSending->setToolTip(QStringLiteral("The sending of the chosen call that Play plays, a second before to a "
                                         "second after it"));
    bnPlay = button(Texts::Play, QStringLiteral("bnPlay"), gbMissed);
    bnStopPlay = button(Texts::Stop, QStringLiteral("bnStopPlay"), gbMissed);
    connect(bnPlay, &QPushButton::clicked, this, &TfmReviewRun::bnPlayClick);
    connect(bnStopPlay, &QPushButton::clicked, this, &TfmReviewRun::bnStopPlayClick);
    lblPlaying = new QLabel(gbMissed);
    lblPlaying->setObjectName(QStringLiteral("lblPlaying"));
    lblKeyNote = new QLabel(gbMissed);
    lblKeyNote->setObjectName(QStringLiteral("lblKeyNote"));
    lblKeyNote->setWordWrap(true);
    auto *play = new QHBoxLayout;
    play->addWidget(cbSending, 1);
    play->addWidget(bnPlay);
    play->addWidget(bnStopPlay);
    auto *missedLayout = new QVBoxLayout(gbMissed);
    missedLayout->addWidget(lvMissed, 1);
    missedLayout->addLayout(play);
    missedLayout->addWidget(lblPlaying);
    missedLayout->addWidget(lblKeyNote);

    gbWrong = new QGroupBox(Texts::Wrong, page);
    gbWrong->setObjectName(QStringLiteral("gbWrong"));
    lvWrong = table(QStringLiteral("lvWrong"),
                    {QStringLiteral("Logged"), QStringLiteral("Likely call"), QStringLiteral("Marks"),
                     QStringLiteral("Edits")},
                    gbWrong);
    // The marks take what room there is; the edit counts stay narrow.
    lvWrong->horizontalHeader()->setStretchLastSection(false);
    // Only the marks column stretches. Columns 0, 1 and 3 are sized to their contents in
    // fillWrong.
    lvWrong->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lblMarks = new QLabel(MarksLegend(), gbWrong);
    lblMarks->setObjectName(QStringLiteral("lblMarks"));
    lblMarks->setWordWrap(true);
    auto *wrongLayout = new QVBoxLayout(gbWrong);
    wrongLayout->addWidget(lvWrong, 1);
    wrongLayout->addWidget(lblMarks);

    auto *layout = new QHBoxLayout(page);
    layout->addWidget(gbRight, 2);
    layout->addWidget(gbMissed, 4);
    layout->addWidget(gbWrong, 5);
    return page;
}

QWidget *TfmReviewRun::buildCharactersTab()
{
    auto *page = new QWidget(this);
    lvCharacters = table(QStringLiteral("lvCharacters"),
                         {QStringLiteral("Character"), QStringLiteral("Sent"), QStringLiteral("Right"),
                          QStringLiteral("Missed"), QStringLiteral("Mistaken"), QStringLiteral("Right %")},
                         page);
    auto *confusions = new QGroupBox(Texts::Confusions, page);
    lvConfusions = new QListWidget(confusions);
    lvConfusions->setObjectName(QStringLiteral("lvConfusions"));
    auto *confusionsLayout = new QVBoxLayout(confusions);
    confusionsLayout->addWidget(lvConfusions);
    // Every column in view: the numbers share the width.
    lvCharacters->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(lvCharacters, 2);
    layout->addWidget(confusions, 1);
    return page;
}

QWidget *TfmReviewRun::buildChartTab()
{
    auto *page = new QWidget(this);
    chCalls = new TChartPanel(QStringLiteral("chCalls"), page);
    bnSaveChart = button(Texts::SaveChart, QStringLiteral("bnSaveChart"), page);
    connect(bnSaveChart, &QPushButton::clicked, this, &TfmReviewRun::bnSaveChartClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnSaveChart);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(chCalls, 1);
    layout->addLayout(buttons);
    return page;
}

// Adding count before the modulo keeps the result non-negative. With three pages and page 0
// current, a step of -1 gives (0 - 1 + 3) % 3 = 2, the last page.
void TfmReviewRun::turnPage(int step)
{
    const int count = m_tabs->count();
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
}

void TfmReviewRun::run(const TPileupStore &store, const TPileupName &pileup, const QString &lastRunName,
                       const QString &saveFolder)
{
    // Kept for cbRunChange, which loads each chosen run from them.
    m_store = store;
    m_pileup = pileup;
    m_saveFolder = saveFolder;
    // If listing the runs fails, or there are no runs, a message is shown and the window never
    // opens.
    if (!ShowIfProblem(m_messages, ListReviewRuns(store, pileup, &m_runs)))
        return;
    if (m_runs.isEmpty()) {
        m_messages.showInformation(RunReviewTexts::NoRuns);
        return;
    }
    setWindowTitle(Texts::Caption + pileup.text());
    lblSaved->clear();
    m_tabs->setCurrentIndex(0);
    {
        const QSignalBlocker blocker(cbRun);
        cbRun->clear();
        for (const TReviewRun &run : std::as_const(m_runs))
            cbRun->addItem(run.label());
        // Leaving the index at -1 makes the next setCurrentIndex a real change, so cbRunChange
        // always loads the preferred run. Without it, the first addItem would set index 0 while
        // signals are blocked, and choosing run 0 would then load nothing.
        cbRun->setCurrentIndex(-1);
    }
    cbRun->setCurrentIndex(PreferredReviewRun(m_runs, lastRunName));
    centreOnScreen(this);
    exec();
}

void TfmReviewRun::cbRunChange(int index)
{
    // Playback stops before the audio file can change under it.
    bnStopPlayClick();
    lblSaved->clear();
    m_review = TRunReview();
    TChartData chart;
    // The guard also covers index -1, which leaves the review empty and the chart blank. If either
    // load fails, the review is cleared and the error shown.
    if (m_pileup && index >= 0 && index < m_runs.size()) {
        const TReviewRun &run = m_runs.at(index);
        QString error;
        if (!LoadRunReview(m_store, *m_pileup, run, &m_review, &error)
            || !LoadCallsOverTime(m_store, *m_pileup, run, &chart, &error)) {
            m_review = TRunReview();
            m_messages.showError(error);
        }
    }
    // Set on every change, so a run without audio or without a review leaves no previous file
    // behind.
    m_playback.setAudioFile(m_review.audioFile);
    chCalls->setChart(chart);
    showReview();
}

void TfmReviewRun::showReview()
{
    lblCounts->setText(countsText(m_review));
    lvRight->clear();
    lvRight->addItems(m_review.right);
    fillMissed();
    fillWrong();
    fillCharacters();
    // Saving needs a run name, which also names the PNG file.
    bnSaveCsv->setEnabled(!m_review.runName.isEmpty());
    bnSaveChart->setEnabled(!m_review.runName.isEmpty());
}

void TfmReviewRun::fillMissed()
{
    lvMissed->clearContents();
    // The row count is set before any items are added; clearContents has already deleted the old
    // items.
    lvMissed->setRowCount(static_cast<int>(m_review.missed.size()));
    for (int row = 0; row < m_review.missed.size(); ++row) {
        const TMissedCall &missed = m_review.missed.at(row);
        lvMissed->setItem(row, 0, cell(missed.call));
        lvMissed->setItem(row, 1, cell(missed.sentAtText()));
    }
    lvMissed->resizeColumnToContents(0);
    // Without a key there are no times and nothing to play: the note says why.
    const bool key = m_review.hasAnswerKey;
    lvMissed->setColumnHidden(1, !key);
    for (QWidget *control : std::initializer_list<QWidget *>{cbSending, bnPlay, bnStopPlay, lblPlaying})
        control->setVisible(key);
    QString note = m_review.answerKeyNote;
    if (key && m_review.audioFile.isEmpty())
        note = note.isEmpty() ? RunReviewTexts::NoAudio : note + u' ' + RunReviewTexts::NoAudio;
    lblKeyNote->setText(note);
    lblKeyNote->setVisible(!note.isEmpty());
    if (lvMissed->rowCount() > 0)
        lvMissed->selectRow(0);
    // Called directly because selectRow may emit no selection change, for example when there are
    // no rows. The sendings and Play state must be refreshed either way.
    lvMissedSelect();
}

void TfmReviewRun::fillWrong()
{
    // Old spans are cleared first so the previous run's merged cells do not join the new rows.
    lvWrong->clearSpans();
    lvWrong->clearContents();
    int rows = 0;
    for (const TWrongCall &wrong : std::as_const(m_review.wrong))
        rows += static_cast<int>(std::max<qsizetype>(1, wrong.likely.size()));
    lvWrong->setRowCount(rows);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    int row = 0;
    for (const TWrongCall &wrong : std::as_const(m_review.wrong)) {
        const int span = static_cast<int>(std::max<qsizetype>(1, wrong.likely.size()));
        lvWrong->setItem(row, 0, cell(wrong.logged));
        // With three likely calls, the logged call fills rows r to r+2 as one tall cell, and the
        // next logged call starts at r+3.
        if (span > 1)
            lvWrong->setSpan(row, 0, span, 1);
        if (wrong.likely.isEmpty()) {
            lvWrong->setItem(row, 1, cell(Texts::NoneNear));
            lvWrong->setItem(row, 2, cell(QString()));
            lvWrong->setItem(row, 3, cell(QString()));
        }
        for (int k = 0; k < wrong.likely.size(); ++k) {
            const TCallMatch &match = wrong.likely.at(k);
            lvWrong->setItem(row + k, 1, cell(match.call));
            QTableWidgetItem *marks = cell(match.marked());
            // A fixed-width font keeps each mark under its character position.
            marks->setFont(fixed);
            lvWrong->setItem(row + k, 2, marks);
            lvWrong->setItem(row + k, 3, cell(QString::number(match.distance), true));
        }
        row += span;
    }
    for (int column : {0, 1, 3})
        lvWrong->resizeColumnToContents(column);
}

void TfmReviewRun::fillCharacters()
{
    lvCharacters->clearContents();
    lvCharacters->setRowCount(static_cast<int>(m_review.characters.size()));
    for (int row = 0; row < m_review.characters.size(); ++row) {
        const TCharacterRow &c = m_review.characters.at(row);
        QTableWidgetItem *character = cell(QString(c.character));
        character->setTextAlignment(Qt::AlignCenter);
        lvCharacters->setItem(row, 0, character);
        // The five numbers fill columns 1 to 5 in the order of the headings: Sent, Right, Missed,
        // Mistaken, Right %.
        const int numbers[] = {c.sent, c.right, c.missed, c.mistaken, c.rightPercent()};
        for (int column = 0; column < 5; ++column)
            lvCharacters->setItem(row, column + 1, cell(QString::number(numbers[column]), true));
    }
    lvConfusions->clear();
    for (const TConfusion &confusion : std::as_const(m_review.confusions))
        lvConfusions->addItem(QStringLiteral("%1   (%2)").arg(confusion.text()).arg(confusion.count));
    if (m_review.confusions.isEmpty())
        lvConfusions->addItem(Texts::NoConfusions);
}

const TMissedCall *TfmReviewRun::selectedMissed() const
{
    const QList<QTableWidgetItem *> selected = lvMissed->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int row = selected.first()->row();
    return row >= 0 && row < m_review.missed.size() ? &m_review.missed.at(row) : nullptr;
}

void TfmReviewRun::lvMissedSelect()
{
    // The box is emptied first, so with no selection it stays empty. Otherwise it lists the call's
    // sendings, and the first one becomes current.
    cbSending->clear();
    if (const TMissedCall *missed = selectedMissed()) {
        for (const TAnswerKeyLine &sending : missed->sendings)
            cbSending->addItem(sendingText(sending));
    }
    showPlaying();
}

void TfmReviewRun::bnPlayClick()
{
    const TMissedCall *missed = selectedMissed();
    // An empty box gives -1, which is read as 0. The range check then stops a call that has no
    // sendings.
    const int sending = std::max(0, cbSending->currentIndex());
    if (!m_review.hasAnswerKey || !missed || sending >= missed->sendings.size())
        return;
    ShowIfProblem(m_messages, m_playback.play(SpanOfSending(missed->sendings.at(sending))));
    // The timer runs only if playback actually began. A failure from play is shown instead.
    if (m_playback.isPlaying())
        tmPlay->start();
    showPlaying();
}

void TfmReviewRun::bnStopPlayClick()
{
    // The timer stops first, so no tick can run against stopped playback.
    tmPlay->stop();
    m_playback.stop();
    showPlaying();
}

void TfmReviewRun::tmPlayTimer()
{
    // A false tick means playback has ended.
    if (!m_playback.tick())
        tmPlay->stop();
    showPlaying();
}

void TfmReviewRun::showPlaying()
{
    const TMissedCall *missed = selectedMissed();
    // Play needs a selected call that has sendings and an audio file. The sending box is enabled
    // only when there is more than one sending to choose from.
    bnPlay->setEnabled(missed && !missed->sendings.isEmpty() && !m_review.audioFile.isEmpty());
    cbSending->setEnabled(cbSending->count() > 1);
    bnStopPlay->setEnabled(m_playback.isPlaying());
    lblPlaying->setText(m_playback.positionText());
}

void TfmReviewRun::bnSaveCsvClick()
{
    QString error;
    const QString path = SaveRunReviewCsv(m_saveFolder, m_review, &error);
    lblSaved->setText(SavedFileText(path, error));
    // An empty path means the save failed. The label then holds the error, and it is also shown in
    // a message box.
    if (path.isEmpty())
        m_messages.showError(error);
}

void TfmReviewRun::bnSaveChartClick()
{
    QString error;
    const QString path =
        chCalls->savePng(m_saveFolder, RunReviewFileName(m_review.pileup, m_review.runName, QStringLiteral("png")),
                         &error);
    lblSaved->setText(SavedFileText(path, error));
    if (path.isEmpty())
        m_messages.showError(error);
}

void TfmReviewRun::done(int result)
{
    // Any close stops playback, whether it comes from Close, Esc or the title bar.
    bnStopPlayClick();
    QDialog::done(result);
}
