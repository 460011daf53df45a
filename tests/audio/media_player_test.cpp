/*
 * Drives TMediaPlayer with a fake output that logs each call and a fake clock that moves only when
 * a test advances it. Positions and output calls can therefore be checked exactly, without real
 * sound or waiting. The fixture builds a ten-second WAV file, and openFile opens it and clears the
 * log. Each test then checks positionMs, isPlaying and the logged start, halt, load and unload
 * calls after its own sequence of play, stop, rewind, setStartMs, setEndMs, checkEnd, open and
 * close.
 */
#include "audio_test_files.h"
#include "audio/media_player.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// Records each call as a string in events. When refuse is set, load fails and writes a reason
// naming the file.
class FakeOutput final : public IAudioOutput
{
public:
    bool load(const QString &file, QString *error) override
    {
        events << QStringLiteral("load");
        if (refuse) {
            if (error)
                *error = QStringLiteral("refused ") + file;
            return false;
        }
        return true;
    }
    void unload() override { events << QStringLiteral("unload"); }
    void start(qint64 fromMs) override { events << QStringLiteral("start %1").arg(fromMs); }
    void halt() override { events << QStringLiteral("halt"); }

    QStringList events;
    bool refuse = false;
};

class FakePlaybackClock final : public IPlaybackClock
{
public:
    qint64 nowMs() const override { return now; }
    // Only advance() changes it. The tests read positions as a start plus the time advanced, so
    // this starting value is never checked itself.
    qint64 now = 1000000;
};

// A player on a ten-second WAV file, its output and its clock.
class AudioPlayerTest : public ::testing::Test
{
protected:
    AudioPlayerTest()
    {
        // The player takes ownership of both fakes; the raw pointers kept here stay usable only
        // while m_player lives.
        auto output = std::make_unique<FakeOutput>();
        auto clock = std::make_unique<FakePlaybackClock>();
        m_output = output.get();
        m_clock = clock.get();
        m_player = std::make_unique<TMediaPlayer>(std::move(output), std::move(clock));
        // 80000 frames at 8000 Hz give the 10000 ms length that the tests clamp against.
        m_file = m_tree.writeBytes("pileup.wav", wavBytes({8000, 1, 16, 80000, false, -1}));
    }

    void openFile()
    {
        QString error;
        ASSERT_TRUE(m_player->open(m_file, &error)) << error.toStdString();
        // Drops the load logged by open, so each test compares only the calls its own steps cause.
        m_output->events.clear();
    }
    void advance(qint64 ms) { m_clock->now += ms; }

    // Declared before m_player, so the folder and its file are destroyed after the player.
    TempTree m_tree;
    QString m_file;
    FakeOutput *m_output = nullptr;
    FakePlaybackClock *m_clock = nullptr;
    std::unique_ptr<TMediaPlayer> m_player;
};

TEST_F(AudioPlayerTest, KnowsTheLengthRightAfterOpening)
{
    openFile();
    EXPECT_TRUE(m_player->isOpen());
    EXPECT_EQ(m_player->lengthMs(), 10000);
    EXPECT_EQ(m_player->endMs(), 10000);
    EXPECT_EQ(m_player->positionMs(), 0);
    EXPECT_FALSE(m_player->isPlaying());
}

TEST_F(AudioPlayerTest, PlaysFromTheStartPositionAndTheClockMovesThePosition)
{
    openFile();
    m_player->setStartMs(4500);
    EXPECT_EQ(m_player->positionMs(), 4500);
    m_player->play();
    EXPECT_EQ(m_output->events, QStringList({"start 4500"}));
    advance(1234);
    EXPECT_TRUE(m_player->isPlaying());
    // The 4500 ms start plus 1234 ms on the clock.
    EXPECT_EQ(m_player->positionMs(), 5734);
}

TEST_F(AudioPlayerTest, StopsAtTheEndPosition)
{
    openFile();
    m_player->setStartMs(3000);
    m_player->setEndMs(5000);
    m_player->play();
    // This leaves the clock 1 ms short of the 5000 end, so checkEnd must keep it playing and send
    // no halt.
    advance(1999);
    m_player->checkEnd();
    EXPECT_TRUE(m_player->isPlaying());
    EXPECT_EQ(m_player->positionMs(), 4999);
    EXPECT_EQ(m_output->events, QStringList({"start 3000"}));

    advance(1);
    // isPlaying already reports false once the clock reaches the end, before checkEnd runs. The
    // halt goes out only from checkEnd, and only once.
    EXPECT_FALSE(m_player->isPlaying());
    EXPECT_EQ(m_player->positionMs(), 5000);
    m_player->checkEnd();
    EXPECT_EQ(m_output->events, QStringList({"start 3000", "halt"}));

    advance(3000);
    m_player->checkEnd();
    EXPECT_EQ(m_player->positionMs(), 5000);
    EXPECT_EQ(m_output->events.count("halt"), 1);
}

TEST_F(AudioPlayerTest, ThePositionNeverPassesTheEndEvenBeforeTheTimerFires)
{
    openFile();
    m_player->setEndMs(2000);
    m_player->play();
    advance(2700);
    // 2700 ms have passed, but the position is held at the 2000 end.
    EXPECT_EQ(m_player->positionMs(), 2000);
    EXPECT_GE(m_player->positionMs(), m_player->endMs());
}

