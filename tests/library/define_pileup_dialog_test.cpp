/*
 * Drives the define-pileup dialog through its modal run. Each test hands steps to runWith;
 * whenModalShown performs them once the dialog is up, and the test then reads the optional
 * definition that run returns and the messages the fake boxes recorded. The fixture writes a calls
 * file of 100 calls plus two blank lines, and a short audio file whose length the fake player
 * reports as 95200 ms. File pickers are replaced through chooseOpenFile, which records folder and
 * filter and returns nextPick. The same dialog object serves every run in a test, so what it keeps
 * between uses can be checked.
 */
#include "store/pileup_name_check.h"
#include "library/ui/define_pileup_dialog.h"
#include "library/ui/file_panels_bar.h"
#include "library/ui/intro_skip_group.h"
#include "support/controls.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"
#include "support/temp_tree.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = FakeMessageBoxes::Kind;

class DefinePileupDialogTest : public ::testing::Test
{
protected:
    // The dialog takes messages and audio in its constructor; they are declared above it, so they
    // are built first.
    DefinePileupDialogTest() : dialog(messages, audio)
    {
        QStringList calls;
        for (int i = 1; i <= 100; ++i)
            calls.append(QString("K%1ABC").arg(i));
        // The empty line and the space-only line are not counted: the panel still says 100 calls.
        validCalls = tree.writeLines("picked/sprint.txt", calls + QStringList{"", " "});
        audioFile = tree.writeBytes("picked/sprint.wav", "RIFF");
        // 95200 ms is shown as 96 seconds, so the length is rounded up.
        audio.length = 95200;
        // Entering "alpha" later is rejected as taken, so the name check ignores case.
        taken.addLines({"Alpha", "QuorvexSavedReports"});
        // Every pick is answered from here; the test says what the user picks.
        dialog.chooseOpenFile = [this](QWidget *, const QString &folder, const QString &filter) {
            pickedIn.append(folder + " | " + filter);
            return nextPick;
        };
    }

    // Runs the dialog and does `steps` while it is shown; the dialog is
    // closed with Esc afterwards unless the steps closed it.
    std::optional<TPileupDefinition> runWith(const std::function<void(TfmDefinePileup *)> &steps)
    {
        // Checked after run returns, so a dialog that never showed, where steps would never
        // execute, fails the test instead of passing empty.
        bool shown = false;
        whenModalShown<TfmDefinePileup>([&](TfmDefinePileup *d) {
            shown = true;
            steps(d);
            // Steps that press Apply, Cancel or Esc have already hidden the dialog; otherwise Esc
            // closes it so run can return.
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        // "data/" is the folder the pickers open in, as pickedIn records.
        const std::optional<TPileupDefinition> result = dialog.run(taken, tree.path("data/"));
        EXPECT_TRUE(shown);
        return result;
    }

    // Panel 0 reports on the audio file, panel 1 on the calls file.
    static QString panel(TfmDefinePileup *d, int index) { return control<TFilePanelsBar>(d, "sbarFiles")->panel(index)->text(); }

    TempTree tree;
    FakeMessageBoxes messages;
    FakeAudioPlayer audio;
    TfmDefinePileup dialog;
    TNameList taken = TNameList::sortedUnique();
    QString validCalls;
    QString audioFile;
    QStringList pickedIn;
    QString nextPick;
};

TEST_F(DefinePileupDialogTest, ShowsTheControlsAsNamed)
{
    // Before the dialog is shown, the name field holds the hint as its text.
    EXPECT_EQ(control<QLineEdit>(dialog, "ebPileupName")->text(), "Type name of pileup here");
    runWith([](TfmDefinePileup *d) {
        EXPECT_EQ(d->windowTitle(), "Defining a new Pileup");
        // The name field has the focus as the dialog opens, so it is empty.
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->text(), "");
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->placeholderText(), "Type name of pileup here");
        EXPECT_EQ(control<QLabel>(d, "lblPileupName")->text(), "Name of Pileup");
        EXPECT_EQ(control<QLabel>(d, "lblValidCalls")->text(), "Valid Calls File");
        EXPECT_EQ(control<QLabel>(d, "lblAudioFile")->text(), "Audio File");
        EXPECT_EQ(control<QPushButton>(d, "bnBrowseCalls")->text(), "Browse");
        EXPECT_EQ(control<QPushButton>(d, "bnBrowseAudio")->text(), "Browse");
        EXPECT_EQ(control<TIntroSkipGroup>(d, "GroupBox1")->title(),
                  "Use the Start/Stop buttons to listen to the audio and  set the seconds of intro to skip");
        EXPECT_EQ(control<QPushButton>(d, "bnStartAudio")->text(), "Start Audio");
        EXPECT_EQ(control<QPushButton>(d, "bnStopAudio")->text(), "Stop Audio");
        EXPECT_EQ(control<QLabel>(d, "lblSkipSecs")->text(), "Intro Skip Secs");
        // The empty skip field shows two blanks, and seven shows as "7 ", so the value is padded
        // to two places.
        EXPECT_EQ(control<QLineEdit>(d, "mebSkipSecs")->displayText(), "  ");
        EXPECT_EQ(control<QPushButton>(d, "bnApply")->text(), "Apply");
        EXPECT_EQ(control<QPushButton>(d, "bnCancel")->text(), "Cancel");
        // The counter ticks once a second, one second of intro per tick.
        EXPECT_EQ(control<QTimer>(d, "tmSkipSecs")->interval(), 1000);
        EXPECT_FALSE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(d, "bnStopAudio")->isEnabled());
        // Two panels of equal width.
        EXPECT_EQ(control<TFilePanelsBar>(d, "sbarFiles")->panel(0)->width(), control<TFilePanelsBar>(d, "sbarFiles")->panel(1)->width());
        EXPECT_GT(control<TFilePanelsBar>(d, "sbarFiles")->panel(0)->width(), d->width() / 3);
    });
}

