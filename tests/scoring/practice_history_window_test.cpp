/*
 * Drives the practice history dialog end to end through a fixture that builds a pileup tree, a
 * score history and timestamped run logs relative to a fixed clock. runWith registers a callback
 * for when the modal dialog appears, runs the test's steps inside it, presses Esc if the steps
 * left it open, and returns what the dialog's run gave back. Message boxes are faked: answers are
 * queued beforehand and the texts shown are read afterwards. The tests cover the table's figures
 * and remembered sort order, starting a pileup with F1, refusing to open when logs cannot be
 * scored, and the per-pileup chart.
 */
#include "common/name_list.h"
#include "common/ui/report_list_view.h"
#include "common/ui/chart_panel.h"
#include "common/ui/chart_window.h"
#include "scoring/practice_trend.h"
#include "scoring/ui/practice_history_window.h"
#include "support/chart_of.h"
#include "support/controls.h"
#include "support/fake_clock.h"
#include "support/fake_message_boxes.h"
#include "support/list_view_clicks.h"
#include "support/modal.h"
#include "support/pileup_tree.h"

#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// Every run stamp and every time-since figure is measured from this instant, which the fake clock
// also reports.
const QDateTime kNow(QDate(2019, 3, 5), QTime(14, 0));

class PracticeHistoryWindowTest : public ::testing::Test
{
protected:
    PracticeHistoryWindowTest() : clock(kNow), window(messages, clock)
    {
        // Hidden has NO in its test-data field, so it never becomes a row; alpha, Bravo and
        // charlie do, and only Bravo's history row carries on-site figures.
        pileups.setScoreHistory({"Bravo,K2XYZ,40,30,10,YES,NO,20", "Hidden,N/A,0,0,0,NO,NO,12",
                                 "alpha,N/A,0,0,0,YES,NO,12", "charlie,N/A,0,0,0,YES,NO,12"});
        for (const char *pileup : {"alpha", "Bravo", "charlie"})
            pileups.addValidCalls(pileup, PileupTree::calls(30));
        addRun("Bravo", "K1ABC", 60, 0); // aborted: counts nowhere
        addRun("Bravo", "W1AW", 30 * 60, 12);
        addRun("Bravo", "K1ABC", 50 * 60, 20);
        addRun("alpha", "N0CALL", 90, 10);
        addRun("alpha", "N0CALL", 3 * 60, 11);
        // A name left over from before; the run rebuilds the list, so this entry must be gone
        // afterwards.
        available.add("stale");
    }

    void addRun(const QString &pileup, const QString &player, int minutesAgo, int score)
    {
        // A run 90 minutes ago gets the stamp 2019-03-05-1230, since 60 * 90 seconds are taken off
        // kNow.
        const QString stamp = kNow.addSecs(-60 * minutesAgo).toString("yyyy-MM-dd-HHmm");
        pileups.addLog(pileup, player + "_" + stamp, PileupTree::calls(score));
    }

