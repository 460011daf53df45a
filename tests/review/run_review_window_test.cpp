/*
 * Tests the run review window (TfmReviewRun) through its named child controls while it is shown
 * modally. A fake audio player and fake message boxes record what the window does. Each test
 * builds the fixture, opens the window through whileShown, and checks its lists, tables, chart,
 * playback, saving and keyboard paging. RunReviewWindowWithoutKeyTest repeats the setup with no
 * answer key in the tree.
 */
#include "common/ui/chart_panel.h"
#include "review/calls_over_time.h"
#include "review/ui/run_review_window.h"
#include "run_review_fixture.h"
#include "support/chart_of.h"
#include "support/controls.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// A cell without an item reads as an empty string, so blank or spanned cells still keep their
// column.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->item(row, column);
        cells.append(item ? item->text() : QString());
    }
    return cells;
}

QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

class RunReviewWindowTest : public ::testing::Test
{
protected:
    // The flag goes to the fixture, so one test class serves both with and without an answer key.
    explicit RunReviewWindowTest(bool withKey = true) : fixture(withKey) {}

    // Saved files go to a folder inside the test tree, where readLines and readBytes can find
    // them.
    QString saveFolder() const { return fixture.tree.tree.path("saved"); }

    // Opens the review and runs `body` while the window is shown; the window
    // is closed afterwards if the body left it open.
    void whileShown(const QString &lastRun, const std::function<void(TfmReviewRun &)> &body)
    {
        // shown catches a window that never opens, in which case the body never runs.
        bool shown = false;
        // The hook is set before run(), which returns only after the dialog closes. Rejecting a
        // dialog the body left open lets run() return.
        whenModalShown<TfmReviewRun>([&](TfmReviewRun *dialog) {
            shown = true;
            body(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        window.run(fixture.tree.store, RunReviewFixture::PileupName, lastRun, saveFolder());
        EXPECT_TRUE(shown);
    }

    RunReviewFixture fixture;
    FakeAudioPlayer audio;
    FakeMessageBoxes messages;
    // Declared after audio and messages, which it is given, so both are built before it and
    // outlive it.
    TfmReviewRun window{audio, messages};
};

class RunReviewWindowWithoutKeyTest : public RunReviewWindowTest
{
protected:
    RunReviewWindowWithoutKeyTest() : RunReviewWindowTest(false) {}
};

TEST_F(RunReviewWindowTest, ShowsTheRunJustEndedWithItsCallsCountedAsTheScore)
{
    // The run just ended is passed in, so the run list starts on it, at index 1.
    whileShown(RunReviewFixture::Run, [](TfmReviewRun &w) {
        EXPECT_EQ(w.windowTitle(), "Review of a Run: Club Night");
        QStringList runs;
        for (int i = 0; i < control<QComboBox>(w, "cbRun")->count(); ++i)
            runs.append(control<QComboBox>(w, "cbRun")->itemText(i));
        EXPECT_EQ(runs, QStringList({"N0CALL 2024-05-02-0800, 2 calls, computer log",
                                     "K1ABC 2024-05-01-1930, 3 calls, computer log",
                                     "W9XYZ 2024-04-30-2000, 1 call, paper log"}));
        EXPECT_EQ(control<QComboBox>(w, "cbRun")->currentIndex(), 1);
        EXPECT_EQ(control<QLabel>(w, "lblCounts")->text(), "Copied right: 3     Missed: 3     Not in the pileup: 5");
        EXPECT_EQ(control<QTabWidget>(w, "tabs")->currentIndex(), 0);

        EXPECT_EQ(listTexts(control<QListWidget>(w, "lvRight")), QStringList({"DL1ABC", "K1ABC", "W1/K2XY"}));
        EXPECT_EQ(columnTexts(control<QTableWidget>(w, "lvMissed"), 0), QStringList({"6Y5AB", "HB9XY", "JA1QRP"}));
        EXPECT_EQ(columnTexts(control<QTableWidget>(w, "lvMissed"), 1), QStringList({"12.50", "40.00 95.20", ""}));
        // With a key, the "sent at" column and the play button show, and the key note stays
        // hidden.
        EXPECT_FALSE(control<QTableWidget>(w, "lvMissed")->isColumnHidden(1));
        EXPECT_TRUE(control<QPushButton>(w, "bnPlay")->isVisible());
        EXPECT_FALSE(control<QLabel>(w, "lblKeyNote")->isVisible());

        EXPECT_EQ(control<QTableWidget>(w, "lvWrong")->rowCount(), 5);
        EXPECT_EQ(rowTexts(control<QTableWidget>(w, "lvWrong"), 0), QStringList({"5B9XY", "HB9XY", "[H>5]B9XY", "1"}));
        // A wrong call with no likely call shows "(none near)" with empty marks and edits.
        EXPECT_EQ(rowTexts(control<QTableWidget>(w, "lvWrong"), 4), QStringList({"ZZZZZZZ", "(none near)", "", ""}));
        EXPECT_EQ(control<QLabel>(w, "lblMarks")->text(), MarksLegend());

        ASSERT_EQ(control<QTableWidget>(w, "lvCharacters")->rowCount(), w.review().characters.size());
        EXPECT_EQ(rowTexts(control<QTableWidget>(w, "lvCharacters"), 0), QStringList({"A", "4", "3", "1", "0", "75"}));
        // Row 4 is H, sent once and copied wrongly, so 0 percent right.
        EXPECT_EQ(rowTexts(control<QTableWidget>(w, "lvCharacters"), 4), QStringList({"H", "1", "0", "0", "1", "0"}));
        EXPECT_EQ(listTexts(control<QListWidget>(w, "lvConfusions")), QStringList({"5 for H   (1)", "B for 6   (1)"}));
    });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RunReviewWindowTest, TheChartShowsTheRunTheTopFiveAndTheAverage)
{
    whileShown(RunReviewFixture::Run, [](TfmReviewRun &w) {
        QChart *chart = chartOf(control<TChartPanel>(w, "chCalls"));
        ASSERT_NE(chart, nullptr);
        // Five series: the run, the fixture's three on-site players, and the average.
        ASSERT_EQ(chart->series().size(), 5);
        QStringList names;
        for (QAbstractSeries *series : chart->series())
            names.append(series->name());
        EXPECT_EQ(names, QStringList({"K1ABC 2024-05-01-1930", "G4AAA", "G4BBB",
                                      "G4CCC", CallsOverTimeTexts::Average}));
        const auto *run = qobject_cast<QLineSeries *>(chart->series().first());
        ASSERT_NE(run, nullptr);
        // The run's line has 360 points, one per second here. The scores at 30, 60 and 200 seconds
        // step it to 1, 2 and 3, and the last count holds through point 359.
        ASSERT_EQ(run->count(), 360);
        EXPECT_EQ(run->at(29).y(), 0);
        EXPECT_EQ(run->at(30).y(), 1);
        EXPECT_EQ(run->at(359).y(), 3);
        // The run stands out; the average is dashed.
        EXPECT_GT(run->pen().widthF(), qobject_cast<QLineSeries *>(chart->series().at(1))->pen().widthF());
        EXPECT_EQ(qobject_cast<QLineSeries *>(chart->series().last())->pen().style(), Qt::DashLine);
        EXPECT_FALSE(control<TChartPanel>(w, "chCalls")->note()->isVisible());

        // A paper run has no line of its own, and the chart says so.
        control<QComboBox>(w, "cbRun")->setCurrentIndex(2);
        EXPECT_EQ(chartOf(control<TChartPanel>(w, "chCalls"))->series().size(), 4);
        EXPECT_EQ(control<TChartPanel>(w, "chCalls")->note()->text(), CallsOverTimeTexts::PaperRun);
        EXPECT_EQ(listTexts(control<QListWidget>(w, "lvRight")), QStringList({"JA1QRP"}));
    });
}

TEST_F(RunReviewWindowTest, PlayPlaysTheChosenSendingFromASecondBefore)
{
    whileShown(RunReviewFixture::Run, [this](TfmReviewRun &w) {
        EXPECT_FALSE(control<QPushButton>(w, "bnStopPlay")->isEnabled());
        control<QTableWidget>(w, "lvMissed")->selectRow(1); // HB9XY, sent twice
        QStringList sendings;
        for (int i = 0; i < control<QComboBox>(w, "cbSending")->count(); ++i)
            sendings.append(control<QComboBox>(w, "cbSending")->itemText(i));
        // Each sending is listed as its start and end seconds from the key.
        EXPECT_EQ(sendings, QStringList({"40.00 to 41.75", "95.20 to 96.90"}));
        EXPECT_TRUE(control<QPushButton>(w, "bnPlay")->isEnabled());
        control<QComboBox>(w, "cbSending")->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>(w, "bnPlay"), Qt::LeftButton);
        // Play pads the sending by one second on each side: 95.20 to 96.90 becomes 94200 to 97900
        // ms.
        EXPECT_EQ(audio.calls, QStringList({"open " + fixture.audioFile(), "rewind", "setStartMs 94200",
                                            "setEndMs 97900", "play"}));
        EXPECT_TRUE(control<QTimer>(w, "tmPlay")->isActive());
        EXPECT_TRUE(control<QPushButton>(w, "bnStopPlay")->isEnabled());
        EXPECT_EQ(control<QLabel>(w, "lblPlaying")->text(), "Playing second 94.2 of 94.2 to 97.9");
        // The fake position stands in for playback, and a hand-driven timer tick updates the label
        // from it.
        audio.position = 95600;
        w.tmPlayTimer();
        EXPECT_EQ(control<QLabel>(w, "lblPlaying")->text(), "Playing second 95.6 of 94.2 to 97.9");

        // Stop ends it; the window stays.
        audio.calls.clear();
        QTest::mouseClick(control<QPushButton>(w, "bnStopPlay"), Qt::LeftButton);
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));
        EXPECT_FALSE(control<QTimer>(w, "tmPlay")->isActive());
        EXPECT_EQ(control<QLabel>(w, "lblPlaying")->text(), "");

        // The first sending of a call is played by a double-click; at its end
        // the player stops by itself.
        audio.calls.clear();
        control<QTableWidget>(w, "lvMissed")->selectRow(0);
        w.lvMissedSelect();
        // A double-click plays the first sending of the selected call: 12.50 to 14.00 becomes
        // 11500 to 15000 ms.
        Q_EMIT control<QTableWidget>(w, "lvMissed")->cellDoubleClicked(0, 0);
        EXPECT_EQ(audio.calls.mid(2, 2), QStringList({"setStartMs 11500", "setEndMs 15000"}));
        audio.calls.clear();
        // A tick at the end position stops and rewinds the player and stops the timer.
        audio.position = 15000;
        w.tmPlayTimer();
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));
        EXPECT_FALSE(control<QTimer>(w, "tmPlay")->isActive());

