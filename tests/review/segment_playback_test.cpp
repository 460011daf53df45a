/*
 * Checks TSegmentPlayback, which turns a chosen segment column and a lead-in offset into a span of
 * audio and a colour for every table column. A choice opens the audio file, rewinds, sets the
 * start and end in milliseconds, plays, and starts a timer. Each call to tick counts as one timer
 * firing: the sixth tick ends the red lead-in, and a tick at or past the span's end stops and
 * rewinds the player. The recording player lists every call it receives, so each test checks the
 * exact call sequence. The fixture's colours helper reads all nineteen columns so a test can
 * compare them in one step.
 */
#include "review/segment_playback.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"

#include <gtest/gtest.h>

namespace {

// Columns of the segment table.
constexpr int CallColumn = 0;
constexpr int TimeStampColumn = 1;
// Column of the segment that holds the given second. Segments are 20 seconds wide and begin after
// Call and Time Stamp, so second 60 is column 2 + 3 = 5 and second 300 is column 17.
int columnOf(int second)
{
    return 2 + second / 20;
}
// The column after the last segment, column 17, which holds the average.
constexpr int AvgColumn = 18;

// One row of the span table: a column, a lead-in in seconds, and the expected span, which is none
// for columns that are not segments.
struct SpanCase
{
    int column;
    int offset;
    std::optional<TSegmentSpan> expected;
};

TEST(SegmentPlayback, TheSpanOfAColumn)
{
    // The start is the segment start less the offset, held at zero, and the end is the next
    // segment's start. Column of 20 with offset 10 gives 10 to 40; column of 0 with offset 5 is
    // held at 0.
    const SpanCase cases[] = {
        {CallColumn, 5, std::nullopt},
        {TimeStampColumn, 5, std::nullopt},
        {AvgColumn, 5, std::nullopt},
        {columnOf(0), 5, TSegmentSpan{0, 20}},
        {columnOf(20), 10, TSegmentSpan{10, 40}},
        {columnOf(60), 5, TSegmentSpan{55, 80}},
        {columnOf(100), 0, TSegmentSpan{100, 120}},
        {columnOf(300), 3, TSegmentSpan{297, 320}},
    };
    for (const SpanCase &c : cases)
        EXPECT_EQ(TSegmentPlayback::SpanForColumn(c.column, c.offset), c.expected) << c.column << " " << c.offset;
    // The offset choices run from 0 to 10 seconds.
    EXPECT_EQ(TSegmentPlayback::OffsetItems(),
              QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

class SegmentPlaybackTest : public ::testing::Test
{
protected:
    // Every test plays from this path, which appears in each expected open call.
    SegmentPlaybackTest() { playback.setAudioFile("/p/pileup.wav"); }

    // Colours of columns 0 through AvgColumn, nineteen entries in all.
    QList<TColumnColour> colours() const
    {
        QList<TColumnColour> all;
        for (int column = 0; column <= AvgColumn; ++column)
            all.append(playback.columnColour(column));
        return all;
    }

    FakeAudioPlayer player;
    FakeMessageBoxes messages;
    TSegmentPlayback playback{&player};
};

using C = TColumnColour;

TEST_F(SegmentPlaybackTest, BeforeAnyChoiceEveryColumnButTheFirstIsWhite)
{
    QList<TColumnColour> expected(19, C::White);
    expected[0] = C::ListBackground;
    EXPECT_EQ(colours(), expected);
    EXPECT_FALSE(playback.timerEnabled());
}

TEST_F(SegmentPlaybackTest, ALeadInOfFiveBeforeSecond60IsRedUntilTheSixthTick)
{
    ASSERT_TRUE(playback.chooseColumn(columnOf(60), 5));
    EXPECT_EQ(player.calls,
              QStringList({"open /p/pileup.wav", "rewind", "setStartMs 55000", "setEndMs 80000", "play"}));
    EXPECT_TRUE(playback.timerEnabled());
    // Columns before the lead-in keep the list background. The segment before the chosen one is
    // red, the chosen one is yellow, and the ones after it are white.
    QList<TColumnColour> expected(19, C::ListBackground);
    expected[columnOf(40)] = C::Red;
    expected[columnOf(60)] = C::Yellow;
    for (int column = columnOf(80); column <= AvgColumn; ++column)
        expected[column] = C::White;
    EXPECT_EQ(colours(), expected);

    // This position is short of the 80000 end, so none of the ticks below stops the player.
    player.position = 56000;
    // With an offset of 5, the first five ticks return false and leave the lead-in red.
    for (int tick = 1; tick <= 5; ++tick) {
        EXPECT_FALSE(playback.tick(5)) << tick;
        EXPECT_EQ(playback.columnColour(columnOf(40)), C::Red) << tick;
    }
    EXPECT_TRUE(playback.tick(5)); // repainted once
    // Only the lead-in column changes on the sixth tick; the chosen segment stays yellow.
    expected[columnOf(40)] = C::White;
    EXPECT_EQ(colours(), expected);
    // Later ticks return false and keep the timer running, because the end is not reached.
    EXPECT_FALSE(playback.tick(5));
    EXPECT_TRUE(playback.timerEnabled());
}

TEST_F(SegmentPlaybackTest, TheFirstSegmentAndAZeroOffsetHaveNoLeadIn)
{
    ASSERT_TRUE(playback.chooseColumn(columnOf(0), 5));
    // Segment 0 has no segment before it, so the start is held at 0 and no column turns red.
    EXPECT_EQ(player.calls.at(2), "setStartMs 0");
    EXPECT_EQ(playback.leadInColumn(), -1);
    EXPECT_FALSE(colours().contains(C::Red));
    EXPECT_EQ(playback.columnColour(TimeStampColumn), C::ListBackground);
    EXPECT_EQ(playback.columnColour(columnOf(0)), C::Yellow);
    EXPECT_EQ(playback.columnColour(columnOf(20)), C::White);

    player.calls.clear();
    // With a zero offset the start is the segment start itself, and the previous segment (column
    // of 80) keeps the list background instead of turning red.
    ASSERT_TRUE(playback.chooseColumn(columnOf(100), 0));
    EXPECT_EQ(player.calls.mid(2, 2), QStringList({"setStartMs 100000", "setEndMs 120000"}));
    EXPECT_FALSE(colours().contains(C::Red));
    EXPECT_EQ(playback.columnColour(columnOf(80)), C::ListBackground);
}

TEST_F(SegmentPlaybackTest, ClicksOnTheOtherHeadersChangeNothing)
{
    ASSERT_TRUE(playback.chooseColumn(columnOf(60), 5));
    const QList<TColumnColour> before = colours();
    player.calls.clear();
    // Call, Time Stamp and Avg are not segments. Choosing them returns false, sends nothing to the
    // player and keeps the earlier choice.
    for (const int column : {CallColumn, TimeStampColumn, AvgColumn})
        EXPECT_FALSE(playback.chooseColumn(column, 5));
    EXPECT_TRUE(player.calls.isEmpty());
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(playback.selectedColumn(), columnOf(60));
}

TEST_F(SegmentPlaybackTest, PlayingStopsWhenThePositionReachesTheEnd)
{
    ASSERT_TRUE(playback.chooseColumn(columnOf(300), 3));
    player.calls.clear();
    // One millisecond short of the 320000 end, the timer runs on and no player call is made.
    player.position = 319999;
    playback.tick(3);
    EXPECT_TRUE(playback.timerEnabled());
    EXPECT_TRUE(player.calls.isEmpty());
    // Reaching the end exactly stops and rewinds the player and turns the timer off.
    player.position = 320000;
    playback.tick(3);
    EXPECT_FALSE(playback.timerEnabled());
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind"}));
    player.calls.clear();
    EXPECT_FALSE(playback.tick(3)); // the timer is off
    EXPECT_TRUE(player.calls.isEmpty());
}

TEST_F(SegmentPlaybackTest, AudioShorterThanTheSegmentEndsAtItsLength)
{
    // The audio is 310 seconds long, shorter than the segment's 320-second end, so playing ends
    // when the position reaches the audio length.
    player.length = 310000;
    ASSERT_TRUE(playback.chooseColumn(columnOf(300), 0));
    player.position = 310000;
    playback.tick(0);
    EXPECT_FALSE(playback.timerEnabled());
}

TEST_F(SegmentPlaybackTest, ANewChoiceWhilePlayingStartsAtOnce)
{
    ASSERT_TRUE(playback.chooseColumn(columnOf(60), 5));
    playback.tick(5);
    player.calls.clear();
    // A new choice opens and plays at once from 200 less 2 seconds. It resets the lead-in tick
    // count and moves the red column to the one before 200, and column of 40 goes back to the list
    // background.
    ASSERT_TRUE(playback.chooseColumn(columnOf(200), 2));
    EXPECT_EQ(player.calls,
              QStringList({"open /p/pileup.wav", "rewind", "setStartMs 198000", "setEndMs 220000", "play"}));
    EXPECT_EQ(playback.leadInTicks(), 0);
    EXPECT_EQ(playback.columnColour(columnOf(180)), C::Red);
    EXPECT_EQ(playback.columnColour(columnOf(40)), C::ListBackground);
}

TEST_F(SegmentPlaybackTest, ClosingStopsOnlyAudioThisWindowStarted)
{
    // With nothing chosen, close sends nothing to the player.
    playback.close();
    EXPECT_TRUE(player.calls.isEmpty());

    ASSERT_TRUE(playback.chooseColumn(columnOf(60), 5));
    player.calls.clear();
    playback.close();
    EXPECT_FALSE(playback.timerEnabled());
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind"}));

    // Opened again while a run plays on the shared player: closing leaves it alone.
    ASSERT_TRUE(playback.chooseColumn(columnOf(60), 5));
    // After activate, close makes no player calls at all.
    playback.activate();
    player.calls.clear();
    playback.close();
    EXPECT_TRUE(player.calls.isEmpty());
}

TEST_F(SegmentPlaybackTest, AudioThatCannotBeOpenedIsReportedAndNothingPlays)
{
    player.failOpen = true;
    // The returned status carries the open failure, while the column still counts as chosen.
    const std::optional<TStatus> chosen = playback.chooseColumn(columnOf(60), 5);
    ASSERT_TRUE(chosen);
    // As the window does: the problem is shown.
    ShowIfProblem(messages, *chosen);
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({"Cannot open \"/p/pileup.wav\""}));
    // Nothing plays after the failed open, so the timer stays off and close has nothing to stop.
    EXPECT_FALSE(playback.timerEnabled());
    EXPECT_FALSE(playback.segmentPlaying());
    EXPECT_EQ(playback.columnColour(columnOf(60)), C::Yellow);
    player.calls.clear();
    playback.close();
    EXPECT_TRUE(player.calls.isEmpty());
}

} // namespace

namespace {

TEST_F(SegmentPlaybackTest, StopEndsThePlayingButKeepsTheChoice)
{
    // A lead-in of 5 before second 60 gives a span of 55 to 80 seconds.
    playback.chooseColumn(columnOf(60), 5);
    // 63400 ms reads as second 63.4, while the span is shown in whole seconds.
    player.position = 63400;
    EXPECT_EQ(playback.positionText(), "Playing second 63.4 of 55 to 80");
    player.calls.clear();
    playback.stop();
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind"}));
    EXPECT_FALSE(playback.timerEnabled());
    EXPECT_EQ(playback.positionText(), "");
    // The chosen segment stays yellow; the lead-in has nothing to lead in to.
    EXPECT_EQ(playback.columnColour(columnOf(60)), TColumnColour::Yellow);
    // Stopping ends the lead-in, so column of 40 turns white and ticks return false.
    EXPECT_EQ(playback.columnColour(columnOf(40)), TColumnColour::White);
    EXPECT_FALSE(playback.tick(5));

    // A second Stop stops nothing this did not start.
    player.calls.clear();
    playback.stop();
    EXPECT_TRUE(player.calls.isEmpty());
}

TEST_F(SegmentPlaybackTest, TheKeyboardCursorMovesOverTheSegmentColumns)
{
    EXPECT_EQ(playback.cursorColumn(), -1);
    playback.moveCursor(1); // the first key lands on the first segment
    EXPECT_EQ(playback.cursorColumn(), columnOf(0));
    // Moves are held within the segment columns, so a step left of the first one stays there.
    playback.moveCursor(-1);
    EXPECT_EQ(playback.cursorColumn(), columnOf(0));
    // Three steps right from column 2 reach column 5, second 60.
    playback.moveCursor(3);
    EXPECT_EQ(playback.cursorColumn(), columnOf(60));
    // A target past the segments is held to the last one, second 300.
    playback.moveCursorTo(AvgColumn + 4);
    EXPECT_EQ(playback.cursorColumn(), columnOf(300));

    playback.chooseColumn(columnOf(100), 0);
    // Choosing a column moves the cursor to it.
    EXPECT_EQ(playback.cursorColumn(), columnOf(100));
    // Clearing the choice also removes the cursor.
    playback.clearChoice();
    EXPECT_EQ(playback.cursorColumn(), -1);

    // After a choice and a new table the first key starts from the first segment.
    playback.moveCursor(1);
    EXPECT_EQ(playback.cursorColumn(), columnOf(0));
}

} // namespace