    // Runs the window and does `steps` while it is shown; the window is
    // closed with Esc afterwards unless the steps closed it.
    std::optional<QString> runWith(std::function<void(TfmPracticeHistory *)> steps)
    {
        whenModalShown<TfmPracticeHistory>([steps](TfmPracticeHistory *shown) {
            steps(shown);
            if (shown->isVisible())
                QTest::keyClick(control<TReportListView>(shown, "lvPracticeHistorys"), Qt::Key_Escape);
        });
        // run blocks while the dialog is modal, so the callback above must be registered first; it
        // returns the pileup to start, or nothing.
        return window.run(pileups.store, pileups.scoreHistoryFile(), available);
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
    FakeClock clock;
    TNameList available = TNameList::sortedUnique();
    TfmPracticeHistory window;
};

TEST_F(PracticeHistoryWindowTest, ShowsTheFiguresAndRemembersTheSortColumn)
{
    EXPECT_EQ(runWith([](TfmPracticeHistory *shown) {
                  TReportListView *list = control<TReportListView>(shown, "lvPracticeHistorys");
                  EXPECT_EQ(shown->windowTitle(), "Practice History");
                  EXPECT_EQ(control<QStatusBar>(shown, "sbarPracticeHistory")->currentMessage(),
                            "Note: Scores of zero are considered aborted attempts and are excluded");
                  EXPECT_EQ(list->toolTip(), "Select a pileup and press F1 to start the selected pileup.");
                  EXPECT_EQ(listview::titles(list), QStringList({"Test Event", "Attempts", "High Score", "Low Score",
                                                                 "Average Score", "Time Since Last Attempt"}));
                  // alpha's attempts of 10 and 11 average 10.5, shown as 10, and its latest run,
                  // 90 minutes ago, shows as 1 Hour. Bravo's score of 0 an hour ago is left out of
                  // every column, so its latest counted attempt is 30 hours old and shows as 1
                  // Day. charlie has no logs, hence zeros and N/A.
                  EXPECT_EQ(listview::rows(list), QList<QStringList>({{"alpha", "2", "11", "10", "10", "1 Hour"},
                                                                      {"Bravo", "2", "20", "12", "16", "1 Day"},
                                                                      {"charlie", "0", "0", "0", "0", "N/A"}}));
                  EXPECT_EQ(list->item(0, 0)->textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
                  EXPECT_EQ(list->item(0, 5)->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
                  const int bounds[][2] = {{90, 150}, {75, 100}, {100, 120}, {80, 120}, {80, 120}, {90, 250}};
                  for (int column = 0; column < 6; ++column) {
                      EXPECT_GE(list->columnWidth(column), bounds[column][0]) << column;
                      EXPECT_LE(list->columnWidth(column), bounds[column][1]) << column;
                  }
                  // Clicking the High Score title sorts highest first: 20, then 11, then 0.
                  listview::clickTitle(list, static_cast<int>(TPracticeColumn::HighScore));
                  EXPECT_EQ(listview::column(list, 0), QStringList({"Bravo", "alpha", "charlie"}));
              }),
              std::nullopt);
    // The figures were worked out from the score history's playable pileups.
    EXPECT_EQ(available.lines(), QStringList({"alpha", "Bravo", "charlie"}));
    // The sort column outlives the closed dialog, since the same window object is run again below.
    EXPECT_EQ(window.sortColumn(), TPracticeColumn::HighScore);

    // A new attempt since: the figures are worked out again, in the remembered order.
    addRun("charlie", "K1ABC", 20, 25);
    // The second run opens in the remembered High Score order, so charlie's new 25 puts it first;
    // 20 minutes ago shows as 0 Hours.
    runWith([](TfmPracticeHistory *shown) {
        TReportListView *list = control<TReportListView>(shown, "lvPracticeHistorys");
        EXPECT_EQ(listview::rows(list).first(), QStringList({"charlie", "1", "25", "25", "25", "0 Hours"}));
        EXPECT_EQ(listview::column(list, 0), QStringList({"charlie", "Bravo", "alpha"}));
        // Sorting by time since puts the most recent first: 20 minutes, 90 minutes, then 30 hours.
        listview::clickTitle(list, static_cast<int>(TPracticeColumn::TimeSince));
        EXPECT_EQ(listview::column(list, 0), QStringList({"charlie", "alpha", "Bravo"}));
    });
    EXPECT_EQ(window.sortColumn(), TPracticeColumn::TimeSince);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PracticeHistoryWindowTest, F1AsksBeforeStartingTheSelectedPileup)
{
    // Answers are used in queue order: the first confirmation gets Cancel, the second OK.
    messages.answerNext(TAnswer::Cancel);
    messages.answerNext(TAnswer::Ok);
    const std::optional<QString> start = runWith([this](TfmPracticeHistory *shown) {
        TReportListView *list = control<TReportListView>(shown, "lvPracticeHistorys");
        // Nothing is selected yet, so F1 must not ask anything.
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_TRUE(messages.shown().isEmpty()) << "no row is selected";
        // In the default order row 1 is Bravo.
        listview::clickRow(list, 1);
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_TRUE(shown->isVisible()) << "answered Cancel";
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_FALSE(shown->isVisible()) << "answered OK";
    });
    EXPECT_EQ(start, "Bravo");
    EXPECT_TRUE(window.wantsStart());
    EXPECT_EQ(messages.textsOf(Kind::OkCancel),
              QStringList({"Do you want to start Bravo?", "Do you want to start Bravo?"}));
}

TEST_F(PracticeHistoryWindowTest, LogsThatCannotBeScoredKeepTheWindowShut)
{
    QFile::remove(pileups.tree.path("program/Bravo/WavesAndChecks/calls.txt"));
    // run is called directly rather than through runWith, because no dialog is expected: the
    // missing valid calls file is found before the window is shown.
    EXPECT_EQ(window.run(pileups.store, pileups.scoreHistoryFile(), available), std::nullopt);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Valid calls file is missing -- cannot run this pileup"}));
}

TEST_F(PracticeHistoryWindowTest, ChartShowsTheAttemptsOfTheSelectedPileupAndSavesThemAsAPicture)
{
    window.setChartFolder(pileups.tree.path("charts"));
    QStringList series;
    QString note;
    QString caption;
    QString saved;
    runWith([&](TfmPracticeHistory *shown) {
        EXPECT_EQ(control<QPushButton>(shown, "bnChart")->text(), "Chart");
        // The Chart button stays disabled until a pileup row is selected.
        EXPECT_FALSE(control<QPushButton>(shown, "bnChart")->isEnabled());
        listview::clickRow(control<TReportListView>(shown, "lvPracticeHistorys"), 1); // Bravo
        EXPECT_TRUE(control<QPushButton>(shown, "bnChart")->isEnabled());
        // The chart is modal too, so its callback is registered before the Chart button is
        // clicked; that click returns only after reject closes the chart.
        whenModalShown<TfmChart>([&](TfmChart *chart) {
            caption = chart->windowTitle();
            // Not an ASSERT: the chart must still be closed below.
            const QChart *drawn = chartOf(control<TChartPanel>(chart, "chPractice"));
            EXPECT_NE(drawn, nullptr);
            // When no chart is drawn this walks an empty list, so reject below still runs.
            for (QAbstractSeries *line : drawn ? drawn->series() : QList<QAbstractSeries *>())
                series.append(QStringLiteral("%1:%2").arg(line->name()).arg(qobject_cast<QLineSeries *>(line)->count()));
            note = control<TChartPanel>(chart, "chPractice")->note()->text();
            QTest::mouseClick(control<QPushButton>(chart, "bnSavePng"), Qt::LeftButton);
            saved = control<QLabel>(chart, "lblSaved")->text();
            chart->reject();
        });
        QTest::mouseClick(control<QPushButton>(shown, "bnChart"), Qt::LeftButton);
        // The history stays open under the chart.
        EXPECT_TRUE(shown->isVisible());
    });
    EXPECT_EQ(caption, "Practice Trend of Bravo");
    // Bravo's zero attempt by K1ABC is left out, so each player has one point: W1AW's 12 and
    // K1ABC's 20.
    EXPECT_EQ(series, QStringList({"K1ABC:1", "W1AW:1"}));
    EXPECT_EQ(note, PracticeTrendTexts::ZerosLeftOut);
    EXPECT_EQ(saved, "Saved as " + pileups.tree.path("charts/Practice-Bravo.png"));
    // The saved file must be a PNG image, checked by its signature bytes.
    EXPECT_TRUE(pileups.tree.readBytes("charts/Practice-Bravo.png").startsWith("\x89PNG"));
}

} // namespace
