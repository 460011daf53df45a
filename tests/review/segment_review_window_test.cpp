/*
 * Drives the TfmReviewSegments dialog through its widgets, which are found by object name, using a
 * recording audio player and recording message boxes. Each test opens the dialog modally through
 * run and does its work in a callback that fires once the dialog is shown; the dialog is closed
 * afterwards if the callback left it open. Header clicks, keys, the Stop button and direct calls
 * to the timer slot move the playback. The checks read cell backgrounds, labels, the timer and the
 * exact player calls. A parameterised test repeats the layout checks at a second application font.
 */
#include "store/pileup_store.h"
#include "review/ui/segment_review_window.h"
#include "support/controls.h"
#include "support/cut_off.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"
#include "support/temp_tree.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Call and Time Stamp come first, the segment columns start at 2, and Avg is 18, so second 60 is
// column 5.
constexpr int AvgColumn = 18;
int columnOf(int second)
{
    return 2 + second / 20;
}

// A cell's background by name: "none" when the view's own colours show.
QString backgroundOf(const QTableWidget *table, int row, int column)
{
    // The item at this row and column must exist.
    const QBrush brush = table->item(row, column)->background();
    // QColor::name gives lower-case "#rrggbb", which matches the constants below.
    return brush.style() == Qt::NoBrush ? QStringLiteral("none") : brush.color().name();
}

const QString Red = QStringLiteral("#ff0000");
const QString Yellow = QStringLiteral("#ffff00");
const QString White = QStringLiteral("#ffffff");
const QString None = QStringLiteral("none");

class SegmentReviewWindowTest : public ::testing::Test
{
protected:
    // Six on-site runs, one off-site run (N0CALL) and an audio file make up the Race pileup. K6FF,
    // with the fewest characters, is left out of the top five.
    SegmentReviewWindowTest() : store(tree.path("program"), tree.path("data/"))
    {
        onSite("K1AA", {"10,1,5", "30,2,12", "70,3,18"});
        onSite("K2BB", {"12,1,4", "45,2,9"});
        onSite("K3CC", {"15,1,6"});
        onSite("K4DD", {"25,1,5"});
        onSite("K5EE", {"50,1,3"});
        onSite("K6FF", {"60,1,2"});
        tree.writeLines("data/Race/TimedScores/TS_N0CALL_2019-01-05-1200.txt", {"22,1,4"});
        tree.writeBytes("program/Race/WavesAndChecks/race.wav", "RIFF");
    }

    void onSite(const QString &call, const QStringList &lines)
    {
        tree.writeLines(QString("program/Race/TimedScores/TS_%1_2018-11-29-1530.txt").arg(call), lines);
    }
    QString audioFile() const { return tree.path("program/Race/WavesAndChecks/race.wav"); }

    // Opens the review and runs `body` while the window is shown; the window
    // is closed afterwards if the body left it open.
    void whileShown(const std::function<void(TfmReviewSegments &)> &body) { whileShown(window, body); }
    void whileShown(TfmReviewSegments &review, const std::function<void(TfmReviewSegments &)> &body)
    {
        bool shown = false;
        // The hook runs once the dialog is up, and rejecting the dialog lets run return.
        whenModalShown<TfmReviewSegments>([&](TfmReviewSegments *dialog) {
            shown = true;
            body(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        // run blocks while the dialog is modal, so the body's checks happen inside it.
        review.run(store, "Race");
        // Fails the test if the dialog never showed, as when run returns early.
        EXPECT_TRUE(shown);
    }

    static void clickHeader(TfmReviewSegments &w, int column)
    {
        QHeaderView *header = control<QTableWidget>(w, "lvReviewSegments")->horizontalHeader();
        // Clicks the middle of the section, found from its viewport position and size, so the
        // click lands in the intended column at any column width.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    // The background of every column of every row, checking that the rows agree.
    static QStringList columnColours(const TfmReviewSegments &w)
    {
        QStringList colours;
        // Row 0 gives each column's colour, and every other row must match it.
        for (int column = 0; column < control<QTableWidget>(w, "lvReviewSegments")->columnCount(); ++column) {
            colours.append(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), 0, column));
            for (int row = 1; row < control<QTableWidget>(w, "lvReviewSegments")->rowCount(); ++row)
                EXPECT_EQ(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), row, column), colours.last()) << row << "," << column;
        }
        return colours;
    }

    TempTree tree;
    TPileupStore store;
    FakeAudioPlayer audio;
    FakeMessageBoxes messages;
    // One window per test, reused for each opening within that test.
    TfmReviewSegments window{audio, messages};
};

