/*
 * Tests the Morse race review window end to end against a temporary program and data tree, a fake
 * audio player and fake message boxes. The fixture writes six on-site timed score files, one
 * off-site score and an audio file. Each test opens the window modally through whileShown, which
 * hooks the modal showing, runs the body and rejects the dialog if it is still visible. Bodies
 * press buttons, trigger menu actions and call the timer slot directly, then compare lanes,
 * markers and clock with the frames the window's own race computes. Playback settings pass through
 * the restart file, which is read at opening and written at close.
 */
#include "app/ui/styles.h"
#include "store/pileup_store.h"
#include "review/ui/morse_race_window.h"
#include "support/controls.h"
#include "support/colour_contrast.h"
#include "support/cut_off.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"
#include "support/temp_tree.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Collects the entries in display order so a whole ordering can be compared in one assertion; an
// empty box gives an empty list.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// What the window shows for one lane, in the terms of the race's frames.
TRaceLane shownLane(const TfmMorseRace &window, int lane)
{
    // Calls and characters are read back from the panel texts and the bar's pixel width is taken,
    // so a lane compares directly with a race frame; a non-numeric text reads as 0 through toUInt.
    return {window.callsPanel(lane)->text().toUInt(), window.charsPanel(lane)->text().toUInt(),
            window.bar(lane)->width()};
}

class MorseRaceWindowTest : public ::testing::Test
{
protected:
    // Each line is second, calls, characters: "9,1,6" is what frameAt(9) shows as 1 call and 6
    // characters on K1AA's lane.
    MorseRaceWindowTest() : store(tree.path("program"), tree.path("data/"))
    {
        // Lane 1 ends at 560 characters, so a character is a pixel.
        onSite("K1AA", {"9,1,6", "100,20,560"});
        // Final calls run K1AA 20, K2BB 18, K3CC 15, K4DD 12, K5EE 10, which fixes the top-five
        // lane order and the Calls sort of the selection box.
        onSite("K2BB", {"12,1,4", "100,18,300"});
        onSite("K3CC", {"20,1,5", "100,15,200"});
        onSite("K4DD", {"25,1,5", "200,12,100"});
        onSite("K5EE", {"30,1,3", "200,10,50"});
        // AA6FF has only one line and the fewest calls, so it stays out of the top five but sorts
        // first alphabetically in the selection box.
        onSite("AA6FF", {"40,1,5"});
        // The off-site run feeds the Best lane, and its call and stamp from the file name appear
        // in the gbMyBest caption.
        tree.writeLines("data/Race/TimedScores/TS_N0CALL_2019-01-05-1200.txt", {"15,1,5", "150,12,250"});
        // Only the file's existence matters here, because the fake player records calls and does
        // not decode audio.
        tree.writeBytes("program/Race/WavesAndChecks/race.wav", "RIFF");
    }

    void onSite(const QString &call, const QStringList &lines)
    {
        // The call and the timestamp are carried in the file name; tests that delete a player
        // rebuild this same path.
        tree.writeLines(QString("program/Race/TimedScores/TS_%1_2018-11-29-1530.txt").arg(call), lines);
    }
    // Lines are KEY=YES or KEY=NO, the same form the window writes back when it closes.
    void settings(const QStringList &lines) { tree.writeLines("data/MorseRaceRestart.rst", lines); }
    QString audioFile() const { return tree.path("program/Race/WavesAndChecks/race.wav"); }

    // Opens the race and runs `body` while the window is shown; the window is
    // closed afterwards if the body left it open.
    void whileShown(const std::function<void(TfmMorseRace &)> &body) { whileShown(window, body); }
    // Takes the window as a parameter so a test can use one built after changing the application
    // font.
    void whileShown(TfmMorseRace &race, const std::function<void(TfmMorseRace &)> &body)
    {
        // Set only inside the hook, so a window that never reaches its modal loop fails the test
        // instead of skipping the body.
        bool shown = false;
        // Installed before run because run blocks in the modal loop until the dialog is closed.
        whenModalShown<TfmMorseRace>([&](TfmMorseRace *dialog) {
            shown = true;
            body(*dialog);
            // Bodies that close the window themselves, by Esc or Close, leave it hidden, so reject
            // is called only when something is still showing.
            if (dialog->isVisible())
                dialog->reject();
        });
        race.run(store, tree.path("data/MorseRaceRestart.rst"), "Race");
        EXPECT_TRUE(shown);
    }

