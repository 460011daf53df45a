#pragma once

#include <QHeaderView>
#include <QList>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

// Real mouse clicks on the lists of the windows, and what the lists show.
namespace listview {

inline QList<QStringList> rows(const QTableWidget *view)
{
    QList<QStringList> texts;
    for (int row = 0; row < view->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view->columnCount(); ++column)
            cells.append(view->item(row, column) ? view->item(row, column)->text() : QString());
        texts.append(cells);
    }
    return texts;
}

inline QStringList column(const QTableWidget *view, int index)
{
    QStringList texts;
    for (const QStringList &cells : rows(view))
        texts.append(cells.value(index));
    return texts;
}

inline QStringList titles(const QTableWidget *view)
{
    QStringList texts;
    for (int column = 0; column < view->columnCount(); ++column)
        texts.append(view->horizontalHeaderItem(column)->text());
    return texts;
}

inline QPoint cellCentre(const QTableWidget *view, int row, int column = 0)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

inline void clickTitle(QTableWidget *view, int column)
{
    const QHeaderView *header = view->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

inline void clickRow(QTableWidget *view, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cellCentre(view, row, 1));
}

inline void doubleClickAt(QTableWidget *view, const QPoint &at)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Clicks the check box of the row's first cell where the style draws it.
inline void clickCheckBox(QTableWidget *view, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(view->model()->index(row, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = view->item(row, 0)->text();
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

inline QList<bool> checks(const QTableWidget *view)
{
    QList<bool> marks;
    for (int row = 0; row < view->rowCount(); ++row)
        marks.append(view->item(row, 0)->checkState() == Qt::Checked);
    return marks;
}

// The titles of the columns the list does not show whole at its present
// size: cut by the list's right edge, or narrower than their title or
// their widest cell. Empty when every column shows.
inline QStringList cutColumns(const QTableWidget *view)
{
    QStringList cut;
    const auto *items = static_cast<const QAbstractItemView *>(view);
    for (int column = 0; column < view->columnCount(); ++column) {
        const int needed = std::max(view->horizontalHeader()->sectionSizeHint(column), items->sizeHintForColumn(column));
        const bool inside = view->columnViewportPosition(column) + view->columnWidth(column) <= view->viewport()->width();
        if (!inside || view->columnWidth(column) < needed)
            cut.append(view->horizontalHeaderItem(column) ? view->horizontalHeaderItem(column)->text() : QString());
    }
    return cut;
}

} // namespace listview
