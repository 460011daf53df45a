/*
 * Tests TMorseRace, the model behind the race review. It reads the timed scores of on-site players
 * from the program folder and of off-site players from the data folder, fills eight lanes, and on
 * each tick yields a frame of calls, characters and bar widths for one second up to 360. The call
 * order is open, activate, then start. Start reads the settings file for speed and audio and may
 * play the pileup's audio through the fake player. reset and close stop only audio that the race
 * started, and close writes the settings back. Bars scale so that the top on-site player's final
 * characters fill 560 pixels, computed in single precision and rounded up.
 */
#include "store/pileup_store.h"
#include "review/morse_race.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

class MorseRaceTest : public ::testing::Test
{
protected:
    // tree is declared before store, so the temporary folders exist when the store is given their
    // paths.
    MorseRaceTest() : store(tree.path("program"), tree.path("data/")) {}

    // Each line reads second, calls, characters. The stamp lets one call have two separate
    // records.
    void onSite(const QString &call, const QStringList &lines, const QString &stamp = "2018-11-29-1530")
    {
        tree.writeLines(QString("program/Race/TimedScores/TS_%1_%2.txt").arg(call, stamp), lines);
    }
    void offSite(const QString &call, const QStringList &lines, const QString &stamp = "2019-01-05-1200")
    {
        tree.writeLines(QString("data/Race/TimedScores/TS_%1_%2.txt").arg(call, stamp), lines);
    }
    // Only the file's presence matters here; start opens it by path.
    void audioFile() { tree.writeBytes("program/Race/WavesAndChecks/race.wav", "RIFF"); }
    void settings(const QStringList &lines) { tree.writeLines("data/MorseRaceRestart.rst", lines); }

    // Five on-site players; lane 1 ends at 560 characters, so a pixel is a character.
    void fivePlayers()
    {
        // The final calls put the players in the top-five order 20, 18, 15, 12, 10.
        onSite("K1AA", {"9,1,6", "100,20,560"});
        onSite("K2BB", {"12,1,4", "100,18,300"});
        onSite("K3CC", {"20,1,5", "100,15,200"});
        onSite("K4DD", {"25,1,5", "200,12,100"});
        onSite("K5EE", {"30,1,3", "200,10,50"});
    }

    // open must succeed before activate, which fills the names, captions and hints the tests read.
    // EXPECT_TRUE records a failed open without stopping the test.
    TMorseRace &opened()
    {
        EXPECT_TRUE(race.open(store, "Race", tree.path("data/MorseRaceRestart.rst")));
        race.activate();
        return race;
    }

    // As the window does: problems are shown. Gives whether the race started.
    bool start()
    {
        // A problem from start is shown and counts as not started; otherwise the value tells
        // whether the race began.
        const TResult<bool> started = race.start();
        return ShowIfProblem(messages, started) && *started;
    }
    void close() { ShowIfProblem(messages, race.close()); }

    // Counts the ticks that give a frame, stopping at the first empty one.
    int ticksToTheEnd()
    {
        int ticks = 0;
        while (race.tick())
            ++ticks;
        return ticks;
    }

    TempTree tree;
    TPileupStore store;
    FakeAudioPlayer player;
    FakeMessageBoxes messages;
    // race is declared after player, so it receives the address of a constructed player.
    TMorseRace race{&player};
};

TEST_F(MorseRaceTest, NamesCaptionsAndHintsAtActivation)
{
    // Six on-site players fill the five top lanes; K6FF, with one call, counts only toward the
    // average.
    fivePlayers();
    onSite("K6FF", {"40,1,5"});
    offSite("N0CALL", {"15,1,5", "150,12,250"});
    opened();
    EXPECT_EQ(race.windowCaption(), "Morse Race Review of Race");
    // Lanes 0 to 4 are the top five by calls, 5 is the average, 6 is the selected call (the first
    // in alphabetical order by default) and 7 is the best off-site record.
    const QStringList expected = {"K1AA", "K2BB", "K3CC", "K4DD", "K5EE", "Average", "K1AA", "N0CALL"};
    for (int lane = 0; lane < RaceLanes::Count; ++lane)
        EXPECT_EQ(race.laneName(lane), expected.at(lane)) << lane;
    EXPECT_EQ(race.topLaneHint(0), "Calls/Chars: 20/560");
    EXPECT_EQ(race.topLaneHint(4), "Calls/Chars: 10/50");
    // The caption starts with a space and gives the call with its stamp in brackets.
    EXPECT_EQ(race.bestCaption(), " Best off-site score N0CALL[2019-01-05-1200]");
    // No prepared average player: the hint gives the average lane's final values,
    // (20+18+15+12+10+1)/6 = 12.67 calls rounded up, 1215/6 = 202.5 chars rounded down.
    EXPECT_EQ(race.averageHint(), "Calls/Chars: 13/202");
    // -1 means no prepared average player was found.
    EXPECT_EQ(race.averageIndex(), -1);
}