    // Calls the timer slot directly so no real time passes; at normal speed the first call shows
    // second 9 and each further call one more second.
    static void tick(TfmMorseRace &dialog, int times)
    {
        for (int i = 0; i < times; ++i)
            dialog.tmMorseRaceTimer();
    }

    // Checks every lane, both markers and the clock against one frame, so a partial update of the
    // display fails.
    static void expectShows(const TfmMorseRace &dialog, const TRaceFrame &frame)
    {
        for (int lane = 0; lane < RaceLanes::Count; ++lane)
            EXPECT_EQ(shownLane(dialog, lane), frame.lanes[static_cast<size_t>(lane)]) << "lane " << lane;
        // markerLeft is relative to shape7's left edge, and shape10 on the Best box must line up
        // with shape9 and share its width.
        EXPECT_EQ(control<QFrame>(dialog, "shape9")->x(), dialog.shape7->x() + frame.markerLeft);
        EXPECT_EQ(control<QFrame>(dialog, "shape9")->width(), frame.markerWidth);
        EXPECT_EQ(control<QFrame>(dialog, "shape10")->geometry().left(), control<QFrame>(dialog, "shape9")->x());
        EXPECT_EQ(control<QFrame>(dialog, "shape10")->width(), frame.markerWidth);
        EXPECT_EQ(control<QLabel>(dialog, "lblRaceClock")->text(), RaceClockText(frame.second));
    }

    // Declaration order matters: tree is built before store, whose constructor takes its paths,
    // and audio and messages before the window that takes them.
    TempTree tree;
    TPileupStore store;
    FakeAudioPlayer audio;
    FakeMessageBoxes messages;
    TfmMorseRace window{audio, messages};
};

