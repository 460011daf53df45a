/*
 * Shows one pileup's scoreboard in a modal dialog. run() copies the board, fills the table, paints
 * the rows of the finished run yellow and returns whether "Write to CSV" closed it. showBoard()
 * swaps in a new board while the dialog is open and selects again the run that was selected, found
 * by its log name. A double-click passes the row's paper-log revision to the injected editor;
 * after a saved revision the dialog shows a message and closes by reject, so run() returns false.
 * The review button passes the highlighted name to the reviewer set through setRunReviewer.
 */
#include "scores_table_window.h"

#include "common/message_boxes.h"
#include "common/ui/report_list_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The narrowest and widest width of one table column, handed to setColumnBounds; kColumns holds
// one entry per scoreboard title, in title order.
struct TColumn
{
    int minWidth;
    int maxWidth;
};
// Rank, Player, Time Stamp, Calls, Chars*, Logging Method.
constexpr TColumn kColumns[] = {{50, 100}, {150, 200}, {150, 250}, {50, 100}, {50, 100}, {100, 250}};

const QColor kHighlight(255, 255, 0);

} // namespace

TfmScoresTable::TfmScoresTable(IMessageBoxes &messages, PaperLogEditor editPaperLog, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_editPaperLog(std::move(editPaperLog))
{
    setObjectName(QStringLiteral("fmScoresTable"));
    setWindowTitle(QStringLiteral("Scores"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lvScores = new TReportTableView(QStringLiteral("lvScores"), ScoreboardColumnTitles(), this);
    lvScores->setRightAligned({3, 4, 5});
    // The count of 6 must match both kColumns and ScoreboardColumnTitles, or kColumns is read past
    // its end.
    for (int c = 0; c < 6; ++c)
        lvScores->setColumnBounds(c, kColumns[c].minWidth, kColumns[c].maxWidth);
    // The signal's model index is not used: the slot reads the selected row instead.
    connect(lvScores, &QAbstractItemView::doubleClicked, this, &TfmScoresTable::lvScoresDblClick);

    moNotes = new QPlainTextEdit(this);
    moNotes->setObjectName(QStringLiteral("moNotes"));
    moNotes->setReadOnly(true);
    moNotes->setFocusPolicy(Qt::NoFocus);
    moNotes->setPlainText(QStringList({
        QStringLiteral("Notes*: "),
        QStringLiteral("1.  Players are ranked on the basis of number of Correct Calls. The number of Characters in Correct Calls is used in case of a tie."),
        QStringLiteral("2.  Double-click on a Paper Log row to enter or revise the log of a paper-logging player."),
    }).join(u'\n'));
    moNotes->setFixedHeight(moNotes->fontMetrics().lineSpacing() * 4 + 14);

    bnWriteCsv = new QPushButton(QStringLiteral("Write to CSV"), this);
    bnWriteCsv->setObjectName(QStringLiteral("bnWriteCsv"));
    // Not auto-default, so Enter in the dialog does not press it and close the board.
    bnWriteCsv->setAutoDefault(false);
    connect(bnWriteCsv, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that run() sees the flag once exec() returns.
        m_wantsCsv = true;
        accept();
    });

    bnReviewRun = new QPushButton(ScoreboardTexts::ReviewThisRun, this);
    bnReviewRun->setObjectName(QStringLiteral("bnReviewRun"));
    bnReviewRun->setAutoDefault(false);
    bnReviewRun->setToolTip(ScoreboardTexts::ReviewThisRunHint);
    // Stays hidden until run() decides whether the review is offered.
    bnReviewRun->hide();
    connect(bnReviewRun, &QPushButton::clicked, this, &TfmScoresTable::bnReviewRunClick);

    pnWinner = new QLabel(this);
    pnWinner->setObjectName(QStringLiteral("pnWinner"));
    pnWinner->setFrameShape(QFrame::StyledPanel);
    pnWinner->setAlignment(Qt::AlignCenter);
    pnWinner->setMinimumHeight(30);
    pnWinner->setWordWrap(true);
    QFont bold = pnWinner->font();
    bold.setBold(true);
    pnWinner->setFont(bold);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bnReviewRun);
    buttons->addStretch();
    buttons->addWidget(bnWriteCsv);
    // Tab goes left to right, as the buttons stand.
    setTabOrder(bnReviewRun, bnWriteCsv);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lvScores, 1);
    layout->addWidget(moNotes);
    layout->addLayout(buttons);
    layout->addWidget(pnWinner);
    resize(820, 520);
}

