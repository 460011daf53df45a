#include "report_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

// Room on either side of the text of a cell and of a title, so that a number
// never touches the grid line beside it.
constexpr int TextMargin = 5;
constexpr int CellPadding = 2 * TextMargin + 2;

} // namespace

TReportListView::TReportListView(const QString &objectName, const QStringList &titles, QWidget *parent)
    : QTableWidget(0, static_cast<int>(titles.size()), parent)
{
    setObjectName(objectName);
    setHorizontalHeaderLabels(titles);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // The last column takes up what the window has to spare, so the titles run to its edge.
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(30);
    setStyleSheet(QStringLiteral("QTableView::item { padding-left: %1px; padding-right: %1px; }"
                                 "QHeaderView::section { padding-left: %1px; padding-right: %1px; }")
                      .arg(TextMargin));
}

void TReportListView::setHint(const QString &hint)
{
    setToolTip(hint);
    viewport()->setToolTip(hint);
}

void TReportListView::setRightAligned(const QList<int> &columns)
{
    m_rightAligned = columns;
    for (int column : columns) {
        if (QTableWidgetItem *title = horizontalHeaderItem(column))
            title->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TReportListView::setColumnBounds(int column, int minWidth, int maxWidth)
{
    m_bounds.insert(column, {minWidth, maxWidth});
}

void TReportListView::setRows(const QList<QStringList> &rows, const QList<bool> &checks)
{
    setUpdatesEnabled(false);
    clearSelection();
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList &cells = rows.at(row);
        for (int column = 0; column < columnCount(); ++column) {
            auto *item = new QTableWidgetItem(cells.value(column));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment((m_rightAligned.contains(column) ? Qt::AlignRight : Qt::AlignLeft)
                                   | Qt::AlignVCenter);
            if (m_checkable && column == 0) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(checks.value(row) ? Qt::Checked : Qt::Unchecked);
            }
            setItem(row, column, item);
        }
    }
    fitColumns();
    setUpdatesEnabled(true);
}

int TReportListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

QList<bool> TReportListView::checks() const
{
    QList<bool> marks;
    for (int row = 0; row < rowCount(); ++row)
        marks.append(item(row, 0) && item(row, 0)->checkState() == Qt::Checked);
    return marks;
}

void TReportListView::setChecks(const QList<bool> &checks)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, 0))
            item(row, 0)->setCheckState(checks.value(row) ? Qt::Checked : Qt::Unchecked);
    }
}

int TReportListView::contentWidth() const
{
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + m_fittedWidth;
}

int TReportListView::heightForRows(int rows) const
{
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

void TReportListView::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        Q_EMIT keyReleased(event->key());
    QTableWidget::keyReleaseEvent(event);
}

void TReportListView::fitColumns()
{
    m_fittedWidth = 0;
    for (int column = 0; column < columnCount(); ++column) {
        // From the contents and the title, never from the present width: the
        // last column has been stretched to the window's edge.
        int width = std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column)) + CellPadding;
        if (m_bounds.contains(column)) {
            const int checkRoom = m_checkable && column == 0 ? checkBoxRoom() : 0;
            width = std::clamp(width, m_bounds.value(column).first, m_bounds.value(column).second + checkRoom);
        }
        setColumnWidth(column, width);
        m_fittedWidth += width;
    }
}

// The room a row's check box takes before the text of the first column.
int TReportListView::checkBoxRoom() const
{
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).width()
        + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}
