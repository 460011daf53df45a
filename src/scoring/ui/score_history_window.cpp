/*
 * A modal dialog showing the on-site score history, re-sorted by the clicked column. A
 * double-click on the selected row opens its winner's lookup page, and F1 offers to start that
 * row's pileup. run loads the table from the file, sorts by the remembered column, fills and sizes
 * the list, and blocks in exec(); lvScoresKeyUp stores the chosen Event and accepts, and run
 * returns it only in that case.
 */
#include "score_history_window.h"

#include "common/document_opener.h"
#include "common/message_boxes.h"
#include "common/ui/report_list_view.h"
#include "common/ui/window_placement.h"

#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString StartHint = QStringLiteral("Select a pileup and press F1 to start the selected pileup.");
// The window grows with the history, within these bounds; beyond them the list scrolls.
constexpr int FewestRows = 8;
constexpr int MostRows = 20;

} // namespace

TfmScoreHistory::TfmScoreHistory(IMessageBoxes &messages, IDocumentOpener &opener, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_opener(opener)
{
    setObjectName(QStringLiteral("fmScoreHistory"));
    setWindowTitle(QStringLiteral("Score History - Results from the on-site competitions"));
    // Keeps the default dialog frame but drops its context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lvScores = new TReportListView(QStringLiteral("lvScores"), HistoryColumnTitles(), this);
    lvScores->setHint(StartHint);
    // Only the three score columns are right-aligned; the other columns keep the default
    // alignment.
    lvScores->setRightAligned({static_cast<int>(THistoryColumn::TopScore),
                               static_cast<int>(THistoryColumn::AverageScore),
                               static_cast<int>(THistoryColumn::TopMinusAverage)});
    connect(lvScores->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfmScoreHistory::lvScoresColumnClick);
    // The column is dropped: a double-click anywhere in a row counts for that row.
    connect(lvScores, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { lvScoresDblClick(row); });
    connect(lvScores, &TReportListView::keyReleased, this, &TfmScoreHistory::lvScoresKeyUp);

    sbarNotes = new QStatusBar(this);
    sbarNotes->setObjectName(QStringLiteral("sbarNotes"));
    sbarNotes->setSizeGripEnabled(false);
    // fitToList measures this note, so the window starts at least as wide as it, within the
    // screen.
    sbarNotes->showMessage(QStringLiteral("Test Data indicates availability of the audio and check files. Timed "
                                          "Scores indicates availability of data necessary for Morse Race."));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lvScores, 1);
    layout->addWidget(sbarNotes);
}

std::optional<QString> TfmScoreHistory::run(const QString &scoreHistoryFile)
{
    m_historyFile = scoreHistoryFile;
    m_wantsStart = false;
    m_startPileup.clear();
    // A history that cannot be loaded shows the reason and returns nothing without opening the
    // dialog.
    if (!ShowIfProblem(m_messages, LoadHistoryTable(m_historyFile, m_history)))
        return std::nullopt;
    // m_sortColumn is kept between uses, so the table opens in the order last clicked.
    SortHistory(m_history, m_sortColumn);
    FillList();
    fitToList();
    centreOnScreen(this);
    lvScores->setFocus();
    exec();
    if (!m_wantsStart)
        return std::nullopt;
    return m_startPileup;
}

void TfmScoreHistory::FillList()
{
    lvScores->setRows(HistoryRows(m_history));
}

void TfmScoreHistory::lvScoresColumnClick(int column)
{
    if (column < 0 || column >= HistoryColumnCount)
        return;
    m_sortColumn = static_cast<THistoryColumn>(column);
    SortHistory(m_history, m_sortColumn);
    FillList();
}

void TfmScoreHistory::lvScoresDblClick(int row)
{
    // Acts only when the clicked row is also the selected one.
    if (row < 0 || row != lvScores->selectedRow())
        return;
    // An empty address opens nothing.
    const QString address = WinnerLookupAddress(m_history, m_history.at(row)->Winner);
    if (!address.isEmpty())
        m_opener.open(address);
}

void TfmScoreHistory::lvScoresKeyUp(int key)
{
    const int row = lvScores->selectedRow();
    if (key != Qt::Key_F1 || row < 0)
        return;
    const THistory &chosen = *m_history.at(row);
    // The result carries either a problem, which is shown, or the answer; only a true answer
    // starts the pileup.
    const TResult<bool> start = ConfirmHistoryStart(chosen, m_messages);
    if (!ShowIfProblem(m_messages, start) || !*start)
        return;
    m_wantsStart = true;
    m_startPileup = chosen.Event;
    accept();
}

// Wide enough for every column and the notes, no wider than the screen.
void TfmScoreHistory::fitToList()
{
    const int rows = std::clamp(lvScores->rowCount() + 1, FewestRows, MostRows);
    const int notesWidth = sbarNotes->fontMetrics().horizontalAdvance(sbarNotes->currentMessage()) + 24;
    const int width = std::max(lvScores->contentWidth(), notesWidth);
    // Unlike the practice window this only sets a starting size. Example: list 700 wide, note 900,
    // screen 1920 gives 900; on a 800-wide screen it is 760.
    resize(std::min(width, screen()->availableGeometry().width() - 40),
           lvScores->heightForRows(rows) + sbarNotes->sizeHint().height());
}