TEST_F(AudioPlayerTest, AnEndBeyondTheFileIsTheFileEnd)
{
    openFile();
    // Zero and negative ends, like ends past the file, all mean the file's own end.
    const qint64 requested[] = {0, -5, 10000, 25000};
    for (qint64 ms : requested) {
        m_player->setEndMs(ms);
        EXPECT_EQ(m_player->endMs(), 10000) << ms;
    }
    m_player->setStartMs(9000);
    m_player->setEndMs(25000);
    m_player->play();
    // 9000 + 1500 passes the 10000 end, so checkEnd stops playback with the position on the end.
    advance(1500);
    m_player->checkEnd();
    EXPECT_FALSE(m_player->isPlaying());
    EXPECT_EQ(m_player->positionMs(), m_player->endMs());
}

TEST_F(AudioPlayerTest, StartPositionsAreKeptInsideTheFile)
{
    openFile();
    m_player->setStartMs(-300);
    EXPECT_EQ(m_player->positionMs(), 0);
    m_player->setStartMs(99000);
    EXPECT_EQ(m_player->positionMs(), 10000);
    // Play from the file's end starts nothing and sends the output no call.
    m_player->play();
    EXPECT_FALSE(m_player->isPlaying());
    EXPECT_TRUE(m_output->events.isEmpty());
}

TEST_F(AudioPlayerTest, StopKeepsThePositionAndPlayGoesOnFromThere)
{
    openFile();
    m_player->play();
    advance(2500);
    m_player->stop();
    // The clock moves while stopped, but the position must not.
    advance(4000);
    EXPECT_FALSE(m_player->isPlaying());
    EXPECT_EQ(m_player->positionMs(), 2500);
    m_player->play();
    advance(500);
    EXPECT_EQ(m_player->positionMs(), 3000);
    EXPECT_EQ(m_output->events, QStringList({"start 0", "halt", "start 2500"}));
}

TEST_F(AudioPlayerTest, RewindStopsAndGoesBackToTheBeginning)
{
    openFile();
    m_player->setStartMs(6000);
    m_player->play();
    advance(1000);
    m_player->rewind();
    EXPECT_FALSE(m_player->isPlaying());
    EXPECT_EQ(m_player->positionMs(), 0);
    EXPECT_EQ(m_output->events, QStringList({"start 6000", "halt"}));
}

TEST_F(AudioPlayerTest, ANewStartWhilePlayingJumpsThere)
{
    openFile();
    m_player->play();
    advance(1000);
    // A new start while playing halts the output and restarts it from there, and it keeps playing.
    m_player->setStartMs(7000);
    EXPECT_TRUE(m_player->isPlaying());
    advance(100);
    EXPECT_EQ(m_player->positionMs(), 7100);
    EXPECT_EQ(m_output->events, QStringList({"start 0", "halt", "start 7000"}));
}

TEST_F(AudioPlayerTest, OpeningAgainStartsFromAFreshState)
{
    openFile();
    m_player->setStartMs(3000);
    m_player->setEndMs(4000);
    m_player->play();
    const QString other = m_tree.writeBytes("other.wav", wavBytes({8000, 1, 16, 40000, false, -1}));
    ASSERT_TRUE(m_player->open(other));
    // Re-opening halts the sound and unloads the old file before loading the new one. The 4000 ms
    // end is dropped: 40000 frames give a 5000 ms length and end.
    EXPECT_EQ(m_output->events, QStringList({"start 3000", "halt", "unload", "load"}));
    EXPECT_FALSE(m_player->isPlaying());
    EXPECT_EQ(m_player->lengthMs(), 5000);
    EXPECT_EQ(m_player->endMs(), 5000);
    EXPECT_EQ(m_player->positionMs(), 0);
}

TEST_F(AudioPlayerTest, AFileThatCannotBeOpenedLeavesThePlayerClosed)
{
    openFile();
    QString error;
    // This failure comes from the file's content. The next one comes from the output refusing a
    // good file, and that reason reaches the caller unchanged.
    EXPECT_FALSE(m_player->open(m_tree.writeBytes("notes.wav", "no audio here"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(m_player->isOpen());
    EXPECT_EQ(m_player->lengthMs(), 0);

    m_output->refuse = true;
    error.clear();
    EXPECT_FALSE(m_player->open(m_file, &error));
    EXPECT_EQ(error, "refused " + m_file);
    EXPECT_FALSE(m_player->isOpen());
    m_player->play();
    EXPECT_FALSE(m_player->isPlaying());
}

TEST_F(AudioPlayerTest, CloseHaltsAndUnloads)
{
    openFile();
    m_player->play();
    m_player->close();
    EXPECT_EQ(m_output->events, QStringList({"start 0", "halt", "unload"}));
    EXPECT_FALSE(m_player->isOpen());
    EXPECT_FALSE(m_player->isPlaying());
    // A second close on a closed player must send no further calls.
    m_player->close();
    EXPECT_EQ(m_output->events.size(), 3);
}

} // namespace
