#pragma once

#include "audio_output.h"
#include "audio/audio_player.h"
#include "playback_clock.h"

#include <QTimer>

#include <memory>

// The audio player of the program. It measures the file's length itself
// (AudioFileLengthMs), hands the sound to an IAudioOutput and keeps the
// position on a steady clock: playing from P since clock time T, the position
// at clock time N is P + (N - T), never beyond the end position. Once the
// position reaches the end position the player counts as stopped there, and a
// short timer halts the sound.
class TMediaPlayer final : public IAudioPlayer
{
public:
    // How often the timer looks whether the end position has been passed.
    static constexpr int EndCheckIntervalMs = 20;

    TMediaPlayer(std::unique_ptr<IAudioOutput> output, std::unique_ptr<IPlaybackClock> clock);
    ~TMediaPlayer() override;

    bool open(const QString &file, QString *error = nullptr) override;
    bool isOpen() const override { return m_open; }
    qint64 lengthMs() const override { return m_lengthMs; }

    void setStartMs(qint64 ms) override;
    void setEndMs(qint64 ms) override;
    qint64 endMs() const override;

    void play() override;
    bool isPlaying() const override;
    qint64 positionMs() const override;
    void stop() override;
    void rewind() override;
    void close() override;

    // The end rule: halts the sound once the position has reached the end
    // position. The timer calls it; tests call it after moving their clock.
    void checkEnd();

private:
    qint64 clampToFile(qint64 ms) const;
    // Where playback would be now if nothing stopped it.
    qint64 unboundedPosition() const;
    void startSound();
    void haltSound();

    std::unique_ptr<IAudioOutput> m_output;
    std::unique_ptr<IPlaybackClock> m_clock;
    QTimer m_endTimer;
    bool m_open = false;
    bool m_playing = false;
    qint64 m_lengthMs = 0;
    qint64 m_requestedEndMs = 0;
    qint64 m_positionMs = 0;  // while stopped
    qint64 m_playedFromMs = 0; // while playing
    qint64 m_playStartedAtMs = 0;
};