TEST_F(SegmentReviewWindowTest, ShowsTheSegmentTable)
{
    whileShown([](TfmReviewSegments &w) {
        EXPECT_EQ(w.windowTitle(), "Segment Review of Race");
        // The window is 984 by 222, and the table fills the top 153 pixels.
        EXPECT_EQ(w.size(), QSize(984, 222));
        EXPECT_EQ(control<QTableWidget>(w, "lvReviewSegments")->geometry(), QRect(0, 0, 984, 153));
        EXPECT_TRUE(control<QTableWidget>(w, "lvReviewSegments")->font().bold());
        EXPECT_TRUE(control<QTableWidget>(w, "lvReviewSegments")->showGrid());
        QStringList headers;
        for (int column = 0; column < control<QTableWidget>(w, "lvReviewSegments")->columnCount(); ++column)
            headers.append(control<QTableWidget>(w, "lvReviewSegments")->horizontalHeaderItem(column)->text());
        // The headers match the table's own header list, with second 60 over column 5.
        EXPECT_EQ(headers, SegmentTableHeaders());
        EXPECT_EQ(headers.at(5), "60");

        const QList<QStringList> &rows = w.review().table().rows();
        // Seven rows: the top five, N0CALL, and its shortfall row.
        ASSERT_EQ(control<QTableWidget>(w, "lvReviewSegments")->rowCount(), 7);
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 19; ++column)
                EXPECT_EQ(control<QTableWidget>(w, "lvReviewSegments")->item(row, column)->text(), rows.at(row).at(column)) << row << "," << column;
        }
        // K1AA's lines give 5 characters by second 10, 12 by second 30 and 18 by second 70. So
        // segment 0 shows 5, segment 20 shows 12 - 5 = 7, and segment 60 shows 18 - 12 = 6; column
        // 4 is skipped.
        const QStringList k1aa = {control<QTableWidget>(w, "lvReviewSegments")->item(0, 0)->text(), control<QTableWidget>(w, "lvReviewSegments")->item(0, 2)->text(),
                                  control<QTableWidget>(w, "lvReviewSegments")->item(0, 3)->text(), control<QTableWidget>(w, "lvReviewSegments")->item(0, 5)->text()};
        EXPECT_EQ(k1aa, QStringList({"K1AA", "5", "7", "6"}));
        EXPECT_EQ(control<QTableWidget>(w, "lvReviewSegments")->item(6, 0)->text(), "*Min-N0CALL");
        // Column 0 keeps a width between 50 and 150 pixels.
        EXPECT_GE(control<QTableWidget>(w, "lvReviewSegments")->columnWidth(0), 50);
        EXPECT_LE(control<QTableWidget>(w, "lvReviewSegments")->columnWidth(0), 150);
        // Every column is in view.
        int width = 0;
        for (int column = 0; column < 19; ++column)
            width += control<QTableWidget>(w, "lvReviewSegments")->columnWidth(column);
        EXPECT_LE(width, control<QTableWidget>(w, "lvReviewSegments")->viewport()->width());

        QStringList offsets;
        for (int i = 0; i < control<QComboBox>(w, "cbOffset")->count(); ++i)
            offsets.append(control<QComboBox>(w, "cbOffset")->itemText(i));
        EXPECT_EQ(offsets, QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        // The offset starts at 0 seconds.
        EXPECT_EQ(control<QComboBox>(w, "cbOffset")->currentText(), "0");
        EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "Select the number of seconds for playback to begin prior to selected segment");
        EXPECT_EQ(control<QLabel>(w, "sbarNotePanel")->text(), "*This is the difference between the minimum new characters of the top "
                                           "five and the new characters of the best offsite player");
        // The timer is set to one second and stays idle until a segment is chosen.
        EXPECT_EQ(control<QTimer>(w, "tmPrevSegmentTimer")->interval(), 1000);
        EXPECT_FALSE(control<QTimer>(w, "tmPrevSegmentTimer")->isActive());

        // Before any choice every column but the first is white.
        QStringList expected(19, White);
        expected[0] = None;
        EXPECT_EQ(columnColours(w), expected);
    });
    // Showing the window alone sends nothing to the player.
    EXPECT_TRUE(audio.calls.isEmpty());
}

