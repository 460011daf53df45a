#include "common/ui/report_list_view.h"
#include "library/ui/clear_logs_dialog.h"
#include "support/controls.h"
#include "support/fake_message_boxes.h"
#include "support/list_view_clicks.h"
#include "support/modal.h"
#include "support/pileup_tree.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

const QString kBest = "BEST_2019-03-05-1407";
const QString kPaper = "PAPER_2019-03-05-1408";
const QString kComp = "COMP_2019-03-05-1409";

class ClearLogsDialogTest : public ::testing::Test
{
protected:
    ClearLogsDialogTest() : dialog(messages)
    {
        pileups.addValidCalls("Alpha", PileupTree::calls(30));
        addRun(kBest, 18, false);
        addRun(kPaper, 15, true);
        addRun(kComp, 12, false);
        pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20"});
    }

    // A run with its log, timed scores and report; a paper run also has its paper log.
    void addRun(const QString &run, int score, bool paper)
    {
        if (paper)
            pileups.addPaperLog("Alpha", run, PileupTree::calls(score));
        else
            pileups.addLog("Alpha", run, PileupTree::calls(score));
        pileups.tree.writeLines("data/Alpha/TimedScores/TS_" + run + ".txt", {"1 1 4"});
        pileups.tree.writeLines("data/Alpha/Reports/RP_" + run + ".csv", {"Details"});
    }

    // Which of the run's files are left: log, timed scores, report, paper log.
    QList<bool> filesLeft(const QString &run) const
    {
        return {pileups.tree.exists("data/Alpha/Logs/" + run + ".log"),
                pileups.tree.exists("data/Alpha/TimedScores/TS_" + run + ".txt"),
                pileups.tree.exists("data/Alpha/Reports/RP_" + run + ".csv"),
                pileups.tree.exists("data/Alpha/PaperLogs/" + run + ".log")};
    }

    // Runs the dialog and does `steps` while it is shown; the dialog is
    // closed with Esc afterwards unless the steps closed it.
    void runWith(std::function<void(TfmClearLogs *)> steps)
    {
        whenModalShown<TfmClearLogs>([steps](TfmClearLogs *shown) {
            steps(shown);
            if (shown->isVisible())
                QTest::keyClick(control<TReportListView>(shown, "lvClearLogs"), Qt::Key_Escape);
        });
        dialog.run(pileups.store, pileups.scoreHistoryFile(), "Alpha");
    }

    // Clicks a radio item where its round box is (the item's widget is wider than its text).
    static void clickItem(TfmClearLogs *shown, int index)
    {
        QRadioButton *item = shown->clearControlItem(index);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }

