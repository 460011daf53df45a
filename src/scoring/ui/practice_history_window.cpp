/*
 * A modal dialog that lists practice figures for each available pileup, re-sorts on a header
 * click, offers F1 to start the selected pileup and a Chart button for its trend. run clears the
 * earlier choice, rebuilds the list and its figures from the score history and the store, sorts by
 * the remembered column, sizes the window and blocks in exec(). The F1 handler records the chosen
 * pileup and accepts, and run returns that pileup only then. The store is copied during run so
 * that bnChartClick can load a trend later from that copy.
 */
#include "practice_history_window.h"

#include "common/clock.h"
#include "common/message_boxes.h"
#include "scoring/practice_trend.h"
#include "common/ui/chart_window.h"
#include "common/ui/report_list_view.h"
#include "common/ui/window_placement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString StartHint = QStringLiteral("Select a pileup and press F1 to start the selected pileup.");
// The window grows with the number of pileups, within these bounds; beyond them the list scrolls.
constexpr int FewestRows = 6;
constexpr int MostRows = 20;

// Width limits for one column; the constructor also marks every column in kBounds other than Event
// as a right-aligned number column.
struct TColumnBounds
{
    TPracticeColumn column;
    int minWidth;
    int maxWidth;
};

const TColumnBounds kBounds[] = {
    {TPracticeColumn::Event, 90, 150},         {TPracticeColumn::Attempts, 75, 100},
    {TPracticeColumn::HighScore, 100, 120},    {TPracticeColumn::LowScore, 80, 120},
    {TPracticeColumn::AverageScore, 80, 120},  {TPracticeColumn::TimeSince, 90, 250},
};

} // namespace