TEST_F(SegmentReviewWindowTest, AHeaderClickPlaysTheSegmentWithItsLeadIn)
{
    whileShown([this](TfmReviewSegments &w) {
        // A lead-in of 5 seconds before second 60 plays 55 to 80.
        control<QComboBox>(w, "cbOffset")->setCurrentText("5");
        clickHeader(w, columnOf(60));
        EXPECT_EQ(audio.calls, QStringList({"open " + audioFile(), "rewind", "setStartMs 55000", "setEndMs 80000",
                                            "play"}));
        EXPECT_TRUE(control<QTimer>(w, "tmPrevSegmentTimer")->isActive());
        QStringList expected(19, None);
        expected[columnOf(40)] = Red;
        expected[columnOf(60)] = Yellow;
        for (int column = columnOf(80); column <= AvgColumn; ++column)
            expected[column] = White;
        EXPECT_EQ(columnColours(w), expected);

        // Five direct calls to the timer slot count as five ticks, and the lead-in stays red
        // through them.
        for (int tick = 1; tick <= 5; ++tick)
            w.tmPrevSegmentTimerTimer();
        EXPECT_EQ(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), 0, columnOf(40)), Red);
        w.tmPrevSegmentTimerTimer(); // the sixth tick ends the lead-in
        expected[columnOf(40)] = White;
        EXPECT_EQ(columnColours(w), expected);
        EXPECT_TRUE(control<QTimer>(w, "tmPrevSegmentTimer")->isActive());

        audio.calls.clear();
        // With the position at the 80000 end, the next tick stops and rewinds the player.
        audio.position = 80000;
        w.tmPrevSegmentTimerTimer();
        // Reaching the end also turns the timer off.
        EXPECT_FALSE(control<QTimer>(w, "tmPrevSegmentTimer")->isActive());
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));

        // "Call", "Time Stamp" and "Avg" choose nothing.
        audio.calls.clear();
        for (const int column : {0, 1, AvgColumn})
            clickHeader(w, column);
        EXPECT_TRUE(audio.calls.isEmpty());
        EXPECT_EQ(columnColours(w), expected);

        // The first segment has no lead-in.
        clickHeader(w, columnOf(0));
        // mid(2, 2) skips open and rewind to read the start and the end.
        EXPECT_EQ(audio.calls.mid(2, 2), QStringList({"setStartMs 0", "setEndMs 20000"}));
        EXPECT_FALSE(columnColours(w).contains(Red));
        // Row 3's Time Stamp cell keeps the view's own colours.
        EXPECT_EQ(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), 3, 1), None);
        EXPECT_EQ(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), 3, columnOf(0)), Yellow);

        // Esc closes while the segment plays: the audio and the timer stop.
        audio.calls.clear();
        QTest::keyClick(control<QComboBox>(w, "cbOffset"), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(control<QTimer>(w, "tmPrevSegmentTimer")->isActive());
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));
        // This offset is set after closing, so the next opening can show that it starts at 0
        // regardless.
        control<QComboBox>(w, "cbOffset")->setCurrentText("7");
    });

    // The next opening starts again at offset 0 and stops nothing it did not start.
    audio.calls.clear();
    // The same window is opened a second time.
    whileShown([](TfmReviewSegments &w) {
        EXPECT_EQ(control<QComboBox>(w, "cbOffset")->currentText(), "0");
        EXPECT_EQ(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), 0, columnOf(0)), White); // nothing chosen yet
        w.close();
    });
    EXPECT_TRUE(audio.calls.isEmpty());
}

TEST_F(SegmentReviewWindowTest, AudioThatCannotBeOpenedIsShownAndTheSegmentStaysChosen)
{
    // The player refuses to open the audio.
    audio.failOpen = true;
    whileShown([this](TfmReviewSegments &w) {
        clickHeader(w, columnOf(60));
        // The error goes through the window's message boxes and quotes the path.
        EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
                  QStringList({"Cannot open \"" + audioFile() + "\""}));
        EXPECT_FALSE(control<QTimer>(w, "tmPrevSegmentTimer")->isActive());
        EXPECT_EQ(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), 0, columnOf(60)), Yellow);
    });
}

