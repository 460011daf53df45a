/*
 * Drives the TfmPrepareReport dialog over the ReportPileup fixture. A callback given to
 * whenModalShown acts inside the modal window while run() waits for it to close. The test then
 * checks run()'s result, wantsReports(), the files in the Alpha reports folder and the messages
 * shown. The callback must be set before run() is called, because run() returns only once the
 * window has closed.
 */
#include "reports/ui/prepare_report_window.h"
#include "common/ui/report_list_view.h"
#include "common/file_system.h"
#include "report_window_fixture.h"
#include "support/controls.h"
#include "support/list_view_clicks.h"
#include "support/modal.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// Returns the text of every column of one row; each item is dereferenced, so the row must exist.
QStringList rowTexts(const QTableWidget *list, int row)
{
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column)
        texts.append(list->item(row, column)->text());
    return texts;
}

// Returns the tick state of the first column for each row, from top to bottom.
QList<bool> checkMarks(const QTableWidget *list)
{
    QList<bool> marks;
    for (int row = 0; row < list->rowCount(); ++row)
        marks.append(list->item(row, 0)->checkState() == Qt::Checked);
    return marks;
}

// ReportPileup supplies the pileup tree and the message boxes that are passed to the window, so
// every test starts from the same three runs.
class PrepareReportWindowTest : public ::testing::Test, public ReportPileup
{
protected:
    // Base classes are built before members, so messages already exists when the window receives
    // it.
    PrepareReportWindowTest() : window(messages) {}

    bool run(const TPileupName &pileup = "Alpha")
    {
        // The score-history file and the pileup name are passed on each call, so one window object
        // can be run twice in a test.
        return window.run(pileups.store, pileups.scoreHistoryFile(), pileup);
    }

    // Bare file names of the files in the Alpha reports folder; the list is empty while no report
    // has been written.
    QStringList reportFiles() const
    {
        QStringList names;
        for (const QString &path : listFiles(reportsFolder()))
            names.append(fileNameOf(path));
        return names;
    }

    TfmPrepareReport window;
};