TEST_F(MorseRaceWindowTest, OpensWithTheLayoutCaptionsAndHints)
{
    whileShown([](TfmMorseRace &w) {
        EXPECT_EQ(w.windowTitle(), "Morse Race Review of Race");
        // The groups below are checked to span this full width of 754.
        EXPECT_EQ(w.size(), QSize(754, 497));
        EXPECT_EQ(control<QGroupBox>(w, "gbTopFive")->title(), " Top five on-site players ");
        EXPECT_EQ(control<QGroupBox>(w, "gbAverage")->title(), " Average of all on-site players ");
        EXPECT_EQ(control<QGroupBox>(w, "gbSelected")->title(), " Selected on-site player (Optional) ");
        // Built from the off-site file name TS_N0CALL_2019-01-05-1200.
        EXPECT_EQ(control<QGroupBox>(w, "gbMyBest")->title(), " Best off-site score N0CALL[2019-01-05-1200]");
        const QStringList names = {w.pnTop1->text(), w.pnTop2->text(), w.pnTop3->text(), w.pnTop4->text(),
                                   w.pnTop5->text(), control<QLabel>(w, "pnAvg")->text(),  control<QLabel>(w, "Panel2")->text()};
        EXPECT_EQ(names, QStringList({"K1AA", "K2BB", "K3CC", "K4DD", "K5EE", "Average", "Best"}));
        // The tooltip holds the player's final tally, 20 calls and 560 characters from K1AA's last
        // line.
        EXPECT_EQ(w.pnTop1->toolTip(), "Calls/Chars: 20/560");
        EXPECT_EQ(w.pnTop5->toolTip(), "Calls/Chars: 10/50");
        EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "Calls   Chars");

        // The group boxes stack from the top; bars, markers and counters where the scale expects them.
        int top = 0;
        // Each box starts one pixel below the previous box's bottom, so the four stack with no gap
        // or overlap.
        for (const QGroupBox *box : {control<QGroupBox>(w, "gbTopFive"), control<QGroupBox>(w, "gbAverage"), control<QGroupBox>(w, "gbSelected"), control<QGroupBox>(w, "gbMyBest")}) {
            EXPECT_EQ(box->geometry().top(), top) << box->objectName().toStdString();
            EXPECT_EQ(box->width(), 754);
            top = box->geometry().bottom() + 1;
        }
        for (int lane = 0; lane < RaceLanes::Count; ++lane) {
            // Before Start every bar rests at x 99 with width 2, and the counters sit at 664 and
            // 703 on the bar's row.
            EXPECT_EQ(w.bar(lane)->geometry(), QRect(99, w.bar(lane)->y(), 2, 26)) << lane;
            EXPECT_EQ(w.callsPanel(lane)->geometry(), QRect(664, w.bar(lane)->y(), 33, 26)) << lane;
            EXPECT_EQ(w.charsPanel(lane)->geometry(), QRect(703, w.bar(lane)->y(), 33, 26)) << lane;
            EXPECT_EQ(w.callsPanel(lane)->text(), "0");
        }
        EXPECT_EQ(control<QFrame>(w, "shape9")->parentWidget(), control<QGroupBox>(w, "gbSelected"));
        EXPECT_EQ(control<QFrame>(w, "shape10")->parentWidget(), control<QGroupBox>(w, "gbMyBest"));
        // The markers sit 8 pixels above shape7 and shape8, inside the selected and best group
        // boxes respectively.
        EXPECT_EQ(control<QFrame>(w, "shape9")->geometry(), QRect(99, w.shape7->y() - 8, 2, 10));
        EXPECT_EQ(control<QFrame>(w, "shape10")->geometry(), QRect(99, w.shape8->y() - 8, 2, 10));

        EXPECT_EQ(control<QRadioButton>(w, "rbAlpha")->text(), "A-Z");
        EXPECT_EQ(control<QRadioButton>(w, "rbAlpha")->toolTip(), "Sort selection box alphabetically");
        EXPECT_EQ(control<QRadioButton>(w, "rbTopDown")->text(), "Calls");
        EXPECT_EQ(control<QRadioButton>(w, "rbTopDown")->toolTip(), "Sorts selection box by number of calls copied");
        EXPECT_TRUE(control<QRadioButton>(w, "rbAlpha")->isChecked());
        EXPECT_EQ(control<QStatusBar>(w, "sbarTime")->toolTip(), "Right click to change these settings");
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel0")->width(), 300);
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel0")->text(), "Speed: Normal");
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel1")->text(), "Audio: Off");
        EXPECT_TRUE(control<QPushButton>(w, "bnStart")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(w, "bnReset")->isEnabled());
        EXPECT_FALSE(control<QTimer>(w, "tmMorseRace")->isActive());
    });
    // Complete data raises no message at opening.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(MorseRaceWindowTest, EachTickShowsTheRacesFrame)
{
    // Normal speed with audio, so Start must open and play the audio file.
    settings({"WANTS_NORMAL_SPEED=YES", "WANTS_AUDIO_TRACK=YES"});
    whileShown([this](TfmMorseRace &w) {
        // Picks K3CC so the Selected lane follows its scores rather than the default first entry.
        control<QComboBox>(w, "cbSelected")->setCurrentText("K3CC");
        QTest::mouseClick(control<QPushButton>(w, "bnStart"), Qt::LeftButton);
        EXPECT_TRUE(control<QTimer>(w, "tmMorseRace")->isActive());
        EXPECT_EQ(control<QTimer>(w, "tmMorseRace")->interval(), 1000);
        EXPECT_FALSE(control<QPushButton>(w, "bnStart")->isEnabled());
        EXPECT_TRUE(control<QPushButton>(w, "bnReset")->isEnabled() && control<QPushButton>(w, "bnClose")->isEnabled());
        EXPECT_FALSE(control<QComboBox>(w, "cbSelected")->isEnabled() || control<QRadioButton>(w, "rbAlpha")->isEnabled() || control<QRadioButton>(w, "rbTopDown")->isEnabled());
        EXPECT_FALSE(control<QMenu>(w, "puPlaybackOptions")->isEnabled());
        // The race starts at second 9, where K1AA first scores; the audio with it.
        EXPECT_EQ(audio.calls, QStringList({"open " + audioFile(), "setStartMs 9000", "setEndMs 0", "play"}));

        // Second 9: K1AA's lane reads 1 call and 6 characters, and its bar is 6 pixels since a
        // character is a pixel.
        tick(w, 1);
        expectShows(w, w.race().frameAt(9));
        EXPECT_EQ(shownLane(w, 0), (TRaceLane{1, 6, 6}));
        // 91 more ticks move from second 9 to second 100.
        tick(w, 100 - 9);
        expectShows(w, w.race().frameAt(100));
        // K2BB's second line at 100 gives 18 calls and 300 characters, and its bar is 300 pixels.
        EXPECT_EQ(shownLane(w, 1), (TRaceLane{18, 300, 300}));
        EXPECT_EQ(shownLane(w, RaceLanes::Selected), (TRaceLane{15, 200, 200}));
        // The off-site run's first line at 15 gives 1/5; its next line at 150 is not reached yet.
        EXPECT_EQ(shownLane(w, RaceLanes::Best), (TRaceLane{1, 5, 5}));
        // The clock shows the race second and the same time as minutes and seconds, 100 being
        // 1:40.
        EXPECT_EQ(control<QLabel>(w, "lblRaceClock")->text(), "Second 100 (1:40)");
        EXPECT_TRUE(control<QLabel>(w, "lblRaceClock")->isVisible());
        EXPECT_FALSE(control<QLabel>(w, "lblRaceClock")->geometry().intersects(control<QPushButton>(w, "bnStart")->geometry()));
        EXPECT_EQ(control<QFrame>(w, "shape9")->x(), 99 + 3); // K5EE's 3 characters to K1AA's 560
        // The marker spans from the lowest lane's characters to the highest: 560 minus 3 is 557,
        // so it ends at 99 plus 560.
        EXPECT_EQ(control<QFrame>(w, "shape9")->width(), 557);

        // 259 more ticks reach second 359, the last one; the timer stops itself and Start stays
        // disabled until Reset.
        tick(w, 359 - 100);
        expectShows(w, w.race().frameAt(359));
        EXPECT_FALSE(control<QTimer>(w, "tmMorseRace")->isActive());
        EXPECT_FALSE(control<QPushButton>(w, "bnStart")->isEnabled());
        tick(w, 1); // a late tick changes nothing
        expectShows(w, w.race().frameAt(359));

        audio.calls.clear();
        // Reset stops and rewinds the audio, shows the reset frame and unlocks the selection and
        // menu again.
        QTest::mouseClick(control<QPushButton>(w, "bnReset"), Qt::LeftButton);
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));
        expectShows(w, w.race().resetFrame());
        EXPECT_TRUE(control<QPushButton>(w, "bnStart")->isEnabled());
        EXPECT_TRUE(control<QComboBox>(w, "cbSelected")->isEnabled() && control<QRadioButton>(w, "rbAlpha")->isEnabled() && control<QRadioButton>(w, "rbTopDown")->isEnabled());
        EXPECT_TRUE(control<QMenu>(w, "puPlaybackOptions")->isEnabled());
        // Cleared so the check after the window closes sees only what closing did.
        audio.calls.clear();
    });
    // The audio was stopped by Reset: closing leaves the player alone.
    EXPECT_TRUE(audio.calls.isEmpty());
}