// The top five first score at 14, 9, 22, 9 and 31, so the race starts at the smallest, 9. F starts
// earlier but is sixth by calls, so it is ignored.
TEST_F(MorseRaceTest, TheRaceStartsAtTheEarliestFirstScoringSecondOfTheFiveLanes)
{
    audioFile();
    settings({"WANTS_NORMAL_SPEED=YES", "WANTS_AUDIO_TRACK=YES"});
    onSite("A", {"14,1,4", "100,50,500"});
    onSite("B", {"9,1,4", "100,40,400"});
    onSite("C", {"22,1,4", "100,30,300"});
    onSite("D", {"9,1,3", "100,20,200"});
    onSite("E", {"31,1,4", "100,10,100"});
    onSite("F", {"6,1,4", "100,5,50"}); // earlier, but in no lane
    opened();
    ASSERT_TRUE(start());
    EXPECT_EQ(race.raceStartSecond(), 9);
    EXPECT_EQ(race.timerIntervalMs(), 1000);
    // Audio starts at the race start in milliseconds; the end is set to 0.
    EXPECT_EQ(player.calls, QStringList({"open " + tree.path("program/Race/WavesAndChecks/race.wav"),
                                         "setStartMs 9000", "setEndMs 0", "play"}));
    const std::optional<TRaceFrame> first = race.tick();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->second, 9);
    EXPECT_EQ(first->lanes[1], (TRaceLane{1, 4, 5})); // B: 4 chars x 560/500 pixels = 4.48
    EXPECT_EQ(first->lanes[0], (TRaceLane{0, 0, 0}));
    // Each tick advances one second.
    EXPECT_EQ(race.tick()->second, 10);
}

// A's first scoring second, 3, is raised to 5, so the race runs from 5 and takes 355 ticks to
// reach 360. When E then copies zero characters on its first line, the start drops to 0 and wins
// over every other lane.
TEST_F(MorseRaceTest, FirstScoringSecondsBelowFiveCountAsFiveAndNoCharactersAsZero)
{
    onSite("A", {"3,1,4", "100,50,560"});
    onSite("B", {"9,1,4", "100,40,400"});
    onSite("C", {"12,1,4", "100,30,300"});
    onSite("D", {"14,1,4", "100,20,200"});
    onSite("E", {"16,1,4", "100,10,100"});
    opened();
    ASSERT_TRUE(start());
    EXPECT_EQ(race.raceStartSecond(), 5);
    EXPECT_EQ(ticksToTheEnd(), 360 - 5);

    // reset puts the race back to Ready so it can be opened again with E's new record.
    race.reset();
    onSite("E", {"16,1,0"});
    opened();
    ASSERT_TRUE(start());
    EXPECT_EQ(race.raceStartSecond(), 0);
}

// E has no lines, so the race starts at 0. The loop runs once at normal and once at double speed:
// only the timer interval changes, and both take 360 ticks. After the finish, start is refused
// until reset.
TEST_F(MorseRaceTest, ARaceFromSecondZeroTakes360TicksAtEitherSpeedThenFinishes)
{
    audioFile();
    onSite("A", {"3,1,4", "100,50,560"});
    for (const char *call : {"B", "C", "D"})
        onSite(call, {"50,10,100"});
    onSite("E", {}); // nothing copied: starts the race at 0
    for (const auto &[lines, interval] : {std::pair{QStringList{"WANTS_NORMAL_SPEED=YES"}, 1000},
                                          std::pair{QStringList{"wants_double_speed=yes"}, 500}}) {
        settings(lines);
        opened();
        ASSERT_TRUE(start());
        EXPECT_EQ(race.timerIntervalMs(), interval);
        EXPECT_TRUE(race.timerEnabled());
        EXPECT_EQ(ticksToTheEnd(), 360);
        EXPECT_EQ(race.state(), TRaceState::Finished);
        EXPECT_FALSE(race.timerEnabled());
        EXPECT_FALSE(race.controls().startEnabled);
        EXPECT_TRUE(race.controls().resetEnabled);
        EXPECT_FALSE(start());
        race.reset();
        EXPECT_EQ(race.state(), TRaceState::Ready);
    }
}

