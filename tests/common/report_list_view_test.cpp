#include "common/ui/report_list_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>

namespace {

// A board of `rows` rows of short calls, with one long call at `wideRow`.
QList<QStringList> boardWithOneWideCall(int rows, int wideRow)
{
    QList<QStringList> board;
    for (int row = 0; row < rows; ++row) {
        const QString call = row == wideRow ? QStringLiteral("VP8/WW1WWW/MM") : QStringLiteral("K%1I").arg(row % 10);
        board.append({QString::number(row + 1), call, QStringLiteral("12")});
    }
    return board;
}

int callColumnWidth(const QList<QStringList> &rows)
{
    TReportTableView view(QStringLiteral("lvScores"), {QStringLiteral("Rank"), QStringLiteral("Call"), QStringLiteral("Score")});
    view.setRows(rows);
    return view.columnWidth(1);
}

// Beyond the thousand rows Qt measures, the widest text is still found, and
// a column is as wide as Qt would make it.
TEST(ReportTableView, AColumnFitsItsWidestTextWhereverItStands)
{
    const int measuredByQt = callColumnWidth(boardWithOneWideCall(1000, 0));
    EXPECT_GT(measuredByQt, callColumnWidth(boardWithOneWideCall(1000, -1)));
    EXPECT_EQ(callColumnWidth(boardWithOneWideCall(1001, 0)), measuredByQt);
    EXPECT_EQ(callColumnWidth(boardWithOneWideCall(5000, 4321)), measuredByQt);
}

} // namespace