// While racing the box is locked, but the selected player's name reads as
// plainly as the other lanes' names, on a dark style and after a change of
// style alike.
TEST_F(MorseRaceWindowTest, AudioThatCannotBeOpenedIsShownAndTheRaceRunsSilent)
{
    settings({"WANTS_NORMAL_SPEED=YES", "WANTS_AUDIO_TRACK=YES"});
    // The fake player's open fails, so Start reports the error but still runs the race.
    audio.failOpen = true;
    whileShown([this](TfmMorseRace &w) {
        QTest::mouseClick(control<QPushButton>(w, "bnStart"), Qt::LeftButton);
        // The error quotes the audio path, and the timer starts regardless.
        EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
                  QStringList({"Cannot open \"" + audioFile() + "\""}));
        EXPECT_TRUE(control<QTimer>(w, "tmMorseRace")->isActive());
        EXPECT_FALSE(control<QPushButton>(w, "bnStart")->isEnabled());
    });
}

TEST_F(MorseRaceWindowTest, AProblemThatKeepsTheRaceReadyIsShown)
{
    // Four players are not enough for the five lanes.
    for (const char *call : {"K5EE", "AA6FF"})
        QFile::remove(tree.path(QString("program/Race/TimedScores/TS_%1_2018-11-29-1530.txt").arg(call)));
    whileShown([this](TfmMorseRace &w) {
        // The slot is called directly; five lanes need five on-site players, and with two files
        // removed only 4 remain.
        w.bnStartClick();
        EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
                  QStringList({"The Morse Race needs at least five on-site players with timed scores; this pileup has 4"}));
        EXPECT_FALSE(control<QTimer>(w, "tmMorseRace")->isActive());
        EXPECT_TRUE(control<QPushButton>(w, "bnStart")->isEnabled());
    });
}