TEST_F(MorseRaceTest, EveryTickShowsTheLanesAtTheirSecond)
{
    fivePlayers();
    onSite("K6FF", {"40,1,5"});
    offSite("N0CALL", {"15,1,5", "150,12,250"});
    opened();
    // Selection ignores case, so lane 6 follows K2BB.
    race.selectCall("k2bb");
    ASSERT_TRUE(start());
    // K1AA's final 560 characters over 560 pixels give exactly one pixel per character.
    EXPECT_FLOAT_EQ(race.pixelsPerChar(), 1.0f);
    std::optional<TRaceFrame> frame;
    // Keeps the frame for second 100. By then each player with a line at 100 shows it, while K4DD
    // and K5EE, whose second lines are at 200, still show their first.
    while (const auto next = race.tick()) {
        if (next->second == 100)
            frame = next;
    }
    ASSERT_TRUE(frame);
    const TRaceLane expected[] = {{20, 560, 560}, {18, 300, 300}, {15, 200, 200}, {1, 5, 5}, {1, 3, 3},
                                  // average of six: 56/6 calls up, 1073/6 chars down
                                  {10, 178, 178}, {18, 300, 300}, {1, 5, 5}};
    for (int lane = 0; lane < RaceLanes::Count; ++lane)
        EXPECT_EQ(frame->lanes[static_cast<size_t>(lane)], expected[lane]) << "lane " << lane;
    EXPECT_TRUE(frame->bestLaneShown);
    // markerLeft is the smallest top-five bar end, K5EE's 3, and the marker reaches the largest,
    // 560, so its width is 557.
    EXPECT_EQ(frame->markerLeft, 3);
    EXPECT_EQ(frame->markerWidth, 557);
}

TEST_F(MorseRaceTest, BarWidthsAreRoundedUpFromASinglePrecisionProduct)
{
    // 560 / 3 pixels per character is 186.666672 in single precision: three
    // characters make 560.000015 exactly but 560 in single precision.
    onSite("A", {"10,9,3"});
    onSite("B", {"10,8,3"});
    onSite("C", {"10,7,2"});
    onSite("D", {"10,6,1"});
    onSite("E", {});
    opened();
    ASSERT_TRUE(start());
    EXPECT_EQ(race.pixelsPerChar(), 560.0f / 3.0f);
    const TRaceFrame frame = race.frameAt(10);
    // Three characters times 186.666672f evaluate to 560 in single precision, so rounding up gives
    // 560, not 561.
    EXPECT_EQ(frame.lanes[0].barWidth, 560);
    EXPECT_EQ(frame.lanes[1].barWidth, 560);
    EXPECT_EQ(frame.lanes[2].barWidth, 374); // 373.33
    EXPECT_EQ(frame.lanes[3].barWidth, 187); // 186.67
    // E has no records, so its bar is 0.
    EXPECT_EQ(frame.lanes[4].barWidth, 0);
    // E's zero-width bar is the smallest end, so the marker starts at 0 and spans the full 560.
    EXPECT_EQ(frame.markerLeft, 0);
    EXPECT_EQ(frame.markerWidth, 560);
}

TEST_F(MorseRaceTest, TheMarkerSpansTheTopFiveBarEnds)
{
    onSite("A", {"10,50,400"}); // 1.4 pixels per character
    onSite("B", {"10,40,10"});
    onSite("C", {"10,30,7"});
    onSite("D", {"10,20,5"});
    onSite("E", {"10,10,3"});
    opened();
    ASSERT_TRUE(start());
    const TRaceFrame frame = race.frameAt(10);
    EXPECT_EQ(frame.markerLeft, 5);    // ceil(3 x 1.4 = 4.2)
    EXPECT_EQ(frame.markerWidth, 556); // ceil(397 x 1.4 = 555.8), not 560 - 5
    EXPECT_EQ(frame.lanes[4].barWidth, 5);
    EXPECT_EQ(frame.lanes[0].barWidth, 560);
}