    static int checkedItem(const TfmClearLogs *shown)
    {
        for (int index = 0; index < 3; ++index) {
            if (shown->clearControlItem(index)->isChecked())
                return index;
        }
        return -1;
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
    TfmClearLogs dialog;
};

TEST_F(ClearLogsDialogTest, OpensRankedAndUnchecked)
{
    runWith([](TfmClearLogs *shown) {
        EXPECT_EQ(shown->windowTitle(), "Clearing logs for the Alpha pileup");
        // 355 high, and as wide as the columns need, 594 at least; not resizable.
        EXPECT_EQ(shown->height(), 355);
        EXPECT_GE(shown->width(), 594);
        EXPECT_EQ(shown->minimumSize(), shown->maximumSize());
        EXPECT_EQ(checkedItem(shown), 1);
        EXPECT_EQ(shown->clearControlItem(2)->text(), "Check all but the best score");
        EXPECT_EQ(control<QGroupBox>(shown, "rgClearControl")->toolTip(), "Check the logs to be removed");
        EXPECT_EQ(control<QPushButton>(shown, "bnContinue")->text(), "Remove Logs");
        EXPECT_EQ(control<QPushButton>(shown, "bnContinue")->toolTip(), "Click to remove checked logs");
        EXPECT_EQ(control<QPushButton>(shown, "bnCancel")->text(), "Close");
        TReportListView *list = control<TReportListView>(shown, "lvClearLogs");
        EXPECT_EQ(listview::titles(list), QStringList({"Player", "Time Stamp", "Log Type", "Score",
                                                       "Top Larkmoor Score", "Average Larkmoor Score"}));
        EXPECT_EQ(listview::rows(list),
                  QList<QStringList>({{"BEST", "2019-03-05-1407", "Computer", "18", "41", "33"},
                                      {"PAPER", "2019-03-05-1408", "Paper", "15", "41", "33"},
                                      {"COMP", "2019-03-05-1409", "Computer", "12", "41", "33"}}));
        EXPECT_EQ(listview::checks(list), QList<bool>({false, false, false}));
        EXPECT_GE(list->columnWidth(0), 150);
        EXPECT_LE(list->columnWidth(0), 200);
        EXPECT_GE(list->columnWidth(1), 150);
        EXPECT_LE(list->columnWidth(1), 250);
    });
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ClearLogsDialogTest, RemovesTheFilesOfTheCheckedRowsOnly)
{
    runWith([this](TfmClearLogs *shown) {
        TReportListView *list = control<TReportListView>(shown, "lvClearLogs");
        QTest::mouseClick(control<QPushButton>(shown, "bnContinue"), Qt::LeftButton);
        EXPECT_EQ(messages.textsOf(Kind::Information), QStringList({"There are no checked logs"}));

        clickItem(shown, 2);
        EXPECT_EQ(listview::checks(list), QList<bool>({false, true, true}));
        listview::clickCheckBox(list, 2); // keep COMP after all
        listview::clickRow(list, 0);      // selected, not checked
        EXPECT_EQ(listview::checks(list), QList<bool>({false, true, false}));

        QTest::mouseClick(control<QPushButton>(shown, "bnContinue"), Qt::LeftButton);
        EXPECT_EQ(listview::column(list, 0), QStringList({"BEST", "COMP"}));
        EXPECT_EQ(listview::checks(list), QList<bool>({false, false}));
        EXPECT_TRUE(shown->isVisible());

        // Checked and then closed: closing deletes nothing.
        clickItem(shown, 0);
        EXPECT_EQ(listview::checks(list), QList<bool>({true, true}));
        QTest::mouseClick(control<QPushButton>(shown, "bnCancel"), Qt::LeftButton);
        EXPECT_FALSE(shown->isVisible());
    });
    EXPECT_EQ(filesLeft(kPaper), QList<bool>({false, false, false, false}));
    EXPECT_EQ(filesLeft(kBest), QList<bool>({true, true, true, false}));
    EXPECT_EQ(filesLeft(kComp), QList<bool>({true, true, true, false}));
    EXPECT_EQ(messages.shown().size(), 1);

    // Opened again: "Uncheck all" and no row checked, whatever was chosen before.
    runWith([](TfmClearLogs *shown) {
        EXPECT_EQ(checkedItem(shown), 1);
        EXPECT_EQ(listview::column(control<TReportListView>(shown, "lvClearLogs"), 0), QStringList({"BEST", "COMP"}));
        EXPECT_EQ(listview::checks(control<TReportListView>(shown, "lvClearLogs")), QList<bool>({false, false}));
    });
}

// At the window's starting size every column shows whole, the on-site
// scores at the right included, even with the longest player a score keeps.
TEST_F(ClearLogsDialogTest, EveryColumnShowsAtTheStartingSize)
{
    addRun("ABCDEFGHIJKLMNOPQRSTUV_2019-03-05-1410", 11, false);
    pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20", "Alpha,K9WIN,4100,3356,744,YES,YES,20"});
    QStringList cut = {"not shown"};
    runWith([&cut](TfmClearLogs *shown) { cut = listview::cutColumns(control<TReportListView>(shown, "lvClearLogs")); });
    EXPECT_EQ(cut, QStringList());
}

// The window sizes itself from the rows, not from how it was left: opened
// again for the same pileup it is as wide as before.
TEST_F(ClearLogsDialogTest, OpeningAgainGivesTheSameWidth)
{
    QList<int> widths;
    for (int i = 0; i < 3; ++i)
        runWith([&widths](TfmClearLogs *shown) { widths.append(shown->width()); });
    EXPECT_EQ(widths, QList<int>({widths.first(), widths.first(), widths.first()}));
}

} // namespace