TEST_F(MorseRaceWindowTest, TheSelectedNameStaysReadableWhileRacing)
{
    // Each style must leave the disabled selection box's text at a contrast of at least 4.5:1, the
    // WCAG minimum for normal text.
    for (const char *style : {"Sapphire Kamri", "Slate Classico", "Smokey Quartz Kamri"}) {
        ASSERT_TRUE(ApplyStyle(QString::fromUtf8(style)));
        whileShown([style](TfmMorseRace &w) {
            QTest::mouseClick(control<QPushButton>(w, "bnStart"), Qt::LeftButton);
            ASSERT_FALSE(control<QComboBox>(w, "cbSelected")->isEnabled());
            const QPalette shown = control<QComboBox>(w, "cbSelected")->palette();
            EXPECT_GE(contrast(shown.color(QPalette::Disabled, QPalette::ButtonText),
                               shown.color(QPalette::Disabled, QPalette::Button)),
                      4.5)
                << style;
            // Reset returns the window to ready before the next style is tried.
            QTest::mouseClick(control<QPushButton>(w, "bnReset"), Qt::LeftButton);
        });
    }
    // Restores the default style so later tests do not inherit the last one tried.
    ApplyStyle(QStringLiteral("Windows"));
}

TEST_F(MorseRaceWindowTest, ThePopupItemsAreCheckedOnlyByTheirHandlersAndTheSettingsAreWrittenAtClose)
{
    whileShown([](TfmMorseRace &w) {
        // The popup menu is checked through its actions rather than through a custom context menu
        // policy.
        EXPECT_EQ(w.contextMenuPolicy(), Qt::DefaultContextMenu);
        QStringList texts;
        for (const QAction *action : control<QMenu>(w, "puPlaybackOptions")->actions())
            texts.append(action->isSeparator() ? "-" : action->text());
        // Separators are listed as "-" so the menu's whole layout compares as one list.
        EXPECT_EQ(texts, QStringList({"Normal Speed", "2 x Normal Speed", "-", "Include Audio Track"}));

        // Clicking the checked "Normal Speed" leaves it checked.
        control<QAction>(w, "NormalSpeed1")->trigger();
        EXPECT_TRUE(control<QAction>(w, "NormalSpeed1")->isChecked());
        // The audio item toggles on and the second status panel follows it.
        control<QAction>(w, "IncludeAudioTrack1")->trigger();
        EXPECT_TRUE(control<QAction>(w, "IncludeAudioTrack1")->isChecked());
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel1")->text(), "Audio: On");

        // Double speed unchecks normal speed and both unchecks and disables the audio item.
        control<QAction>(w, "N2xNormalSpeed1")->trigger();
        EXPECT_TRUE(control<QAction>(w, "N2xNormalSpeed1")->isChecked());
        EXPECT_FALSE(control<QAction>(w, "NormalSpeed1")->isChecked());
        EXPECT_FALSE(control<QAction>(w, "IncludeAudioTrack1")->isChecked());
        EXPECT_FALSE(control<QAction>(w, "IncludeAudioTrack1")->isEnabled());
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel0")->text(), "Speed: 2 x Normal");
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel1")->text(), "Audio: Off");

        control<QAction>(w, "N2xNormalSpeed1")->trigger(); // back to normal speed, audio offered again but off
        EXPECT_TRUE(control<QAction>(w, "NormalSpeed1")->isChecked());
        EXPECT_FALSE(control<QAction>(w, "N2xNormalSpeed1")->isChecked());
        EXPECT_TRUE(control<QAction>(w, "IncludeAudioTrack1")->isEnabled());
        EXPECT_FALSE(control<QAction>(w, "IncludeAudioTrack1")->isChecked());
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel0")->text(), "Speed: Normal");

        control<QAction>(w, "N2xNormalSpeed1")->trigger();
        QTest::mouseClick(control<QPushButton>(w, "bnStart"), Qt::LeftButton);
        // Double speed halves the timer interval, 500 ms against 1000 ms at normal speed.
        EXPECT_EQ(control<QTimer>(w, "tmMorseRace")->interval(), 500);
        // Esc is taken by the window: it resets the race and closes.
        QTest::keyClick(control<QPushButton>(w, "bnReset"), Qt::Key_Escape);
        // Esc resets the race and closes the window, so the timer is stopped and Start is enabled
        // again.
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(control<QTimer>(w, "tmMorseRace")->isActive());
        EXPECT_TRUE(control<QPushButton>(w, "bnStart")->isEnabled());
    });
    // Written at close in the order double, normal, audio, with CRLF line ends.
    EXPECT_EQ(tree.readBytes("data/MorseRaceRestart.rst"),
              QByteArray("WANTS_DOUBLE_SPEED=YES\r\nWANTS_NORMAL_SPEED=NO\r\nWANTS_AUDIO_TRACK=NO\r\n"));
    // Audio was off at Start, so the player was never opened and closing makes no call on it.
    EXPECT_TRUE(audio.calls.isEmpty());

    // The next opening reads them back.
    whileShown([](TfmMorseRace &w) {
        EXPECT_TRUE(control<QAction>(w, "N2xNormalSpeed1")->isChecked());
        EXPECT_FALSE(control<QAction>(w, "IncludeAudioTrack1")->isEnabled());
        EXPECT_EQ(control<QLabel>(w, "sbarTimePanel0")->text(), "Speed: 2 x Normal");
    });
}