// The earlier K1AA record (50 calls) takes lane 0 and the later one (30 calls) lane 3. Once the
// race starts, both lanes and the selection follow the later record: topIndex gives 3 for lanes 0
// and 3, and the scale comes from its 300 characters, not 500.
TEST_F(MorseRaceTest, ALaneWhoseCallIsTwiceOnSiteFollowsTheLaterRecord)
{
    onSite("K1AA", {"10,50,500"}, "2018-11-29-1530");
    onSite("K2BB", {"10,40,400"});
    onSite("K3CC", {"10,35,350"});
    onSite("K1AA", {"10,30,300"}, "2018-11-29-1600");
    onSite("K5EE", {"10,20,200"});
    onSite("K6FF", {"10,10,100"});
    opened();
    EXPECT_EQ(race.laneName(0), "K1AA");
    EXPECT_EQ(race.laneName(3), "K1AA");
    EXPECT_EQ(race.selectionItems(), QStringList({"K1AA", "K2BB", "K3CC", "K5EE", "K6FF"}));
    EXPECT_EQ(race.selectionHint(), "Calls/Chars: 50/500"); // the first record with the call
    ASSERT_TRUE(start());
    EXPECT_EQ(race.topIndex(0), 3);
    EXPECT_EQ(race.topIndex(1), 1);
    EXPECT_EQ(race.topIndex(3), 3);
    EXPECT_EQ(race.selectedIndex(), 3);
    EXPECT_EQ(race.pixelsPerChar(), 560.0f / 300.0f);
    const TRaceFrame frame = race.frameAt(10);
    EXPECT_EQ(frame.lanes[0].chars, 300u);
    EXPECT_EQ(frame.lanes[0].barWidth, 560); // 560.0000024 when not in single precision
    EXPECT_EQ(frame.lanes[RaceLanes::Selected].chars, 300u);
}

// Alphabetical order lists each call once. ByCalls lists each record by calls, highest first, so
// W1XY appears twice and K2BB becomes the selection.
TEST_F(MorseRaceTest, SelectionBoxOrders)
{
    onSite("W1XY", {"10,30,300"});
    onSite("K2BB", {"10,40,400"});
    onSite("W1XY", {"10,35,350"}, "2018-11-29-1600");
    onSite("N3CC", {"10,20,200"});
    onSite("AA4D", {"10,10,100"});
    opened();
    EXPECT_EQ(race.selectionOrder(), TSelectionOrder::Alphabetical);
    EXPECT_EQ(race.selectionItems(), QStringList({"AA4D", "K2BB", "N3CC", "W1XY"}));
    EXPECT_EQ(race.selectedCall(), "AA4D");
    EXPECT_EQ(race.selectionHint(), "Calls/Chars: 10/100");

    race.setSelectionOrder(TSelectionOrder::ByCalls);
    EXPECT_EQ(race.selectionItems(), QStringList({"K2BB", "W1XY", "W1XY", "N3CC", "AA4D"}));
    EXPECT_EQ(race.selectedCall(), "K2BB");
    EXPECT_EQ(race.selectionHint(), "Calls/Chars: 40/400");

    // Selecting a call picks its later record's values, 35/350.
    race.selectCall("w1xy");
    EXPECT_EQ(race.selectionHint(), "Calls/Chars: 35/350");
    // An unknown call keeps the previous hint but sets startProblem, and start shows that text as
    // an error.
    race.selectCall("NOBODY");
    EXPECT_EQ(race.selectionHint(), "Calls/Chars: 35/350");
    EXPECT_EQ(race.startProblem(), "No on-site player is named \"NOBODY\" -- choose one from the list");
    EXPECT_FALSE(start());
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({race.startProblem()}));
}