bool TfmScoresTable::run(const TScoreboard &board, const QString &highlightName, bool offerReview)
{
    // Kept as a copy, because fill(), showBoard() and the double-click read m_board after run()
    // returns to the event loop inside exec().
    m_board = board;
    m_highlightName = highlightName;
    // Reset, so that an earlier CSV close does not carry over into this showing.
    m_wantsCsv = false;
    setWindowTitle(board.caption);
    pnWinner->setText(board.winnerSummary);
    fill();
    const bool highlighted = std::any_of(board.rows.cbegin(), board.rows.cend(), [&](const TScoreboardRow &row) {
        return IsHighlightedRow(row, highlightName);
    });
    // All three conditions must hold. For example, with offerReview true and a highlighted row but
    // no reviewer set, the button stays hidden.
    bnReviewRun->setVisible(offerReview && highlighted && m_reviewRun);
    exec();
    return m_wantsCsv;
}

void TfmScoresTable::showBoard(const TScoreboard &board)
{
    // The selection is remembered by the run's log name, not its row number, because the new
    // ranking can move the run to another row. The index is checked against the old board before
    // that board is replaced.
    const int selected = lvScores->selectedRow();
    const QString selectedRun =
        selected >= 0 && selected < m_board.rows.size() ? m_board.rows.at(selected).logName() : QString();
    m_board = board;
    pnWinner->setText(board.winnerSummary);
    fill();
    // With nothing selected, selectedRun is empty and no row is selected again.
    for (int r = 0; r < m_board.rows.size(); ++r) {
        if (!selectedRun.isEmpty() && m_board.rows.at(r).logName() == selectedRun)
            lvScores->selectRow(r);
    }
}

void TfmScoresTable::fill()
{
    QList<QStringList> rows;
    rows.reserve(m_board.rows.size());
    // Each board row becomes its list of cell texts, in board order, so table row r is
    // m_board.rows[r].
    for (const TScoreboardRow &row : std::as_const(m_board.rows))
        rows.append(row.cells());
    lvScores->setRows(rows);
    // The finished run's row stands out in yellow, whatever the style.
    for (int r = 0; r < m_board.rows.size(); ++r) {
        if (!IsHighlightedRow(m_board.rows.at(r), m_highlightName))
            continue;
        lvScores->setRowColours(r, kHighlight, QColor(Qt::black));
    }
}

void TfmScoresTable::lvScoresDblClick()
{
    // A negative row means nothing is selected; an index past the board is ignored.
    const int index = lvScores->selectedRow();
    if (index < 0 || index >= m_board.rows.size())
        return;
    // Rows that are not paper logs give no revision, so a double-click on them does nothing.
    const auto revision = PaperLogRevisionOf(m_board.rows.at(index), m_board.logsFolder, m_board.paperLogsFolder);
    // The board stays open when the editor returns false (the log was not saved for scoring).
    if (!revision || !m_editPaperLog(*revision))
        return;
    m_messages.showError(RevisionsNeedReopenText);
    // Closing by reject leaves m_wantsCsv false, so run() returns false after a revision.
    reject();
}

void TfmScoresTable::bnReviewRunClick()
{
    // An empty highlight name means there is no finished run to review.
    if (m_reviewRun && !m_highlightName.isEmpty())
        m_reviewRun(m_highlightName);
}