TEST_F(SegmentReviewWindowTest, TheKeysChooseAndPlayASegmentAndStopEndsIt)
{
    whileShown([this](TfmReviewSegments &w) {
        EXPECT_FALSE(control<QPushButton>(w, "bnStop")->isEnabled());
        EXPECT_EQ(control<QLabel>(w, "lblPlaying")->text(), "");
        control<QTableWidget>(w, "lvReviewSegments")->setFocus();
        // Three Right keys from no cursor: the first lands on second 0, then 20, then 40.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(control<QTableWidget>(w, "lvReviewSegments"), Qt::Key_Right);
        EXPECT_EQ(w.review().playback().cursorColumn(), columnOf(40));
        // The header of the cursor's column is underlined, and the others are not.
        EXPECT_TRUE(control<QTableWidget>(w, "lvReviewSegments")->horizontalHeaderItem(columnOf(40))->font().underline());
        EXPECT_FALSE(control<QTableWidget>(w, "lvReviewSegments")->horizontalHeaderItem(columnOf(20))->font().underline());
        EXPECT_TRUE(audio.calls.isEmpty());

        // Return plays the cursor's segment with the offset of 0, so from 40 to 60.
        QTest::keyClick(control<QTableWidget>(w, "lvReviewSegments"), Qt::Key_Return);
        EXPECT_EQ(audio.calls, QStringList({"open " + audioFile(), "rewind", "setStartMs 40000", "setEndMs 60000",
                                            "play"}));
        EXPECT_EQ(backgroundOf(control<QTableWidget>(w, "lvReviewSegments"), 0, columnOf(40)), Yellow);
        EXPECT_TRUE(control<QPushButton>(w, "bnStop")->isEnabled());
        EXPECT_EQ(control<QLabel>(w, "lblPlaying")->text(), "Playing second 40 of 40 to 60");
        // After a tick the label follows the player's position, reading 47000 ms as second 47.
        audio.position = 47000;
        w.tmPrevSegmentTimerTimer();
        EXPECT_EQ(control<QLabel>(w, "lblPlaying")->text(), "Playing second 47 of 40 to 60");

        // End moves the cursor to the last segment, second 300, and Enter plays it just as Return
        // does.
        QTest::keyClick(control<QTableWidget>(w, "lvReviewSegments"), Qt::Key_End);
        QTest::keyClick(control<QTableWidget>(w, "lvReviewSegments"), Qt::Key_Enter);
        // The last three calls end with play, so the two before it are the start and the end.
        EXPECT_EQ(audio.calls.mid(audio.calls.size() - 3, 2), QStringList({"setStartMs 300000", "setEndMs 320000"}));

        audio.calls.clear();
        QTest::mouseClick(control<QPushButton>(w, "bnStop"), Qt::LeftButton);
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));
        EXPECT_FALSE(control<QTimer>(w, "tmPrevSegmentTimer")->isActive());
        EXPECT_FALSE(control<QPushButton>(w, "bnStop")->isEnabled());
        EXPECT_EQ(control<QLabel>(w, "lblPlaying")->text(), "");
        // Stop leaves the window shown.
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(SegmentReviewWindowTest, ATableThatCannotBeBuiltIsExplainedInsteadOfShown)
{
    // Without an off-site run the table cannot be built.
    QFile::remove(tree.path("data/Race/TimedScores/TS_N0CALL_2019-01-05-1200.txt"));
    window.run(store, "Race"); // returns at once: nothing is shown
    EXPECT_FALSE(window.isVisible());
    // The reason is shown as an error, and the table gets no rows.
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({SegmentTexts::NoOffSiteRun}));
    EXPECT_EQ(control<QTableWidget>(window, "lvReviewSegments")->rowCount(), 0);
}

// At any font every header, cell, caption and the note show whole, and the
// table still needs no scrolling. 0 is the default font.
class SegmentReviewFontTest : public SegmentReviewWindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(SegmentReviewFontTest, NothingIsCutOff)
{
    // Sets the application font for this test from the parameter.
    const TApplicationFontSize font(GetParam());
    // A window built after the font is set, used in place of the fixture's window.
    TfmReviewSegments review{audio, messages};
    whileShown(review, [](TfmReviewSegments &w) {
        EXPECT_EQ(control<QTableWidget>(&w, "lvReviewSegments")->item(6, 0)->text(), "*Min-N0CALL");
        EXPECT_EQ(cutOffWidgets(&w), QStringList());
        // Calling the column-click slot directly chooses second 40. This fills lblPlaying, so its
        // text is checked for cut-off too.
        w.lvReviewSegmentsColumnClick(columnOf(40));
        EXPECT_FALSE(control<QLabel>(&w, "lblPlaying")->text().isEmpty());
        EXPECT_EQ(cutOffWidgets(&w), QStringList());
        // Zero maximums on both scroll bars mean every row and column fits without scrolling.
        EXPECT_EQ(control<QTableWidget>(&w, "lvReviewSegments")->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(control<QTableWidget>(&w, "lvReviewSegments")->verticalScrollBar()->maximum(), 0);
    });
}

// Runs the font test at the default font and at 15.
INSTANTIATE_TEST_SUITE_P(Points, SegmentReviewFontTest, ::testing::Values(0, 15));

} // namespace
