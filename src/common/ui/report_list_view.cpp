#include "report_list_view.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <vector>

namespace {

// Room on either side of the text of a cell and of a title, so that a number
// never touches the grid line beside it.
constexpr int TextMargin = 5;
constexpr int CellPadding = 2 * TextMargin + 2;

// The look both kinds of list share.
void setUpReportView(QTableView *view, const QString &objectName)
{
    view->setObjectName(objectName);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setShowGrid(true);
    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    view->setCornerButtonEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    // The last column takes up what the window has to spare, so the titles run to its edge.
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setMinimumSectionSize(30);
    view->setStyleSheet(QStringLiteral("QTableView::item { padding-left: %1px; padding-right: %1px; }"
                                 "QHeaderView::section { padding-left: %1px; padding-right: %1px; }")
                      .arg(TextMargin));
}

// Sizes every column to its title and contents (within its bounds) and
// returns the sum of the widths. From the contents and the title, never from
// the present width: the last column has been stretched to the window's edge.
int fitReportColumns(QTableView *view, const QHash<int, QPair<int, int>> &bounds, int firstColumnRoom)
{
    // Asked through the base, where the size hint is public.
    const QAbstractItemView *cells = view;
    int fitted = 0;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        int width = std::max(cells->sizeHintForColumn(column), view->horizontalHeader()->sectionSizeHint(column)) + CellPadding;
        if (bounds.contains(column)) {
            const int extra = column == 0 ? firstColumnRoom : 0;
            width = std::clamp(width, bounds.value(column).first, bounds.value(column).second + extra);
        }
        view->setColumnWidth(column, width);
        fitted += width;
    }
    return fitted;
}

} // namespace

TReportListView::TReportListView(const QString &objectName, const QStringList &titles, QWidget *parent)
    : QTableWidget(0, static_cast<int>(titles.size()), parent)
{
    setHorizontalHeaderLabels(titles);
    setUpReportView(this, objectName);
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
    m_fittedWidth = fitReportColumns(this, m_bounds, m_checkable ? checkBoxRoom() : 0);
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

// The rows of a board as the logic made them, shown without one object per
// cell: a board of thousands of runs is filled and cleared at once.
class TReportRowsModel : public QAbstractTableModel
{
public:
    TReportRowsModel(const QStringList &titles, QObject *parent) : QAbstractTableModel(parent), m_titles(titles) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return m_rows.at(index.row()).value(index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignment(index.column()));
        case Qt::BackgroundRole:
            if (const auto colours = m_colours.constFind(index.row()); colours != m_colours.cend())
                return QBrush(colours->first);
            return {};
        case Qt::ForegroundRole:
            if (const auto colours = m_colours.constFind(index.row()); colours != m_colours.cend())
                return QBrush(colours->second);
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole)
            return m_titles.at(section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignment(section));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void setRightAligned(const QList<int> &columns)
    {
        m_rightAligned = columns;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_titles.size()) - 1);
    }

    void setRows(const QList<QStringList> &rows)
    {
        beginResetModel();
        m_rows = rows;
        m_colours.clear();
        endResetModel();
    }

    QStringView text(int row, int column) const
    {
        const QStringList &cells = m_rows.at(row);
        return column < cells.size() ? QStringView(cells.at(column)) : QStringView();
    }

    void setRowColours(int row, const QColor &background, const QColor &foreground)
    {
        m_colours.insert(row, {background, foreground});
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

private:
    Qt::Alignment alignment(int column) const
    {
        return (m_rightAligned.contains(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }

    QStringList m_titles;
    QList<QStringList> m_rows;
    QList<int> m_rightAligned;
    QHash<int, QPair<QColor, QColor>> m_colours;
};

TReportTableView::TReportTableView(const QString &objectName, const QStringList &titles, QWidget *parent)
    : QTableView(parent), m_rows(new TReportRowsModel(titles, this))
{
    setModel(m_rows);
    setUpReportView(this, objectName);
}

TReportTableView::~TReportTableView() = default;

void TReportTableView::setRightAligned(const QList<int> &columns)
{
    m_rows->setRightAligned(columns);
}

void TReportTableView::setColumnBounds(int column, int minWidth, int maxWidth)
{
    m_bounds.insert(column, {minWidth, maxWidth});
}

void TReportTableView::setRows(const QList<QStringList> &rows)
{
    // The model's reset drops the old rows and the selection at once.
    m_rows->setRows(rows);
    m_fittedWidth = fitReportColumns(this, m_bounds, 0);
}

// Qt sizes a column by asking the delegate, through the style sheet, for
// each of the first thousand rows: with a board of ten thousand runs that was
// most of the time it took to fill, and a wider text further down was never
// seen. Here each text's width is first estimated as the sum of its
// characters' widths (table look-ups), and the delegate is asked only for the
// few widest; kerning makes a text at most a little narrower than that sum,
// so the widest text is among them.
int TReportTableView::sizeHintForColumn(int column) const
{
    constexpr int RowsQtMeasures = 1000;
    constexpr size_t Candidates = 8;
    const int rows = m_rows->rowCount();
    if (rows <= RowsQtMeasures || column < 0 || column >= m_rows->columnCount())
        return QTableView::sizeHintForColumn(column);
    ensurePolished();
    std::vector<std::pair<int, int>> widest; // estimate, row; the widest first
    widest.reserve(Candidates + 1);
    for (int row = 0; row < rows; ++row) {
        const int estimate = charsWidth(m_rows->text(row, column));
        if (widest.size() == Candidates && estimate <= widest.back().first)
            continue;
        const auto at = std::upper_bound(widest.begin(), widest.end(), estimate,
                                         [](int width, const std::pair<int, int> &entry) { return width > entry.first; });
        widest.insert(at, {estimate, row});
        if (widest.size() > Candidates)
            widest.pop_back();
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int hint = 0;
    for (const auto &[estimate, row] : widest) {
        const QModelIndex index = m_rows->index(row, column);
        hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return showGrid() ? hint + 1 : hint;
}

void TReportTableView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_asciiWidths.fill(0);
    QTableView::changeEvent(event);
}

int TReportTableView::charsWidth(QStringView text) const
{
    int width = 0;
    for (const QChar unit : text) {
        if (unit.unicode() >= m_asciiWidths.size())
            return fontMetrics().horizontalAdvance(text.toString());
        int &known = m_asciiWidths[unit.unicode()];
        if (known == 0)
            known = std::max(1, fontMetrics().horizontalAdvance(unit));
        width += known;
    }
    return width;
}

void TReportTableView::setRowColours(int row, const QColor &background, const QColor &foreground)
{
    m_rows->setRowColours(row, background, foreground);
}

int TReportTableView::rowCount() const
{
    return m_rows->rowCount();
}

int TReportTableView::columnCount() const
{
    return m_rows->columnCount();
}

int TReportTableView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

int TReportTableView::contentWidth() const
{
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + m_fittedWidth;
}
