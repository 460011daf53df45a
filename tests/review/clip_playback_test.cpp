/*
 * Tests clip playback for reviewing one sending. SpanOfSending turns an answer-key line's seconds
 * into a millisecond span padded by a second on each side, and PlayingPositionText formats the
 * progress text. TClipPlayback drives an audio player through play, tick and stop, and needs
 * setAudioFile before play can succeed. FakeAudioPlayer records each call as text, so the tests
 * compare the exact command sequence.
 */
#include "store/answer_key.h"
#include "review/clip_playback.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipPlayback, AStretchStartsASecondBeforeItsSendingAndEndsASecondAfter)
{
    TAnswerKeyLine sending;
    sending.second = 40.00;
    sending.endSecond = 41.75;
    // 40.00 to 41.75 seconds becomes 39000 to 42750 ms.
    EXPECT_EQ(SpanOfSending(sending), (TClipSpan{39000, 42750}));
    sending.second = 0.40;
    sending.endSecond = 2.10;
    EXPECT_EQ(SpanOfSending(sending), (TClipSpan{0, 3100})); // never before the audio
}

TEST(ClipPlayback, ThePositionInWholeSecondsOrTenths)
{
    // Whole seconds print without decimals and others with one rounded decimal; 21960 ms rounds to
    // 22 and prints no trailing .0.
    EXPECT_EQ(PlayingPositionText(63000, 55000, 80000), "Playing second 63 of 55 to 80");
    EXPECT_EQ(PlayingPositionText(21440, 20500, 25100), "Playing second 21.4 of 20.5 to 25.1");
    EXPECT_EQ(PlayingPositionText(21960, 20500, 25100), "Playing second 22 of 20.5 to 25.1");
}

TEST(ClipPlayback, PlaysTicksAndStops)
{
    FakeAudioPlayer player;
    FakeMessageBoxes messages;
    TClipPlayback playback(&player);
    // As the window does: a problem is shown.
    const auto play = [&](const TClipSpan &span) { return ShowIfProblem(messages, playback.play(span)); };
    // Without an audio file, play returns a problem. ShowIfProblem shows it as one error and gives
    // false.
    EXPECT_FALSE(play({1000, 2000})); // no audio file yet
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 1);

    playback.setAudioFile("/p/pileup.wav");
    ASSERT_TRUE(play({39000, 42750}));
    // mid(1) skips the first recorded call and checks that the player is rewound, bounded to the
    // span, then played.
    EXPECT_EQ(player.calls.mid(1),
              QStringList({"rewind", "setStartMs 39000", "setEndMs 42750", "play"}));
    // The span end of 42750 ms prints as 42.8.
    EXPECT_EQ(playback.positionText(), "Playing second 39 of 39 to 42.8");
    player.position = 41000;
    EXPECT_TRUE(playback.tick());

    // Audio shorter than the stretch ends it at its length.
    player.length = 41500;
    player.position = 41500;
    player.calls.clear();
    // Once the position reaches the player's length, which is short of the 42750 end, tick returns
    // false after stopping and rewinding.
    EXPECT_FALSE(playback.tick());
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind"}));
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(playback.positionText(), "");

    // Stop stops only what plays.
    player.calls.clear();
    // Nothing is playing, so stop makes no player call.
    playback.stop();
    EXPECT_TRUE(player.calls.isEmpty());
    player.length = 400000;
    play({1000, 2000});
    player.calls.clear();
    playback.stop();
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind"}));
}

} // namespace
