/*
 * Tests the intro listener, which measures a chosen audio file through a player and counts
 * listening seconds while it plays, along with the text helpers for its panels. A fake player
 * records each call as a string in order, and it can be told to fail on open or to report that
 * playback has ended, so the tests check exact call sequences. Setting a file opens and closes it
 * to read its length. Start reopens the file and plays from zero, and each tick advances the count
 * and returns the two-position field text, or nothing once playback has stopped or ended.
 * Stopping, choosing a new file and reaching the end each issue stop, rewind and close.
 */
#include "library/intro_listener.h"
#include "library/pileup_file_panels.h"
#include "support/fake_audio_player.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(IntroFieldText, IsTwoPositionsAndStopsAt99)
{
    // Single digits get a trailing space so the field is always two characters wide; 100 and
    // anything above show as 99.
    const QList<QPair<int, QString>> cases = {{1, "1 "}, {7, "7 "}, {10, "10"}, {42, "42"},
                                              {99, "99"}, {100, "99"}, {250, "99"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(IntroFieldText(seconds), text) << seconds;
}

TEST(AudioLengthPanelText, RoundsUpToWholeSeconds)
{
    // Milliseconds round up to whole seconds: 95200 and 95001 both give 96, exactly 95000 stays
    // 95, 1 gives 1 and 0 gives 0.
    const QList<QPair<qint64, QString>> cases = {{95200, "96"}, {95000, "95"}, {95001, "96"}, {1, "1"}, {0, "0"}};
    for (const auto &[ms, seconds] : cases)
        EXPECT_EQ(AudioLengthPanelText(ms), "The audio file is " + seconds + " seconds long") << ms;
}

TEST(ValidCallsPanelText, CountsTheLinesThatAreNotBlank)
{
    TempTree tree;
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines.append(QString("K%1ABC").arg(i));
    // Three blank entries are mixed in among the 100 calls, one of them only spaces and a tab, so
    // a count of exactly 100 shows that whitespace-only lines are skipped as well as empty ones.
    lines.insert(50, "");
    lines.insert(20, " \t ");
    lines.append("");
    const QString file = tree.writeLines("calls.txt", lines);

    EXPECT_EQ(ValidCallsPanelText(file), "There are 100 calls to copy");
    EXPECT_EQ(ValidCallsPanelText(tree.path("missing.txt")), "Valid calls file does not exist");
    // A folder path counts as no file, the same as a missing path or an empty path.
    EXPECT_EQ(ValidCallsPanelText(tree.root()), "Valid calls file does not exist");
    EXPECT_EQ(ValidCallsPanelText(""), "Valid calls file does not exist");
    // An existing but empty file is still a calls file, so it gives 0 calls rather than the
    // missing-file text.
    EXPECT_EQ(ValidCallsPanelText(tree.writeBytes("empty.txt", "")), "There are 0 calls to copy");
}

class IntroListenerTest : public ::testing::Test
{
protected:
    IntroListenerTest() : listener(player)
    {
        audio = tree.writeBytes("pileup.wav", "RIFF");
        // The fake reports 95200 ms for whatever it opens, which the panel text rounds up to 96
        // seconds.
        player.length = 95200;
    }

    TempTree tree;
    FakeAudioPlayer player;
    TIntroListener listener;
    QString audio;
};

TEST_F(IntroListenerTest, MeasuresAnExistingFileAndClosesItAgain)
{
    EXPECT_FALSE(listener.canStart());
    EXPECT_EQ(listener.setAudioFile(audio), "The audio file is 96 seconds long");
    // Measuring leaves the file closed, so nothing is held open between choosing a file and
    // playing it.
    EXPECT_EQ(player.calls, QStringList({"open " + audio, "close"}));
    EXPECT_TRUE(listener.canStart());
    EXPECT_FALSE(listener.canStop());
}

TEST_F(IntroListenerTest, AFileThatIsMissingOrCannotBeOpenedCannotBePlayed)
{
    listener.setAudioFile(audio);
    EXPECT_EQ(listener.setAudioFile(tree.path("missing.wav")), "Audio file does not exist");
    EXPECT_FALSE(listener.canStart());
    // Once the file is missing, start refuses and returns false.
    EXPECT_FALSE(listener.start());

    // An existing file is still rejected when the player cannot open it.
    player.failOpen = true;
    EXPECT_EQ(listener.setAudioFile(audio), "The audio file cannot be played");
    EXPECT_FALSE(listener.canStart());
}

TEST_F(IntroListenerTest, CountsTheSecondsFromStartToStop)
{
    listener.setAudioFile(audio);
    // Clearing the log here keeps the calls made by start apart from those made by setAudioFile.
    player.calls.clear();

    ASSERT_TRUE(listener.start());
    EXPECT_EQ(player.calls, QStringList({"open " + audio, "setStartMs 0", "play"}));
    EXPECT_TRUE(listener.isPlaying());
    EXPECT_FALSE(listener.canStart());
    EXPECT_TRUE(listener.canStop());
    std::optional<QString> text;
    for (int i = 0; i < 7; ++i)
        text = listener.tick();
    EXPECT_EQ(text, "7 ");

    player.calls.clear();
    listener.stop();
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind", "close"}));
    EXPECT_FALSE(listener.isPlaying());
    // After stop, tick yields nothing, but listenSeconds keeps the last count of 7 until the next
    // start resets it.
    EXPECT_EQ(listener.tick(), std::nullopt);
    EXPECT_EQ(listener.listenSeconds(), 7);

    // A new start counts from 0 again.
    listener.start();
    EXPECT_EQ(listener.tick(), "1 ");
}

TEST_F(IntroListenerTest, TheFieldStaysAt99WhileTheAudioGoesOn)
{
    listener.setAudioFile(audio);
    listener.start();
    std::optional<QString> text;
    for (int i = 0; i < 120; ++i)
        text = listener.tick();
    // After 120 ticks the field text is capped at 99, while listenSeconds reports the full 120 and
    // playback goes on.
    EXPECT_EQ(text, "99");
    EXPECT_EQ(listener.listenSeconds(), 120);
    EXPECT_TRUE(listener.isPlaying());
}

TEST_F(IntroListenerTest, StopsCountingWhenTheAudioHasEnded)
{
    listener.setAudioFile(audio);
    listener.start();
    listener.tick();
    // This simulates the audio reaching its end: the next tick notices, tears down the player and
    // returns no text.
    player.playing = false;
    player.calls.clear();

    EXPECT_EQ(listener.tick(), std::nullopt);
    EXPECT_FALSE(listener.isPlaying());
    EXPECT_TRUE(listener.canStart());
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind", "close"}));
    // The tick that found the end is not counted, so only the one earlier tick remains.
    EXPECT_EQ(listener.listenSeconds(), 1);
}

TEST_F(IntroListenerTest, ANewFileStopsWhatPlays)
{
    listener.setAudioFile(audio);
    listener.start();
    const QString other = tree.writeBytes("other.wav", "RIFF");
    player.calls.clear();

    listener.setAudioFile(other);

    // The playing file is torn down first, and then the new file is opened and closed to measure
    // it.
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind", "close", "open " + other, "close"}));
    EXPECT_FALSE(listener.isPlaying());
    EXPECT_EQ(listener.audioFile(), other);
}

} // namespace