TEST_F(DefinePileupDialogTest, ListensCountsAndGivesTheDefinition)
{
    const auto result = runWith([this](TfmDefinePileup *d) {
        // Leading and trailing spaces are typed on purpose; the definition's name comes back
        // trimmed to "Sprint".
        QTest::keyClicks(control<QLineEdit>(d, "ebPileupName"), "  Sprint ");
        control<QLineEdit>(d, "ebValidCalls")->setText(validCalls);
        EXPECT_EQ(panel(d, 1), "There are 100 calls to copy");
        control<QLineEdit>(d, "ebAudioFile")->setText(audioFile);
        EXPECT_EQ(panel(d, 0), "The audio file is 96 seconds long");
        EXPECT_TRUE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(d, "bnStopAudio")->isEnabled());

        audio.calls.clear();
        QTest::mouseClick(control<QPushButton>(d, "bnStartAudio"), Qt::LeftButton);
        // Start opens the file, plays from 0 ms, and disables itself while Stop becomes enabled.
        EXPECT_EQ(audio.calls, QStringList({"open " + audioFile, "setStartMs 0", "play"}));
        EXPECT_FALSE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
        EXPECT_TRUE(control<QPushButton>(d, "bnStopAudio")->isEnabled());
        EXPECT_TRUE(control<QTimer>(d, "tmSkipSecs")->isActive());
        // The timer slot is called directly, seven ticks in place of seven real seconds.
        for (int second = 0; second < 7; ++second)
            d->tmSkipSecsTimer();
        EXPECT_EQ(control<QLineEdit>(d, "mebSkipSecs")->displayText(), "7 ");

        QTest::mouseClick(control<QPushButton>(d, "bnStopAudio"), Qt::LeftButton);
        EXPECT_FALSE(control<QTimer>(d, "tmSkipSecs")->isActive());
        EXPECT_TRUE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
        // mid(3) skips the three calls made by Start; Stop then stops, rewinds and closes the
        // file.
        EXPECT_EQ(audio.calls.mid(3), QStringList({"stop", "rewind", "close"}));
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
    });

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->name, "Sprint");
    EXPECT_EQ(result->validCallsFile, validCalls);
    EXPECT_EQ(result->audioFile, audioFile);
    // The skip value is handed on as shown, padding included.
    EXPECT_EQ(result->introSkipText, "7 ");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DefinePileupDialogTest, ApplyStaysOpenOnATakenNameAndOnMissingFiles)
{
    const auto result = runWith([this](TfmDefinePileup *d) {
        // Each Apply checks one thing in turn: an empty name, then a taken name, then the calls
        // file, then the audio file.
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
        QTest::keyClicks(control<QLineEdit>(d, "ebPileupName"), "alpha");
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
        control<QLineEdit>(d, "ebPileupName")->setText("Sprint");
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
        control<QLineEdit>(d, "ebValidCalls")->setText(validCalls);
        control<QLineEdit>(d, "ebAudioFile")->setText(tree.path("picked/missing.wav"));
        // A path to a missing audio file is reported in the audio panel at once, before Apply.
        EXPECT_EQ(panel(d, 0), "Audio file does not exist");
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
    });

    EXPECT_FALSE(result.has_value());
    // Four refused Applies and a final Esc leave the dialog not accepted.
    EXPECT_FALSE(dialog.isAccepted());
    EXPECT_EQ(messages.textsOf(Kind::Error),
              QStringList({"Please give the pileup a name - try again",
                           "A pileup of this name already exists - Please try anothter",
                           "Please choose a valid calls file that exists - try again",
                           "Please choose an audio file that exists - try again"}));
}

