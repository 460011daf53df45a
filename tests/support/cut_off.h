/*
 * Finds the widgets of a test window whose text does not fit, or that reach out of their parent.
 * TApplicationFontSize sets the application font for a scope, so a window can be built at a larger
 * size. cutOffWidgets walks every visible child, asks problemOf for a reason that depends on the
 * widget's type, and labels each reason with nameOf. Sizes are read as they stand, so the window
 * must already have the geometry under test.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableWidget>

// Sets the application's font to `points` for the life of the object (0
// keeps the default), so that a window made inside it is made at that font.
class TApplicationFontSize
{
public:
    // m_saved is taken before any change, so the destructor restores the font even when points is
    // zero or less; it then simply sets the same font again.
    explicit TApplicationFontSize(int points) : m_saved(QApplication::font())
    {
        if (points <= 0)
            return;
        QFont font = m_saved;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    // Copying is deleted so that only one object restores the saved font.
    ~TApplicationFontSize() { QApplication::setFont(m_saved); }
    TApplicationFontSize(const TApplicationFontSize &) = delete;
    TApplicationFontSize &operator=(const TApplicationFontSize &) = delete;

private:
    QFont m_saved;
};

namespace cut_off_detail {

// Fits a single line only: the room must be at least the text's advance wide and one line high.
// For example, a text 80 px wide does not fit a room 79 px wide.
inline bool textFits(const QRect &room, const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    return room.width() >= metrics.horizontalAdvance(text) && room.height() >= metrics.height();
}

// A widget without an object name is reported by its class name.
inline QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Why one widget's text or one child is cut off, or an empty text.
inline QString problemOf(const QWidget *widget)
{
    // This check runs first for every widget type. A window is skipped because its geometry is not
    // in its parent's coordinates.
    if (const QWidget *parent = widget->parentWidget(); parent && !widget->isWindow()
                                                          && !parent->rect().contains(widget->geometry()))
        return QStringLiteral("reaches out of ") + nameOf(parent);
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        const QRect room = label->contentsRect();
        // A word-wrapped label needs the height it asks for at its current width. Any other label
        // must fit its text on one line inside its contents rectangle.
        if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                              : !textFits(room, label->font(), label->text()))
            return QStringLiteral("text cut off");
    } else if (const auto *push = qobject_cast<const QPushButton *>(widget)) {
        // The style option is filled from the button, so subElementRect gives the area the style
        // leaves for text inside the frame and padding.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        if (!textFits(push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push), push->font(),
                      push->text()))
            return QStringLiteral("text cut off");
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        // Push buttons are handled above, so this covers other buttons such as check boxes. Their
        // size hint includes any indicator, so a width below it counts as cut off.
        if (button->width() < button->sizeHint().width() || button->height() < button->fontMetrics().height())
            return QStringLiteral("text cut off");
    } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        // Only the current text is measured against the edit field, not the combo's other items.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if (!textFits(field, combo->font(), combo->currentText()))
            return QStringLiteral("text cut off");
    } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QRect text = box->fontMetrics().boundingRect(box->title());
        // The title rectangle must hold the title's bounding rectangle and end inside the box.
        // After that, any visible direct child that overlaps the title is reported.
        if (title.width() < text.width() || title.height() < text.height() || title.right() >= box->width())
            return QStringLiteral("title cut off");
        for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->geometry().intersects(title))
                return QStringLiteral("title covered by ") + nameOf(child);
    } else if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
        const QAbstractItemModel *model = header->model();
        // A header without a model checks nothing. The room is the section size for a horizontal
        // header and the whole header width for a vertical one. Only the first section that does
        // not fit is reported.
        for (int section = 0; model && section < header->count(); ++section) {
            const QString text = model->headerData(section, header->orientation()).toString();
            const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(section) : header->width();
            const QFontMetrics metrics(header->font());
            if (room < metrics.horizontalAdvance(text) || header->height() < metrics.height())
                return QStringLiteral("header text cut off: ") + text;
        }
    } else if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
        const QFontMetrics metrics(table->font());
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                if (!item)
                    continue;
                // Empty cells are skipped. A cell's text must fit its column width and row height,
                // and the cell must then lie inside the viewport, so a cell that needs scrolling
                // to be seen is reported too.
                if (table->columnWidth(column) < metrics.horizontalAdvance(item->text())
                    || table->rowHeight(row) < metrics.height())
                    return QStringLiteral("cell text cut off: ") + item->text();
                if (table->columnViewportPosition(column) + table->columnWidth(column) > table->viewport()->width()
                    || table->rowViewportPosition(row) + table->rowHeight(row) > table->viewport()->height())
                    return QStringLiteral("cell out of sight: ") + item->text();
            }
    }
    return {};
}

} // namespace cut_off_detail

// Every shown widget of `window` whose text (or title, header, cell) does not
// fit it, or that reaches out of its parent, as "name: why"; empty when
// nothing is cut off.
inline QStringList cutOffWidgets(const QWidget *window)
{
    QStringList problems;
    // findChildren also returns widgets of dialogs the window owns, so windows are skipped.
    // isVisibleTo skips widgets that are hidden themselves or under a hidden parent.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        const QString problem = cut_off_detail::problemOf(widget);
        if (!problem.isEmpty())
            problems.append(cut_off_detail::nameOf(widget) + QStringLiteral(": ") + problem);
    }
    return problems;
}