        // A call the key does not have cannot be played.
        control<QTableWidget>(w, "lvMissed")->selectRow(2);
        EXPECT_FALSE(control<QPushButton>(w, "bnPlay")->isEnabled());
        EXPECT_EQ(control<QComboBox>(w, "cbSending")->count(), 0);

        // Closing while playing stops the audio.
        control<QTableWidget>(w, "lvMissed")->selectRow(0);
        QTest::mouseClick(control<QPushButton>(w, "bnPlay"), Qt::LeftButton);
        audio.calls.clear();
        // Rejecting the dialog stops the audio, just as the stop button does.
        w.reject();
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));
    });
}

TEST_F(RunReviewWindowTest, AudioThatCannotBeOpenedIsShownAndNothingPlays)
{
    // The fake player refuses to open, so an error names the audio file and nothing starts.
    audio.failOpen = true;
    whileShown(RunReviewFixture::Run, [this](TfmReviewRun &w) {
        control<QTableWidget>(w, "lvMissed")->selectRow(1);
        QTest::mouseClick(control<QPushButton>(w, "bnPlay"), Qt::LeftButton);
        EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
                  QStringList({"Cannot open \"" + fixture.audioFile() + "\""}));
        EXPECT_FALSE(control<QTimer>(w, "tmPlay")->isActive());
        EXPECT_FALSE(control<QPushButton>(w, "bnStopPlay")->isEnabled());
    });
}