TEST_F(PrepareReportWindowTest, ListsTheRankedRunsAndAppliesEveryCheckRule)
{
    QStringList columns;
    QStringList rows[3];
    QList<QList<bool>> marks;
    whenModalShown<TfmPrepareReport>([&](TfmPrepareReport *w) {
        QTableWidget *list = control<TReportListView>(w, "lvReportLogs");
        for (int column = 0; column < list->columnCount(); ++column)
            columns.append(list->horizontalHeaderItem(column)->text());
        for (int row = 0; row < 3 && row < list->rowCount(); ++row)
            rows[row] = rowTexts(list, row);
        // There is one row per run. The Score column (index 3) is right-aligned; player names are
        // not.
        EXPECT_EQ(list->rowCount(), 3);
        EXPECT_TRUE(list->item(0, 3)->textAlignment() & Qt::AlignRight);
        EXPECT_FALSE(list->item(0, 0)->textAlignment() & Qt::AlignRight);
        EXPECT_GE(list->columnWidth(0), 150);
        EXPECT_LE(list->columnWidth(1), 250);
        marks.append(checkMarks(list)); // "Uncheck all" is selected on opening
        w->rgReportControlItems.at(0)->click();
        marks.append(checkMarks(list));
        w->rgReportControlItems.at(2)->click();
        marks.append(checkMarks(list));
        // The rule applies again on a click of the item already selected.
        list->item(2, 0)->setCheckState(Qt::Checked);
        w->rgReportControlItems.at(2)->click();
        marks.append(checkMarks(list));
        w->rgReportControlItems.at(1)->click();
        marks.append(checkMarks(list));
        control<QPushButton>(w, "bnCancel")->click();
    });
    EXPECT_FALSE(run());
    EXPECT_EQ(window.windowTitle(), "Preparing reports for the Alpha pileup");
    EXPECT_EQ(control<QGroupBox>(window, "rgReportControl")->title(), "  Check the Players to Include in the Report  ");
    EXPECT_EQ(columns, QStringList({"Player", "Time Stamp", "Log Type", "Score", "Top Larkmoor Score",
                                    "Average Larkmoor Score"}));
    // Rows are ranked by score, highest first. W2PAP's paper log holds five valid calls, K1ABC's
    // log holds three (XX9X is not a valid call), and N0OB's holds one. The last two columns show
    // the history row's 41 and 33.
    EXPECT_EQ(rows[0], QStringList({"W2PAP", "2019-03-05-1500", "Paper", "5", "41", "33"}));
    EXPECT_EQ(rows[1], QStringList({"K1ABC", "2019-03-05-1407", "Computer", "3", "41", "33"}));
    EXPECT_EQ(rows[2], QStringList({"N0OB", "2019-03-05-1612", "Computer", "1", "41", "33"}));
    // Snapshots in order: Uncheck all on opening, Check all, best score only, best score again
    // after a hand tick on the third row, then Uncheck all.
    EXPECT_EQ(marks, QList<QList<bool>>({{false, false, false},
                                         {true, true, true},
                                         {true, false, false},
                                         {true, false, false},
                                         {false, false, false}}));
    // Cancel makes run() and wantsReports() false, writes no file and shows no message.
    EXPECT_FALSE(window.wantsReports());
    EXPECT_TRUE(reportFiles().isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PrepareReportWindowTest, PrepareReportsWritesTheReportsOfTheTickedRowsOnly)
{
    whenModalShown<TfmPrepareReport>([](TfmPrepareReport *w) {
        // The best-score rule ticks W2PAP, and the hand tick adds N0OB, so only K1ABC stays
        // unticked.
        w->rgReportControlItems.at(2)->click();
        // A tick by hand beside the rule: the best run and the last one.
        control<TReportListView>(w, "lvReportLogs")->item(2, 0)->setCheckState(Qt::Checked);
        control<QPushButton>(w, "bnPrepareReports")->click();
    });
    EXPECT_TRUE(run());
    EXPECT_TRUE(window.wantsReports());
    EXPECT_EQ(reportFiles(), QStringList({"RP_N0OB_2019-03-05-1612.csv", "RP_W2PAP_2019-03-05-1500.csv"}));
    // Logged calls come first, then the rest, each group ordered by call. K1ABC is not in the
    // paper log, so it comes last with NO.
    EXPECT_EQ(pileups.tree.readBytes("data/Alpha/Reports/RP_W2PAP_2019-03-05-1500.csv"),
              "Report for Player: W2PAP\r\nTime stamp: 2019-03-05-1500\r\nPlaying pileup: Alpha\r\n"
              "Logging method: Paper\r\nPlayer score:5\r\nTop on-site score:41\r\nAvg on-site score:33\r\n"
              " \r\nDetails\r\nValid Calls,IsInPlayerLog\r\n"
              "A1BC,YES\r\nJA1QRP,YES\r\nN0PE,YES\r\nQ2RS,YES\r\nW9XYZ,YES\r\nK1ABC,NO\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());

    // Opening again starts from "Uncheck all": nothing ticked writes nothing,
    // and the caller still goes on to the reports there are.
    whenModalShown<TfmPrepareReport>([](TfmPrepareReport *w) {
        EXPECT_EQ(checkMarks(control<TReportListView>(w, "lvReportLogs")), QList<bool>({false, false, false}));
        EXPECT_TRUE(w->rgReportControlItems.at(1)->isChecked());
        control<QPushButton>(w, "bnPrepareReports")->click();
    });
    // run() is true even with nothing ticked, and the two reports written before stay in place.
    EXPECT_TRUE(run());
    EXPECT_EQ(reportFiles().size(), 2);
}

TEST_F(PrepareReportWindowTest, EscapeClosesWithoutWriting)
{
    whenModalShown<TfmPrepareReport>([](TfmPrepareReport *w) {
        w->rgReportControlItems.at(0)->click();
        // Escape on the list closes the dialog as a cancel, even after Check all was chosen.
        QTest::keyClick(control<TReportListView>(w, "lvReportLogs"), Qt::Key_Escape);
    });
    EXPECT_FALSE(run());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(reportFiles().isEmpty());
}

TEST_F(PrepareReportWindowTest, APileupWithoutHistoryRowDoesNotOpen)
{
    pileups.addLog("Gamma", "K1ABC_2019-03-05-1407", {"K1ABC"});
    pileups.addValidCalls("Gamma", {"K1ABC"});
    // Gamma has a log and valid calls but no score-history row, so the error shows instead of a
    // dialog.
    EXPECT_FALSE(opensModal([this] { EXPECT_FALSE(run("Gamma")); }));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"No pileup found to report on - Please select one"}));
}

TEST_F(PrepareReportWindowTest, AReportThatCannotBeWrittenStopsWithTheReason)
{
    // A folder where the report of the best run would go.
    pileups.tree.makeFolder("data/Alpha/Reports/RP_W2PAP_2019-03-05-1500.csv");
    // A folder sits where W2PAP's report would be written, so writing stops at that run with one
    // error. K1ABC's report, which ranks after it, is never written.
    whenModalShown<TfmPrepareReport>([](TfmPrepareReport *w) {
        w->rgReportControlItems.at(0)->click();
        control<QPushButton>(w, "bnPrepareReports")->click();
    });
    EXPECT_FALSE(run());
    EXPECT_EQ(messages.textsOf(Kind::Error).size(), 1);
    EXPECT_FALSE(pileups.tree.exists("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv"));
}

// At the window's starting size every column shows whole, the on-site
// scores at the right included, even with the longest player a score keeps.
TEST_F(PrepareReportWindowTest, EveryColumnShowsAtTheStartingSize)
{
    // A 22-character player name and four-digit on-site scores make the widest cells the list has
    // to fit.
    pileups.addLog("Alpha", "ABCDEFGHIJKLMNOPQRSTUV_2019-03-05-1410", {"K1ABC"});
    pileups.setScoreHistory({"Alpha,K9WIN,4100,3356,744,YES,YES,20"});
    // The list starts non-empty, so the check below fails if the window never shows.
    QStringList cut = {"not shown"};
    whenModalShown<TfmPrepareReport>([&cut](TfmPrepareReport *shown) {
        // An empty result from cutColumns means no column's text is cut off.
        cut = listview::cutColumns(control<TReportListView>(shown, "lvReportLogs"));
        shown->reject();
    });
    run();
    EXPECT_EQ(cut, QStringList());
}

} // namespace
