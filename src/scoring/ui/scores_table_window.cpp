#include "scores_table_window.h"

#include "common/message_boxes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct TColumn
{
    int minWidth;
    int maxWidth;
    bool right;
};
// Rank, Player, Time Stamp, Calls, Chars*, Logging Method.
constexpr TColumn kColumns[] = {{50, 100, false}, {150, 200, false}, {150, 250, false},
                                {50, 100, true},  {50, 100, true},   {100, 250, true}};

const QColor kHighlight(255, 255, 0);

} // namespace

TfmScoresTable::TfmScoresTable(IMessageBoxes &messages, PaperLogEditor editPaperLog, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_editPaperLog(std::move(editPaperLog))
{
    setObjectName(QStringLiteral("fmScoresTable"));
    setWindowTitle(QStringLiteral("Scores"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lvScores = new QTreeWidget(this);
    lvScores->setObjectName(QStringLiteral("lvScores"));
    lvScores->setRootIsDecorated(false);
    lvScores->setUniformRowHeights(true);
    lvScores->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvScores->setHeaderLabels(ScoreboardColumnTitles());
    lvScores->header()->setSectionsClickable(false);
    lvScores->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(mid); "
                                           "border-bottom: 1px solid palette(mid); padding: 2px 6px; }"));
    for (int c = 0; c < 6; ++c) {
        if (kColumns[c].right)
            lvScores->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    connect(lvScores, &QTreeWidget::itemDoubleClicked, this, &TfmScoresTable::lvScoresDblClick);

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
    bnWriteCsv->setAutoDefault(false);
    connect(bnWriteCsv, &QPushButton::clicked, this, [this] {
        m_wantsCsv = true;
        accept();
    });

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
    buttons->addStretch();
    buttons->addWidget(bnWriteCsv);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lvScores, 1);
    layout->addWidget(moNotes);
    layout->addLayout(buttons);
    layout->addWidget(pnWinner);
    resize(820, 520);
}

bool TfmScoresTable::run(const TScoreboard &board, const QString &highlightName)
{
    m_board = board;
    m_highlightName = highlightName;
    m_wantsCsv = false;
    setWindowTitle(board.caption);
    pnWinner->setText(board.winnerSummary);
    fill();
    exec();
    return m_wantsCsv;
}

void TfmScoresTable::fill()
{
    lvScores->setUpdatesEnabled(false);
    lvScores->clear();
    for (const TScoreboardRow &row : std::as_const(m_board.rows)) {
        auto *item = new QTreeWidgetItem(lvScores, row.cells());
        for (int c = 0; c < 6; ++c) {
            if (kColumns[c].right)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            if (IsHighlightedRow(row, m_highlightName)) {
                item->setBackground(c, kHighlight);
                item->setForeground(c, QColor(Qt::black));
            }
        }
    }
    for (int c = 0; c < 6; ++c) {
        lvScores->resizeColumnToContents(c);
        lvScores->setColumnWidth(c, std::clamp(lvScores->columnWidth(c) + 12, kColumns[c].minWidth, kColumns[c].maxWidth));
    }
    lvScores->setUpdatesEnabled(true);
}

void TfmScoresTable::lvScoresDblClick()
{
    const QTreeWidgetItem *item = lvScores->currentItem();
    if (!item || !item->isSelected())
        return;
    const int index = lvScores->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
    if (index < 0 || index >= m_board.rows.size())
        return;
    const auto revision = PaperLogRevisionOf(m_board.rows.at(index), m_board.logsFolder, m_board.paperLogsFolder);
    if (!revision || !m_editPaperLog(*revision))
        return;
    m_messages.showError(RevisionsNeedReopenText);
    reject();
}