TEST_F(MorseRaceTest, ALowerCaseZedAverageIsThePreparedAveragePlayer)
{
    // The lower-case call zedaverage is upper-cased, placed in lane 1 by its calls and taken as
    // the average player for averageIndex and the hint. The average lane's bar values still come
    // from the other four players.
    onSite("zedaverage", {"10,25,250"});
    onSite("A", {"10,30,300"});
    onSite("B", {"10,20,200"});
    onSite("C", {"10,10,100"});
    onSite("D", {"10,5,50"});
    opened();
    EXPECT_EQ(race.averageIndex(), 1);
    EXPECT_EQ(race.averageHint(), "Calls/Chars: 25/250");
    EXPECT_EQ(race.laneName(1), "ZEDAVERAGE");
    EXPECT_TRUE(race.selectionItems().contains("ZEDAVERAGE"));
    ASSERT_TRUE(start());
    // A-D only: 65/4 = 16.25 calls up to 17, 650/4 = 162.5 chars down to 162.
    EXPECT_EQ(race.frameAt(200).lanes[RaceLanes::Average], (TRaceLane{17, 162, 303})); // 162 x 560/300
}

// Without off-site records the best lane has no name and keeps its reset values: 0 calls, 0
// characters and bar width 2.
TEST_F(MorseRaceTest, WithoutAnOffSiteRunTheBestLaneKeepsItsResetState)
{
    fivePlayers();
    opened();
    EXPECT_EQ(race.bestCaption(), " Best off-site score - no players found ");
    EXPECT_EQ(race.laneName(RaceLanes::Best), "");
    ASSERT_TRUE(start());
    const TRaceFrame frame = race.frameAt(300);
    EXPECT_FALSE(frame.bestLaneShown);
    EXPECT_EQ(frame.lanes[RaceLanes::Best], (TRaceLane{0, 0, 2}));
}

// Lanes after the fourth player are blank. start fails with the message, the state stays Ready,
// tick yields nothing and the player is never called.
TEST_F(MorseRaceTest, FewerThanFivePlayersCannotRace)
{
    onSite("A", {"10,30,300"});
    onSite("B", {"10,20,200"});
    onSite("C", {"10,10,100"});
    onSite("D", {"10,5,50"});
    opened();
    EXPECT_EQ(race.laneName(3), "D");
    EXPECT_EQ(race.laneName(4), "");
    EXPECT_EQ(race.topLaneHint(4), "");
    const QString text = "The Morse Race needs at least five on-site players with timed scores; this pileup has 4";
    EXPECT_EQ(race.startProblem(), text);
    EXPECT_FALSE(start());
    EXPECT_EQ(race.state(), TRaceState::Ready);
    EXPECT_FALSE(race.tick());
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({text}));
    EXPECT_TRUE(player.calls.isEmpty());
}

// Every top player ends with 0 characters, so there is no final count to scale the bars;
// startProblem names the first lane's player.
TEST_F(MorseRaceTest, ATopPlayerWithoutCharactersCannotRace)
{
    for (const char *call : {"A", "B", "C", "D", "E"})
        onSite(call, {"10,1,0"});
    opened();
    EXPECT_EQ(race.startProblem(),
              "The top on-site player (A) has no characters copied -- the race has nothing to scale its bars by");
    EXPECT_FALSE(start());
    EXPECT_EQ(race.state(), TRaceState::Ready);
}

// The race itself started the audio, so reset stops and rewinds it. The returned frame zeroes
// every lane to bar width 2, with the marker at 0 and 2 wide.
TEST_F(MorseRaceTest, ResetStopsOnlyAudioThisRaceStartedAndShowsZeros)
{
    audioFile();
    fivePlayers();
    offSite("N0CALL", {"15,1,5"});
    settings({"WANTS_NORMAL_SPEED=YES", "WANTS_AUDIO_TRACK=YES"});
    opened();
    ASSERT_TRUE(start());
    EXPECT_TRUE(race.audioStarted());
    race.tick();
    player.calls.clear();
    const TRaceFrame frame = race.reset();
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind"}));
    for (const TRaceLane &lane : frame.lanes)
        EXPECT_EQ(lane, (TRaceLane{0, 0, 2}));
    EXPECT_TRUE(frame.bestLaneShown);
    EXPECT_EQ(frame.markerLeft, 0);
    EXPECT_EQ(frame.markerWidth, 2);
    EXPECT_EQ(race.raceSecond(), 0);
    // The average values are cleared along with the lanes.
    EXPECT_EQ(race.averages().callsAt(200), 0u);
    const TRaceControls controls = race.controls();
    // After reset, every control except reset is enabled again.
    EXPECT_TRUE(controls.startEnabled && controls.closeEnabled && controls.groupsEnabled && controls.popupMenuEnabled);
    EXPECT_FALSE(controls.resetEnabled);

    player.calls.clear();
    close(); // the audio was stopped already
    EXPECT_TRUE(player.calls.isEmpty());
}

