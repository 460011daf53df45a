/*
 * Exercises the modal scores table. board builds a two-row board, and show runs it with W9XYZ's
 * run highlighted while the given action works on the open window, which is rejected afterwards if
 * still shown. run returns true when Write to CSV closes the table and false when it is dismissed.
 * The paper-log callback passed at construction records each revision it receives and returns
 * savedForScoring, which a test can change between showings. setRunReviewer installs the callback
 * used by the review button.
 */
#include "common/ui/report_list_view.h"
#include "scoring/ui/scores_table_window.h"
#include "support/controls.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Row 0 is a computer log and row 1, W9XYZ, is a paper log; the two folders set the paths a
// paper-log revision gets.
TScoreboard board()
{
    TScoreboard b;
    b.caption = "Scores for Alpha";
    b.rows = {{"1", "K1ABC", "2019-03-05-1407", "12", "45", "Computer Log"},
              {"2", "W9XYZ", "2019-03-05-1410", "12", "40", "Paper Log"}};
    b.winnerSummary = "K1ABC with a score of 40 was the on-site winner. The average score was 30.";
    b.logsFolder = "/data/Alpha/Logs";
    b.paperLogsFolder = "/data/Alpha/PaperLogs";
    return b;
}

class ScoresTableTest : public ::testing::Test
{
protected:
    ScoresTableTest()
        : table(messages, [this](const TPaperLogRevision &log) {
              revised.append(log.logName + " " + log.paperLogPath + " " + log.computerLogPath);
              return savedForScoring;
          })
    {
    }

    // Shows the board and runs `act` on it while it is open.
    bool show(const std::function<void(TfmScoresTable *)> &act)
    {
        whenModalShown<TfmScoresTable>([act](TfmScoresTable *t) {
            act(t);
            if (t->isVisible())
                t->reject();
        });
        // The highlight matches row 1's player and timestamp.
        return table.run(board(), "W9XYZ_2019-03-05-1410");
    }

    FakeMessageBoxes messages;
    QStringList revised;
    bool savedForScoring = false;
    TfmScoresTable table;
};

TEST_F(ScoresTableTest, ShowsTheBoardWithTheFinishedRunInYellow)
{
    const bool csv = show([](TfmScoresTable *t) {
        EXPECT_EQ(t->windowTitle(), "Scores for Alpha");
        ASSERT_EQ(control<TReportTableView>(t, "lvScores")->rowCount(), 2);
        EXPECT_EQ(control<TReportTableView>(t, "lvScores")->model()->index(1, 5).data().toString(), "Paper Log");
        // The highlighted run's cells get a yellow background; row 0 keeps another colour.
        EXPECT_NE(control<TReportTableView>(t, "lvScores")->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
        EXPECT_EQ(control<TReportTableView>(t, "lvScores")->model()->index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
        EXPECT_EQ(control<QLabel>(t, "pnWinner")->text(), "K1ABC with a score of 40 was the on-site winner. The average score was 30.");
        QTest::keyClick(t, Qt::Key_Escape);
    });
    EXPECT_FALSE(csv);
}

TEST_F(ScoresTableTest, WriteToCsvClosesTheBoardAskingForTheFile)
{
    // Clicking Write to CSV closes the board, and run returns true.
    EXPECT_TRUE(show([](TfmScoresTable *t) { control<QPushButton>(t, "bnWriteCsv")->click(); }));
}

TEST_F(ScoresTableTest, DoubleClickOpensOnlyPaperLogs)
{
    show([](TfmScoresTable *t) {
        control<TReportTableView>(t, "lvScores")->selectRow(0);
        // lvScoresDblClick acts on the selected row, and row 0 is a computer log, so the callback
        // is never called.
        t->lvScoresDblClick();
    });
    EXPECT_TRUE(revised.isEmpty());

    // With the callback now reporting a save, the paper row closes the board.
    savedForScoring = true;
    show([](TfmScoresTable *t) {
        control<TReportTableView>(t, "lvScores")->selectRow(1);
        t->lvScoresDblClick();
        EXPECT_FALSE(t->isVisible());
    });
    ASSERT_EQ(revised.size(), 1);
    EXPECT_TRUE(revised.at(0).startsWith("W9XYZ_2019-03-05-1410 "));
    EXPECT_TRUE(revised.at(0).contains("PaperLogs/W9XYZ_2019-03-05-1410.log"));
    // The note to reopen the board comes as an error-kind box.
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
              QStringList({"To see effect of revisions reopen scoreboard"}));
}

// Tab goes through the buttons as they stand, left to right.
TEST_F(ScoresTableTest, TabReachesTheReviewBeforeWritingToCsv)
{
    // A do-nothing reviewer is enough, since this test only follows focus.
    table.setRunReviewer([](const QString &) {});
    QList<QWidget *> focused;
    whenModalShown<TfmScoresTable>([&focused](TfmScoresTable *t) {
        // Key clicks move focus only in an active window, so the test waits for activation before
        // pressing Tab.
        QApplication::setActiveWindow(t);
        ASSERT_TRUE(QTest::qWaitForWindowActive(t));
        QWidget *list = control<QWidget>(t, "lvScores");
        list->setFocus();
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused.append(QApplication::focusWidget());
        }
        EXPECT_EQ(focused, QList<QWidget *>({control<QWidget>(t, "bnReviewRun"), control<QWidget>(t, "bnWriteCsv")}));
        t->reject();
    });
    table.run(board(), "W9XYZ_2019-03-05-1410", /*offerReview=*/true);
    // Checked again outside the hook, because a failed ASSERT inside the hook returns from the
    // lambda before the list is filled.
    EXPECT_EQ(focused.size(), 2);
}

TEST_F(ScoresTableTest, AfterARunTheBoardOffersTheReviewOfThatRun)
{
    QStringList reviewed;
    table.setRunReviewer([&reviewed](const QString &runName) { reviewed.append(runName); });
    whenModalShown<TfmScoresTable>([](TfmScoresTable *t) {
        EXPECT_TRUE(control<QPushButton>(t, "bnReviewRun")->isVisible());
        EXPECT_EQ(control<QPushButton>(t, "bnReviewRun")->text(), "Review This Run");
        // A real mouse click, which the button answers only when it is shown.
        QTest::mouseClick(control<QPushButton>(t, "bnReviewRun"), Qt::LeftButton);
        // The review opens over the board, which stays.
        EXPECT_TRUE(t->isVisible());
        t->reject();
    });
    // The board is rejected after the review, so run returns false.
    EXPECT_FALSE(table.run(board(), "W9XYZ_2019-03-05-1410", /*offerReview=*/true));
    EXPECT_EQ(reviewed, QStringList({"W9XYZ_2019-03-05-1410"}));

    // Opened from the menu, or without the finished run on it, it offers nothing.
    for (const auto &[highlight, offer] : {std::pair{QString("W9XYZ_2019-03-05-1410"), false},
                                           std::pair{QString("N0CALL_2019-03-05-1500"), true}}) {
        // With offer false, or with a highlight that names no row of the board, the button stays
        // hidden.
        whenModalShown<TfmScoresTable>([](TfmScoresTable *t) {
            EXPECT_FALSE(control<QPushButton>(t, "bnReviewRun")->isVisible());
            t->reject();
        });
        table.run(board(), highlight, offer);
    }
    EXPECT_EQ(reviewed.size(), 1);
}

} // namespace
