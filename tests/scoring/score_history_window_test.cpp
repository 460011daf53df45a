/*
 * Drives the score-history window through its modal run. Each test writes or reuses a
 * ScoreHistory.csv in a temporary tree, hooks steps that act on the shown window through
 * whenModalShown, and then calls run. The optional result of run is the event chosen to start, or
 * nullopt. Fake message boxes record every box shown and answer OkCancel boxes from a queue, and a
 * fake opener records each page asked for. The fixture keeps one window across runs, so a sort
 * column chosen in one showing carries into the next, and wantsStart reflects only the latest
 * showing.
 */
#include "common/ui/report_list_view.h"
#include "scoring/ui/score_history_window.h"
#include "support/controls.h"
#include "support/fake_document_opener.h"
#include "support/fake_message_boxes.h"
#include "support/list_view_clicks.h"
#include "support/modal.h"
#include "support/temp_tree.h"

#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

class ScoreHistoryWindowTest : public ::testing::Test
{
protected:
    // The window member is declared after messages and opener, so both are already built when its
    // constructor receives them; moving the window above them would hand it unconstructed objects.
    ScoreHistoryWindowTest() : window(messages, opener)
    {
        // Four rows in no sorted order, with events in mixed letter case and two winners that
        // differ only in case (k2xyz and K2XYZ); every row carries an eighth field that the window
        // never shows as a column.
        file = tree.writeLines("ScoreHistory.csv", {
                                                       "Delta,k2xyz,40,30,10,YES,NO,20",
                                                       "alpha,N/A,0,0,0,YES,NO,12",
                                                       "Charlie,K2XYZ,45,30,15,NO,YES,20",
                                                       "bravo,W1AW,38,35,5,NO,NO,20",
                                                   });
    }

    // Runs the window and does `steps` while it is shown; the window is
    // closed with Esc afterwards unless the steps closed it.
    std::optional<QString> runWith(std::function<void(TfmScoreHistory *)> steps)
    {
        // run does not return while the window is shown, so the steps have to be hooked to its
        // showing before run is called.
        whenModalShown<TfmScoreHistory>([steps](TfmScoreHistory *shown) {
            steps(shown);
            // Steps that end with F1 and OK close the window themselves; Esc is sent only to a
            // window that is still visible.
            if (shown->isVisible())
                QTest::keyClick(control<TReportListView>(shown, "lvScores"), Qt::Key_Escape);
        });
        return window.run(file);
    }

    TempTree tree;
    QString file;
    FakeMessageBoxes messages;
    FakeDocumentOpener opener;
    TfmScoreHistory window;
};

TEST_F(ScoreHistoryWindowTest, MissingFileShowsItsErrorAndTheWindowStaysShut)
{
    // With no file the window is never shown, so no hook is needed and run returns nullopt at
    // once.
    EXPECT_EQ(window.run(tree.path("Nowhere.csv")), std::nullopt);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Can not find the ScoreHistory file - contact support"}));
}