TEST_F(DefinePileupDialogTest, ClosingWhilePlayingStopsTheAudioAndTheCounter)
{
    const auto result = runWith([this](TfmDefinePileup *d) {
        control<QLineEdit>(d, "ebAudioFile")->setText(audioFile);
        QTest::mouseClick(control<QPushButton>(d, "bnStartAudio"), Qt::LeftButton);
        // One tick, so the counter is running when the dialog is closed.
        d->tmSkipSecsTimer();
        audio.calls.clear();
        // Esc pressed in a field closes the whole dialog while audio plays.
        QTest::keyClick(control<QLineEdit>(d, "ebAudioFile"), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });

    EXPECT_FALSE(result.has_value());
    // Closing releases the audio with the same three calls as the Stop button.
    EXPECT_EQ(audio.calls, QStringList({"stop", "rewind", "close"}));
    EXPECT_FALSE(control<QTimer>(dialog, "tmSkipSecs")->isActive());
    EXPECT_FALSE(audio.playing);
}

TEST_F(DefinePileupDialogTest, BrowseFillsTheFieldsFromTheBrowseFolder)
{
    runWith([this](TfmDefinePileup *d) {
        nextPick = validCalls;
        QTest::mouseClick(control<QPushButton>(d, "bnBrowseCalls"), Qt::LeftButton);
        nextPick = audioFile;
        QTest::mouseClick(control<QPushButton>(d, "bnBrowseAudio"), Qt::LeftButton);
        // A cancelled pick leaves the audio field as it was.
        nextPick.clear();
        QTest::mouseClick(control<QPushButton>(d, "bnBrowseAudio"), Qt::LeftButton);
        // A picked path is shown with native separators.
        EXPECT_EQ(control<QLineEdit>(d, "ebValidCalls")->text(), QDir::toNativeSeparators(validCalls));
        EXPECT_EQ(control<QLineEdit>(d, "ebAudioFile")->text(), QDir::toNativeSeparators(audioFile));
        EXPECT_EQ(panel(d, 1), "There are 100 calls to copy");
        EXPECT_EQ(panel(d, 0), "The audio file is 96 seconds long");
    });
    const QString data = tree.path("data/");
    // The third pick was made even though it was cancelled; it used the same folder and audio
    // filter as the second.
    ASSERT_EQ(pickedIn.size(), 3);
    EXPECT_EQ(pickedIn.at(0), data + " | Text files (*.txt *.TXT);;Any file (*)");
    EXPECT_EQ(pickedIn.at(1), data + " | Wave files (*.wav *.WAV);;MP3 files (*.mp3 *.MP3)");
}

TEST_F(DefinePileupDialogTest, TheNameIsEmptiedWhenTheUserMovesIntoIt)
{
    runWith([](TfmDefinePileup *d) {
        // Focus moves only within the active window; a busy machine may not
        // have made the dialog active yet.
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::keyClicks(control<QLineEdit>(d, "ebPileupName"), "Sprint");
        // Leaving the name field keeps its text; only coming back into it, here with Backtab,
        // empties it.
        control<QLineEdit>(d, "ebValidCalls")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->text(), "Sprint");
        control<QLineEdit>(d, "ebPileupName")->setFocus(Qt::BacktabFocusReason);
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->text(), "");
    });
}

TEST_F(DefinePileupDialogTest, ASecondUseKeepsTheFieldsButEmptiesThePanels)
{
    runWith([this](TfmDefinePileup *d) {
        control<QLineEdit>(d, "ebValidCalls")->setText(validCalls);
        control<QLineEdit>(d, "ebAudioFile")->setText(audioFile);
        control<QLineEdit>(d, "mebSkipSecs")->setText("12");
    });
    // In the second run the fields keep their values but both panels are blank, and Start is
    // enabled because the audio field still holds a file.
    runWith([this](TfmDefinePileup *d) {
        EXPECT_EQ(panel(d, 0), "");
        EXPECT_EQ(panel(d, 1), "");
        EXPECT_EQ(control<QLineEdit>(d, "ebValidCalls")->text(), validCalls);
        EXPECT_EQ(control<QLineEdit>(d, "mebSkipSecs")->displayText(), "12");
        EXPECT_TRUE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
    });
}

} // namespace