TEST_F(MorseRaceWindowTest, TheSelectionBoxFollowsTheOrderAndTheSelectedLaneFollowsTheBox)
{
    whileShown([](TfmMorseRace &w) {
        // Alphabetical order puts AA6FF first, and the first entry is selected by default.
        EXPECT_EQ(itemsOf(control<QComboBox>(w, "cbSelected")), QStringList({"AA6FF", "K1AA", "K2BB", "K3CC", "K4DD", "K5EE"}));
        EXPECT_EQ(control<QComboBox>(w, "cbSelected")->currentText(), "AA6FF");
        EXPECT_EQ(control<QComboBox>(w, "cbSelected")->toolTip(), "Calls/Chars: 1/5");
        // The Calls order sorts by final calls, highest first, leaving AA6FF's single call last.
        QTest::mouseClick(control<QRadioButton>(w, "rbTopDown"), Qt::LeftButton);
        EXPECT_EQ(itemsOf(control<QComboBox>(w, "cbSelected")), QStringList({"K1AA", "K2BB", "K3CC", "K4DD", "K5EE", "AA6FF"}));
        EXPECT_EQ(control<QComboBox>(w, "cbSelected")->toolTip(), "Calls/Chars: 20/560");
        // Index 3 in the Calls order is K4DD, whose last line gives 12 calls and 100 characters.
        control<QComboBox>(w, "cbSelected")->setCurrentIndex(3);
        EXPECT_EQ(control<QComboBox>(w, "cbSelected")->toolTip(), "Calls/Chars: 12/100");

        w.bnStartClick();
        // 292 ticks reach second 300, past K4DD's last line at 200, so its final tally shows.
        tick(w, 300 - 9 + 1);
        EXPECT_EQ(shownLane(w, RaceLanes::Selected), (TRaceLane{12, 100, 100}));
        w.bnCloseClick();
        EXPECT_FALSE(w.isVisible());
    });
    // The order is kept for the next opening.
    whileShown([](TfmMorseRace &w) {
        EXPECT_TRUE(control<QRadioButton>(w, "rbTopDown")->isChecked());
        // The order is restored, but the selection returns to the first entry of that order rather
        // than the player chosen before.
        EXPECT_EQ(control<QComboBox>(w, "cbSelected")->currentText(), "K1AA");
    });
}