TEST_F(RunReviewWindowTest, TiesAreShownTogetherBesideTheirLoggedCall)
{
    // L1ABC is one edit from both DL1ABC (D left out) and K1ABC (K copied as L), so the two tie.
    fixture.tree.addLog(RunReviewFixture::Pileup, "T1E_2024-05-03-0900", {"L1ABC"});
    whileShown("T1E_2024-05-03-0900", [](TfmReviewRun &w) {
        ASSERT_EQ(control<QTableWidget>(w, "lvWrong")->rowCount(), 2);
        EXPECT_EQ(rowTexts(control<QTableWidget>(w, "lvWrong"), 0), QStringList({"L1ABC", "DL1ABC", "(D)L1ABC", "1"}));
        EXPECT_EQ(rowTexts(control<QTableWidget>(w, "lvWrong"), 1), QStringList({"", "K1ABC", "[K>L]1ABC", "1"}));
        // The logged cell spans both rows, and the second row's first cell is empty.
        EXPECT_EQ(control<QTableWidget>(w, "lvWrong")->rowSpan(0, 0), 2);
    });
}

TEST_F(RunReviewWindowTest, TheReviewAndTheChartAreSavedIntoTheSaveFolder)
{
    whileShown(RunReviewFixture::Run, [this](TfmReviewRun &w) {
        QTest::mouseClick(control<QPushButton>(w, "bnSaveCsv"), Qt::LeftButton);
        const QString csv = saveFolder() + "/Review-Club Night-K1ABC-2024-05-01-1930.csv";
        EXPECT_EQ(control<QLabel>(w, "lblSaved")->text(), "Saved as " + csv);
        EXPECT_EQ(fixture.tree.tree.readLines("saved/Review-Club Night-K1ABC-2024-05-01-1930.csv"),
                  RunReviewCsvLines(w.review()));

        // The chart is saved from its own page, index 2.
        control<QTabWidget>(w, "tabs")->setCurrentIndex(2);
        QTest::mouseClick(control<QPushButton>(w, "bnSaveChart"), Qt::LeftButton);
        const QString png = saveFolder() + "/Review-Club Night-K1ABC-2024-05-01-1930.png";
        EXPECT_EQ(control<QLabel>(w, "lblSaved")->text(), "Saved as " + png);
        // Only the PNG signature is checked, not the picture itself.
        EXPECT_TRUE(fixture.tree.tree.readBytes("saved/Review-Club Night-K1ABC-2024-05-01-1930.png")
                        .startsWith("\x89PNG\r\n\x1a\n"));
    });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RunReviewWindowWithoutKeyTest, WithoutAnAnswerKeyThereAreNoTimesNoPlayAndTheWindowSaysWhy)
{
    // No last run is given, so the first run in the list is chosen.
    whileShown(QString(), [](TfmReviewRun &w) {
        EXPECT_EQ(control<QComboBox>(w, "cbRun")->currentIndex(), 0); // the newest run
        EXPECT_TRUE(control<QTableWidget>(w, "lvMissed")->isColumnHidden(1));
        EXPECT_FALSE(control<QPushButton>(w, "bnPlay")->isVisible());
        EXPECT_FALSE(control<QComboBox>(w, "cbSending")->isVisible());
        EXPECT_TRUE(control<QLabel>(w, "lblKeyNote")->isVisible());
        EXPECT_EQ(control<QLabel>(w, "lblKeyNote")->text(), RunReviewTexts::NoAnswerKey);
    });
    EXPECT_TRUE(audio.calls.isEmpty());
}

