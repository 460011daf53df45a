/*
 * Runs the SDL-backed output and device both through TMediaPlayer and directly. The tests cover
 * opening and playing WAV and MP3 files, two outputs sharing one device, a missing sound driver
 * and an undecodable format. A last test checks the signal handlers after the device opens.
 * makeSdlAudioPlayer joins a TSdlAudioOutput on a caller-owned device with a steady clock.
 * EnvironmentOverride swaps an environment variable for one test's lifetime.
 */
#include "audio_test_files.h"
#include "audio/media_player.h"
#include "audio/sdl_audio_device.h"
#include "audio/sdl_audio_output.h"
#include "audio/audio_player.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

// These run on SDL's dummy driver (the tests' environment sets
// SDL_AUDIODRIVER=dummy), so they need no sound card. Nothing here waits for
// time to pass.

namespace {

std::unique_ptr<IAudioPlayer> makeSdlAudioPlayer(TSdlAudioDevice &device)
{
    // The device belongs to the caller. Each test declares it before the player, so it is
    // destroyed after the player.
    return std::make_unique<TMediaPlayer>(std::make_unique<TSdlAudioOutput>(device), std::make_unique<TSteadyPlaybackClock>());
}

class EnvironmentOverride
{
public:
    // Records whether the variable was set at all, since qgetenv alone cannot tell an unset
    // variable from an empty one.
    EnvironmentOverride(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    // Puts back the old value, or removes the variable if it had none, so later tests see the
    // environment as before.
    ~EnvironmentOverride()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

TEST(SdlAudio, OpensPlaysAndStopsWavAndMp3Files)
{
    TempTree tree;
    const QString wav = tree.writeBytes("pileup.wav", wavBytes({8000, 1, 16, 24000, false, -1}));
    const QString mp3 = tree.writeBytes("pileup.mp3", mp3Bytes({48000, 125, false}));
    TSdlAudioDevice device;
    auto player = makeSdlAudioPlayer(device);
    // Both files last 3000 ms: 24000 frames at 8000 Hz, and 125 MPEG frames of 24 ms.
    for (const auto &[file, length] : {std::pair{wav, qint64(3000)}, std::pair{mp3, qint64(3000)}}) {
        QString error;
        ASSERT_TRUE(player->open(file, &error)) << error.toStdString();
        EXPECT_EQ(player->lengthMs(), length);
        player->setStartMs(1000);
        player->setEndMs(2500);
        player->play();
        // Read right after play, so the position must lie inside the 1000 to 2500 range set just
        // before.
        const qint64 position = player->positionMs();
        EXPECT_GE(position, 1000);
        EXPECT_LE(position, 2500);
        player->stop();
        EXPECT_FALSE(player->isPlaying());
        player->close();
    }
    // Closing the player leaves the shared device open.
    EXPECT_TRUE(device.isOpen());
}

TEST(SdlAudio, AnOutputHaltsOnlyItsOwnSound)
{
    TempTree tree;
    const QString wav = tree.writeBytes("pileup.wav", wavBytes({8000, 1, 16, 80000, false, -1}));
    TSdlAudioDevice device;
    TSdlAudioOutput first(device);
    TSdlAudioOutput second(device);
    QString error;
    ASSERT_TRUE(first.load(wav, &error)) << error.toStdString();
    ASSERT_TRUE(second.load(wav, &error)) << error.toStdString();
    first.start(0);
    EXPECT_TRUE(first.isSounding());
    // Starting the second output stops the first one's sound, and halting the first afterwards
    // leaves the second sounding.
    second.start(2000);
    EXPECT_FALSE(first.isSounding());
    EXPECT_TRUE(second.isSounding());
    first.halt();
    EXPECT_TRUE(second.isSounding());
    second.halt();
    EXPECT_FALSE(second.isSounding());
}

TEST(SdlAudio, WithoutASoundDeviceItSaysSoOnceAndPlaysSilently)
{
    // A driver name SDL does not know keeps the device from opening a real output.
    const EnvironmentOverride noDevice("SDL_AUDIODRIVER", "no-such-sound-driver");
    TempTree tree;
    const QString wav = tree.writeBytes("pileup.wav", wavBytes({8000, 1, 16, 16000, false, -1}));
    QStringList notices;
    TSdlAudioDevice device([&notices](const QString &text) { notices << text; });
    auto player = makeSdlAudioPlayer(device);
    // Two rounds of open and play, so a second notice would show if the failure were reported each
    // time.
    for (int i = 0; i < 2; ++i) {
        QString error;
        ASSERT_TRUE(player->open(wav, &error)) << error.toStdString();
        player->play();
        EXPECT_TRUE(player->isPlaying());
        player->rewind();
    }
    // isOpen stays true with isSilent set, and the player goes on playing without sound.
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(device.isSilent());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains("plays silently")) << notices.first().toStdString();
}

TEST(SdlAudio, AFileSdlCannotDecodeIsNotOpened)
{
    TempTree tree;
    // A WAV header with a format SDL does not play (tag 0x2000, AC-3).
    QByteArray bytes = wavBytes({8000, 1, 16, 8000, false, -1});
    // Bytes 20 and 21 are the fmt chunk's format tag, after "RIFF", its size, "WAVE", "fmt " and
    // the chunk size. Written little-endian, they give 0x2000.
    bytes[20] = char(0x00);
    bytes[21] = char(0x20);
    const QString path = tree.writeBytes("odd.wav", bytes);
    TSdlAudioDevice device;
    auto player = makeSdlAudioPlayer(device);
    QString error;
    EXPECT_FALSE(player->open(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(player->isOpen());
}

#ifdef Q_OS_UNIX
// SDL would catch SIGINT and SIGTERM for an event queue nobody reads, and the
// program could then not be ended by `kill`, nor by the desktop at logout.
TEST(SdlAudio, OpeningTheDeviceLeavesTheSignalsToTheProgram)
{
    // Index 0 holds SIGINT's action and index 1 SIGTERM's, chosen by comparing with SIGTERM. A
    // null new action only reads the current one.
    struct sigaction before[2] = {};
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, nullptr, &before[signal == SIGTERM]);
    TSdlAudioDevice device;
    ASSERT_TRUE(device.ensureOpen());
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction after = {};
        sigaction(signal, nullptr, &after);
        // The same handler before and after shows the device installed none of its own.
        EXPECT_EQ(after.sa_handler, before[signal == SIGTERM].sa_handler) << signal;
    }
}
#endif

} // namespace