TfmPracticeHistory::TfmPracticeHistory(IMessageBoxes &messages, const IClock &clock, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_clock(clock)
{
    setObjectName(QStringLiteral("fmPracticeHistory"));
    setWindowTitle(QStringLiteral("Practice History"));
    // The custom hint leaves only a title and a close button on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lvPracticeHistorys = new TReportListView(QStringLiteral("lvPracticeHistorys"), PracticeHistoryColumnTitles(), this);
    lvPracticeHistorys->setHint(StartHint);
    QList<int> numbers;
    for (const TColumnBounds &bounds : kBounds) {
        const int column = static_cast<int>(bounds.column);
        lvPracticeHistorys->setColumnBounds(column, bounds.minWidth, bounds.maxWidth);
        if (bounds.column != TPracticeColumn::Event)
            numbers.append(column);
    }
    lvPracticeHistorys->setRightAligned(numbers);
    // A header click re-sorts by that column and refills the list.
    connect(lvPracticeHistorys->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfmPracticeHistory::lvPracticeHistorysColumnClick);
    // Released keys reach lvPracticeHistorysKeyUp, where only F1 on a selected row does anything.
    connect(lvPracticeHistorys, &TReportListView::keyReleased, this, &TfmPracticeHistory::lvPracticeHistorysKeyUp);

    sbarPracticeHistory = new QStatusBar(this);
    sbarPracticeHistory->setObjectName(QStringLiteral("sbarPracticeHistory"));
    sbarPracticeHistory->setSizeGripEnabled(false);
    // fitToList measures this message, so the window is never narrower than the note (within the
    // screen).
    sbarPracticeHistory->showMessage(
        QStringLiteral("Note: Scores of zero are considered aborted attempts and are excluded"));

    // A strip under the list for the chart of the selected pileup.
    bnChart = new QPushButton(PracticeTrendTexts::ChartButton, this);
    bnChart->setObjectName(QStringLiteral("bnChart"));
    bnChart->setAutoDefault(false);
    bnChart->setToolTip(PracticeTrendTexts::ChartHint);
    connect(bnChart, &QPushButton::clicked, this, &TfmPracticeHistory::bnChartClick);
    // Every selection change re-evaluates the Chart button, so it is enabled only while a row is
    // selected.
    connect(lvPracticeHistorys, &QTableWidget::itemSelectionChanged, this, &TfmPracticeHistory::showChartEnabled);
    m_chartStrip = new QWidget(this);
    auto *strip = new QHBoxLayout(m_chartStrip);
    strip->setContentsMargins(6, 4, 6, 4);
    strip->addStretch();
    strip->addWidget(bnChart);
    // One chart window is made here and reused for each Chart click.
    m_chartWindow = new TfmChart(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lvPracticeHistorys, 1);
    layout->addWidget(m_chartStrip);
    layout->addWidget(sbarPracticeHistory);
}

std::optional<QString> TfmPracticeHistory::run(const TPileupStore &store, const QString &scoreHistoryFile,
                                               TNameList &availablePileups)
{
    // Cleared so that a choice from an earlier use of this long-lived window is not returned
    // again.
    m_wantsStart = false;
    m_startPileup.clear();
    // Kept for bnChartClick, which loads trends after run has set up the list.
    m_store = store;
    ListPracticePileups(scoreHistoryFile, availablePileups, m_practiceHistory);
    // When the figures cannot be computed the reason is shown and run returns nothing without
    // opening the dialog.
    if (!ShowIfProblem(m_messages, ComputePracticeStats(store, m_practiceHistory, m_clock)))
        return std::nullopt;
    // m_sortColumn survives between uses, so the list opens in the order last clicked.
    SortPracticeHistory(m_practiceHistory, m_sortColumn);
    FillList();
    showChartEnabled();
    // Sizing needs the filled list, since it reads the row count and content width.
    fitToList();
    centreOnScreen(this);
    lvPracticeHistorys->setFocus();
    exec();
    // Closing the dialog without an accepted F1 start gives nothing.
    if (!m_wantsStart)
        return std::nullopt;
    return m_startPileup;
}

void TfmPracticeHistory::FillList()
{
    lvPracticeHistorys->setRows(PracticeHistoryRows(m_practiceHistory, m_clock));
}

void TfmPracticeHistory::lvPracticeHistorysColumnClick(int column)
{
    // Ignores header sections outside the known columns.
    if (column < 0 || column >= PracticeColumnCount)
        return;
    m_sortColumn = static_cast<TPracticeColumn>(column);
    SortPracticeHistory(m_practiceHistory, m_sortColumn);
    FillList();
}

void TfmPracticeHistory::lvPracticeHistorysKeyUp(int key)
{
    const int row = lvPracticeHistorys->selectedRow();
    if (key != Qt::Key_F1 || row < 0)
        return;
    const QString event = m_practiceHistory.at(row)->Event;
    // A declined confirmation leaves the dialog open on the same row.
    if (!ConfirmPileupStart(event, m_messages))
        return;
    m_wantsStart = true;
    m_startPileup = event;
    // Ends exec() in run, which then returns m_startPileup.
    accept();
}

// A dialog border: the size follows the columns and is not the user's to change.
void TfmPracticeHistory::fitToList()
{
    // The note's text width plus 24 pixels.
    const int notesWidth =
        sbarPracticeHistory->fontMetrics().horizontalAdvance(sbarPracticeHistory->currentMessage()) + 24;
    // The wider of list and note, capped 40 pixels short of the screen: list 500, note 600, screen
    // 1920 gives 600.
    const int width = std::min(std::max(lvPracticeHistorys->contentWidth(), notesWidth),
                               screen()->availableGeometry().width() - 40);
    // One row more than the list holds, kept between 6 and 20: 3 pileups give 6 rows of height, 30
    // give 20 and the list scrolls.
    const int rows = std::clamp(lvPracticeHistorys->rowCount() + 1, FewestRows, MostRows);
    const int height = lvPracticeHistorys->heightForRows(rows) + m_chartStrip->sizeHint().height()
                       + sbarPracticeHistory->sizeHint().height();
    setFixedSize(width, height);
}

void TfmPracticeHistory::showChartEnabled()
{
    bnChart->setEnabled(lvPracticeHistorys->selectedRow() >= 0);
}

void TfmPracticeHistory::bnChartClick()
{
    const int row = lvPracticeHistorys->selectedRow();
    // Also checks the row against the list, since the view's selection is all that chose it.
    if (row < 0 || row >= m_practiceHistory.count())
        return;
    const QString event = m_practiceHistory.at(row)->Event;
    // The list holds only names the store can use.
    const std::optional<TPileupName> pileup = TPileupName::fromText(event);
    TChartData chart;
    // A name that does not parse ends quietly; a trend that fails to load shows its reason and
    // opens no chart.
    if (!pileup || !ShowIfProblem(m_messages, LoadPracticeTrend(m_store, *pileup, &chart)))
        return;
    // The caption is the prefix plus the pileup, and the picture is saved in m_chartFolder under a
    // file name built from the pileup.
    m_chartWindow->run(PracticeTrendTexts::WindowCaptionPrefix + event, chart, m_chartFolder,
                     PracticeTrendFileName(event));
}