// The pages turn from the keyboard wherever the focus is: on the run list
// above them too, where the pages' own keys do not reach.
TEST_F(RunReviewWindowTest, CtrlTabTurnsThePagesFromTheRunList)
{
    QStringList pages;
    whileShown(RunReviewFixture::Run, [&pages](TfmReviewRun &w) {
        // The window must be active and the run list focused, so that Ctrl+Tab is sent from a
        // control outside the pages.
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto *tabs = control<QTabWidget>(w, "tabs");
        auto *runs = control<QComboBox>(w, "cbRun");
        runs->setFocus();
        const int run = runs->currentIndex();
        const auto page = [&] { pages.append(tabs->tabText(tabs->currentIndex())); };
        page();
        QTest::keyClick(runs, Qt::Key_Tab, Qt::ControlModifier);
        page();
        QTest::keyClick(runs, Qt::Key_Tab, Qt::ControlModifier);
        page();
        QTest::keyClick(runs, Qt::Key_Tab, Qt::ControlModifier);
        page();
        QTest::keyClick(runs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        page();
        // Turning pages leaves the chosen run unchanged.
        EXPECT_EQ(runs->currentIndex(), run);
    });
    // There are three pages: Ctrl+Tab wraps from the last page back to the first, and
    // Ctrl+Shift+Backtab goes back.
    EXPECT_EQ(pages, QStringList({"Calls", "Characters", "Calls over Time", "Calls", "Calls over Time"}));
}

TEST_F(RunReviewWindowTest, APileupWithoutRunsIsExplainedInsteadOfShown)
{
    // A pileup with valid calls but no logs.
    fixture.tree.addValidCalls("Empty", {"K1ABC"});
    // Called directly, not through whileShown, because no window is expected to open.
    window.run(fixture.tree.store, "Empty", QString(), saveFolder());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Information), QStringList({RunReviewTexts::NoRuns}));
}

} // namespace