TEST_F(ScoreHistoryWindowTest, ShowsTheRowsAndRemembersTheSortColumn)
{
    EXPECT_EQ(runWith([](TfmScoreHistory *shown) {
                  EXPECT_EQ(shown->windowTitle(), "Score History - Results from the on-site competitions");
                  EXPECT_EQ(control<QStatusBar>(shown, "sbarNotes")->currentMessage(),
                            "Test Data indicates availability of the audio and check files. Timed Scores indicates "
                            "availability of data necessary for Morse Race.");
                  EXPECT_EQ(control<TReportListView>(shown, "lvScores")->toolTip(), "Select a pileup and press F1 to start the selected pileup.");
                  EXPECT_EQ(listview::titles(control<TReportListView>(shown, "lvScores")),
                            QStringList({"Event", "Winner", "Top Score", "Average Score", "Top - Average",
                                         "Test Data", "Timed Scores"}));
                  // Rows come out ordered by event without regard to letter case, not in file
                  // order, and only the first seven fields appear.
                  EXPECT_EQ(listview::rows(control<TReportListView>(shown, "lvScores")),
                            QList<QStringList>({{"alpha", "N/A", "0", "0", "0", "YES", "NO"},
                                                {"bravo", "W1AW", "38", "35", "5", "NO", "NO"},
                                                {"Charlie", "K2XYZ", "45", "30", "15", "NO", "YES"},
                                                {"Delta", "k2xyz", "40", "30", "10", "YES", "NO"}}));
                  // Numeric columns such as Top Score are right-aligned, while the YES/NO column
                  // at index 5 stays left-aligned.
                  EXPECT_EQ(control<TReportListView>(shown, "lvScores")->item(0, 2)->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
                  EXPECT_EQ(control<TReportListView>(shown, "lvScores")->item(0, 5)->textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
                  // Every column shows its title and its widest cell in full.
                  for (int column = 0; column < control<TReportListView>(shown, "lvScores")->columnCount(); ++column) {
                      EXPECT_GE(control<TReportListView>(shown, "lvScores")->columnWidth(column),
                                control<TReportListView>(shown, "lvScores")->horizontalHeader()->sectionSizeHint(column));
                  }
                  // Sorting by Test Data puts the NO rows (Charlie, bravo) before the YES rows
                  // (Delta, alpha).
                  listview::clickTitle(control<TReportListView>(shown, "lvScores"), static_cast<int>(THistoryColumn::TestData));
                  EXPECT_EQ(listview::column(control<TReportListView>(shown, "lvScores"), 0), QStringList({"Charlie", "bravo", "Delta", "alpha"}));
              }),
              std::nullopt);
    EXPECT_FALSE(window.isVisible());
    // The window keeps the column clicked last after it closes, and the next run reads it.
    EXPECT_EQ(window.sortColumn(), THistoryColumn::TestData);

    // The file changed meanwhile: it is read again, in the remembered order.
    tree.writeLines("ScoreHistory.csv", {"Delta,k2xyz,40,30,10,YES,NO,20", "Echo,A1BC,45,32,13,NO,YES,20"});
    // Echo has NO and Delta has YES, so the remembered Test Data order shows Echo first; clicking
    // Event then gives Delta, Echo.
    runWith([](TfmScoreHistory *shown) {
        EXPECT_EQ(listview::column(control<TReportListView>(shown, "lvScores"), 0), QStringList({"Echo", "Delta"}));
        listview::clickTitle(control<TReportListView>(shown, "lvScores"), static_cast<int>(THistoryColumn::Event));
        EXPECT_EQ(listview::column(control<TReportListView>(shown, "lvScores"), 0), QStringList({"Delta", "Echo"}));
    });
    EXPECT_EQ(window.sortColumn(), THistoryColumn::Event);
    // Neither showing put up a box of any kind.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ScoreHistoryWindowTest, F1StartsOnlyASelectedPileupWithTestData)
{
    // Answers are queued in the order the OkCancel boxes come up: the first F1 on Delta gets
    // Cancel, the second gets OK.
    messages.answerNext(TAnswer::Cancel);
    messages.answerNext(TAnswer::Ok);
    const std::optional<QString> start = runWith([this](TfmScoreHistory *shown) {
        TReportListView *list = control<TReportListView>(shown, "lvScores");
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_TRUE(messages.shown().isEmpty()) << "no row is selected";

        // Indexes follow the sorted order alpha, bravo, Charlie, Delta.
        listview::clickRow(list, 1); // bravo: no test data
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_EQ(messages.textsOf(Kind::Information),
                  QStringList({"Selected pileup bravo has insufficient data to run - Please select another"}));
        EXPECT_TRUE(shown->isVisible());

        listview::clickRow(list, 3); // Delta
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_TRUE(shown->isVisible()) << "answered Cancel";
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_FALSE(shown->isVisible()) << "answered OK";
    });
    // run returns the event of the row confirmed with OK, and wantsStart reports that a start was
    // chosen.
    EXPECT_EQ(start, "Delta");
    EXPECT_TRUE(window.wantsStart());
    // Both F1 presses on Delta asked the same question; only the answer differed.
    EXPECT_EQ(messages.textsOf(Kind::OkCancel),
              QStringList({"Do you want to start Delta?", "Do you want to start Delta?"}));

    // A later showing that is only closed starts nothing.
    EXPECT_EQ(runWith([](TfmScoreHistory *) {}), std::nullopt);
    // Closing with Esc leaves wantsStart false again after the earlier true.
    EXPECT_FALSE(window.wantsStart());
}

TEST_F(ScoreHistoryWindowTest, DoubleClickOpensTheWinnersLookupPage)
{
    runWith([](TfmScoreHistory *shown) {
        TReportListView *list = control<TReportListView>(shown, "lvScores");
        // Below the last row: nothing is selected, nothing opens.
        listview::doubleClickAt(list, QPoint(10, list->viewport()->height() - 5));
        // alpha's winner is N/A, and no page is expected for it.
        listview::doubleClickAt(list, listview::cellCentre(list, 0)); // alpha: no winner
        // Delta's cell reads k2xyz, yet the single page expected ends in upper-case K2XYZ; the two
        // earlier double-clicks add nothing.
        listview::doubleClickAt(list, listview::cellCentre(list, 3)); // Delta's k2xyz
    });
    // The first row of that winner gives the page.
    EXPECT_EQ(opener.opened, QStringList({callLookupAddress() + "K2XYZ"}));
}

} // namespace