TEST_F(MorseRaceTest, ClosingStopsItsAudioAndWritesTheSettings)
{
    // The data folder must exist for the settings write to succeed.
    tree.makeFolder("data");
    audioFile();
    fivePlayers();
    opened();
    // No settings file exists, so the defaults apply (normal speed, no audio); clicking the option
    // turns audio on, as the written file shows.
    race.playbackOptions().clickIncludeAudioTrack();
    ASSERT_TRUE(start());
    const TRaceControls racing = race.controls();
    // While racing, only reset and close are enabled.
    EXPECT_FALSE(racing.startEnabled || racing.groupsEnabled || racing.popupMenuEnabled);
    EXPECT_TRUE(racing.resetEnabled && racing.closeEnabled);
    player.calls.clear();
    close();
    EXPECT_EQ(player.calls, QStringList({"stop", "rewind"}));
    EXPECT_EQ(race.state(), TRaceState::Ready);
    EXPECT_EQ(tree.readBytes("data/MorseRaceRestart.rst"),
              QByteArray("WANTS_DOUBLE_SPEED=NO\r\nWANTS_NORMAL_SPEED=YES\r\nWANTS_AUDIO_TRACK=YES\r\n"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(MorseRaceTest, SettingsThatCannotBeWrittenAreReported)
{
    fivePlayers();
    // A file named data blocks the settings write, so close reports exactly one error.
    tree.writeBytes("data", "a file where the data folder should be");
    opened();
    close();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 1);
}

TEST_F(MorseRaceTest, SilentRacesNeverTouchThePlayer)
{
    audioFile();
    fivePlayers();
    // Audio asked for at double speed runs silent.
    settings({"WANTS_DOUBLE_SPEED=YES", "WANTS_AUDIO_TRACK=YES"});
    opened();
    ASSERT_TRUE(start());
    // Double speed halves the tick interval to 500 ms.
    EXPECT_EQ(race.timerIntervalMs(), 500);
    ticksToTheEnd();
    close();
    EXPECT_TRUE(player.calls.isEmpty());
    // Closing writes the audio flag back as NO, since this race ran without audio.
    EXPECT_EQ(tree.readLines("data/MorseRaceRestart.rst"),
              QStringList({"WANTS_DOUBLE_SPEED=YES", "WANTS_NORMAL_SPEED=NO", "WANTS_AUDIO_TRACK=NO"}));
}

// Audio is asked for but the file is absent, so start still succeeds: the error is shown once and
// the race ticks on without sound.
TEST_F(MorseRaceTest, AMissingAudioFileIsReportedAndTheRaceRunsSilent)
{
    fivePlayers();
    settings({"WANTS_NORMAL_SPEED=YES", "WANTS_AUDIO_TRACK=YES"});
    opened();
    ASSERT_TRUE(start());
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({RaceTexts::NoAudio}));
    EXPECT_FALSE(race.audioStarted());
    EXPECT_TRUE(race.tick());
    race.reset();
    // The race never started audio, so reset makes no player call.
    EXPECT_TRUE(player.calls.isEmpty());
}

TEST(MorseRace, TheClockShowsTheSecondAndItsMinutes)
{
    // The clock text gives minutes and zero-padded seconds after the second count.
    EXPECT_EQ(RaceClockText(0), "Second 0 (0:00)");
    EXPECT_EQ(RaceClockText(9), "Second 9 (0:09)");
    EXPECT_EQ(RaceClockText(135), "Second 135 (2:15)");
    EXPECT_EQ(RaceClockText(359), "Second 359 (5:59)");
}

} // namespace
