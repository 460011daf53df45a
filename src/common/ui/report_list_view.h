#pragma once

#include <array>

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>

// A list in report style as the history and clearing windows show their
// tables: read-only rows, grid lines, whole-row selection, clickable column
// titles, and columns that are right-aligned or sized within bounds. The
// windows put the rows the logic gives on screen; nothing here sorts.
class TReportListView : public QTableWidget
{
    Q_OBJECT

public:
    TReportListView(const QString &objectName, const QStringList &titles, QWidget *parent = nullptr);

    // Shows the hint when the pointer rests on the list.
    void setHint(const QString &hint);
    // Numbers stand right-aligned, under a right-aligned title.
    void setRightAligned(const QList<int> &columns);
    // Bounds of a column's width when the columns are sized to their contents;
    // the first column of a checkable list gets the check box's room besides.
    void setColumnBounds(int column, int minWidth, int maxWidth);
    // First cell of every row gets a check box (unchecked unless told).
    void setCheckable(bool checkable) { m_checkable = checkable; }

    // Replaces the rows and sizes every column to its title and contents.
    void setRows(const QList<QStringList> &rows, const QList<bool> &checks = {});

    // The one selected row; -1 when none is (or when several are).
    int selectedRow() const;
    QList<bool> checks() const;
    // Sets the check boxes in place; the selection stays.
    void setChecks(const QList<bool> &checks);
    // The width the list needs to show every column, as sized to the rows,
    // without scrolling sideways.
    int contentWidth() const;
    // The height that shows the titles and `rows` rows.
    int heightForRows(int rows) const;

Q_SIGNALS:
    // A key let go (not an auto-repeat) while the list has the focus.
    void keyReleased(int key);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void fitColumns();
    int checkBoxRoom() const;

    QList<int> m_rightAligned;
    QHash<int, QPair<int, int>> m_bounds;
    bool m_checkable = false;
    // The columns' widths as sized to the rows, before the last one
    // stretches to the window's edge.
    int m_fittedWidth = 0;
    mutable std::array<int, 128> m_asciiWidths{}; // of the view's font, 0 until measured
};

class TReportRowsModel;

// The same look for a long read-only list (a board of thousands of runs):
// the rows are shown through a model over the texts the logic made, so
// filling and clearing the list takes no object per cell. No check boxes.
class TReportTableView : public QTableView
{
    Q_OBJECT

public:
    TReportTableView(const QString &objectName, const QStringList &titles, QWidget *parent = nullptr);
    ~TReportTableView() override;

    void setRightAligned(const QList<int> &columns);
    void setColumnBounds(int column, int minWidth, int maxWidth);

    // Replaces the rows (and drops their colours) and sizes every column to
    // its title and contents.
    void setRows(const QList<QStringList> &rows);
    // Colours one row's cells, whatever the style.
    void setRowColours(int row, const QColor &background, const QColor &foreground);

    int rowCount() const;
    int columnCount() const;
    // The one selected row; -1 when none is.
    int selectedRow() const;
    // The width the list needs to show every column, as sized to the rows,
    // without scrolling sideways.
    int contentWidth() const;

protected:
    int sizeHintForColumn(int column) const override;
    void changeEvent(QEvent *event) override;

private:
    int charsWidth(QStringView text) const;

    TReportRowsModel *m_rows;
    QHash<int, QPair<int, int>> m_bounds;
    int m_fittedWidth = 0;
    mutable std::array<int, 128> m_asciiWidths{}; // of the view's font, 0 until measured
};