TEST_F(MorseRaceWindowTest, ClosingStopsOnlyAudioThisWindowStarted)
{
    settings({"WANTS_NORMAL_SPEED=YES", "WANTS_AUDIO_TRACK=YES"});
    whileShown([this](TfmMorseRace &w) {
        w.bnStartClick();
        tick(w, 3);
        audio.calls.clear();
        // The title bar's close goes through the close event, which stops and rewinds the audio
        // this window started.
        w.close(); // the title bar's close button
        EXPECT_EQ(audio.calls, QStringList({"stop", "rewind"}));
        EXPECT_FALSE(control<QTimer>(w, "tmMorseRace")->isActive());
    });
    // The settings read at opening are written back unchanged at close.
    EXPECT_EQ(tree.readLines("data/MorseRaceRestart.rst"),
              QStringList({"WANTS_DOUBLE_SPEED=NO", "WANTS_NORMAL_SPEED=YES", "WANTS_AUDIO_TRACK=YES"}));

    // Opened while something else plays on the shared player: closing leaves it alone.
    audio.calls.clear();
    // Start is never pressed, so this window never opened the player and Close leaves it
    // untouched.
    whileShown([](TfmMorseRace &w) { w.bnCloseClick(); });
    EXPECT_TRUE(audio.calls.isEmpty());
}

TEST_F(MorseRaceWindowTest, WithoutAnOffSiteRunTheBestLaneStaysAtRest)
{
    QFile::remove(tree.path("data/Race/TimedScores/TS_N0CALL_2019-01-05-1200.txt"));
    whileShown([](TfmMorseRace &w) {
        // With no off-site file the caption says no players were found.
        EXPECT_EQ(control<QGroupBox>(w, "gbMyBest")->title(), " Best off-site score - no players found ");
        w.bnStartClick();
        tick(w, 200);
        // Best stays at 0 calls and 0 characters with its bar at the 2-pixel rest width after 200
        // ticks.
        EXPECT_EQ(shownLane(w, RaceLanes::Best), (TRaceLane{0, 0, 2}));
        // shape1 growing past 2 pixels shows the race did run while the Best lane stayed at rest.
        EXPECT_GT(w.shape1->width(), 2);
    });
}

// At any font every name, counter, caption and button shows whole, and the
// longest bar still ends before its counters. 0 is the default font.
class MorseRaceFontTest : public MorseRaceWindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(MorseRaceFontTest, NothingIsCutOff)
{
    // The font size applies for the lifetime of this object, covering the window built on the next
    // line.
    const TApplicationFontSize font(GetParam());
    // A separate window is built after the font is changed so its layout is computed at that size.
    TfmMorseRace race{audio, messages};
    whileShown(race, [](TfmMorseRace &w) {
        EXPECT_EQ(cutOffWidgets(&w), QStringList());
        w.bnStartClick();
        // 359 ticks reach the last second, where K1AA's counter shows its widest value, 560.
        tick(w, 359);
        EXPECT_EQ(w.pnTopChars1->text(), "560");
        EXPECT_EQ(cutOffWidgets(&w), QStringList());
        for (int lane = 0; lane < RaceLanes::Count; ++lane)
            EXPECT_LT(w.bar(lane)->geometry().right(), w.callsPanel(lane)->x()) << lane;
        EXPECT_FALSE(control<QLabel>(&w, "lblRaceClock")->geometry().intersects(control<QPushButton>(&w, "bnStart")->geometry()));
    });
}

// Runs at the default font, 0, and at 15.
INSTANTIATE_TEST_SUITE_P(Points, MorseRaceFontTest, ::testing::Values(0, 15));

} // namespace
