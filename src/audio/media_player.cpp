/*
 * Plays a file through an IAudioOutput but reckons the position on the injected clock, never by
 * asking the output. While stopped the position lives in m_positionMs; while playing it is derived
 * on each call from m_playedFromMs and m_playStartedAtMs, so isPlaying and positionMs report the
 * stop at the end position before anything halts the sound. The end timer runs only between
 * startSound and haltSound, and its checkEnd then halts the output soon after.
 */
#include "media_player.h"

#include "audio_file_length.h"

#include <algorithm>

TMediaPlayer::TMediaPlayer(std::unique_ptr<IAudioOutput> output, std::unique_ptr<IPlaybackClock> clock)
    : m_output(std::move(output)), m_clock(std::move(clock))
{
    m_endTimer.setInterval(EndCheckIntervalMs);
    m_endTimer.setTimerType(Qt::PreciseTimer);
    // The timer is both sender and context here, so the connection goes away with the player that
    // owns it.
    QObject::connect(&m_endTimer, &QTimer::timeout, &m_endTimer, [this] { checkEnd(); });
}

TMediaPlayer::~TMediaPlayer()
{
    close();
}

bool TMediaPlayer::open(const QString &file, QString *error)
{
    // Closing first means a failed open leaves the player closed, not still on the previous file.
    close();
    const qint64 length = AudioFileLengthMs(file, error);
    // The length is measured before the output loads; if either fails, m_open stays false and the
    // length stays 0.
    if (length < 0 || !m_output->load(file, error))
        return false;
    m_open = true;
    m_lengthMs = length;
    return true;
}

qint64 TMediaPlayer::clampToFile(qint64 ms) const
{
    return std::clamp(ms, qint64(0), m_lengthMs);
}

void TMediaPlayer::setStartMs(qint64 ms)
{
    if (!m_open)
        return;
    // Stopping first freezes the old position, and replaying starts the clock afresh from the new
    // one.
    const bool wasPlaying = isPlaying();
    stop();
    m_positionMs = clampToFile(ms);
    if (wasPlaying)
        play();
}

void TMediaPlayer::setEndMs(qint64 ms)
{
    m_requestedEndMs = ms;
}

qint64 TMediaPlayer::endMs() const
{
    // Clamped when read, so it follows the current length: for a 60000 ms file a request of 90000
    // gives 60000, and 0 or -5 gives 60000.
    return m_requestedEndMs > 0 ? clampToFile(m_requestedEndMs) : m_lengthMs;
}

void TMediaPlayer::play()
{
    // A position already at the end position plays nothing, so after running to the end only
    // setStartMs or rewind makes play work again.
    if (!m_open || isPlaying() || m_positionMs >= endMs())
        return;
    m_playing = true;
    m_playedFromMs = m_positionMs;
    m_playStartedAtMs = m_clock->nowMs();
    startSound();
}

qint64 TMediaPlayer::unboundedPosition() const
{
    // For example, played from 1000 at clock 5000 and asked at clock 7500, this gives 3500.
    return m_playedFromMs + (m_clock->nowMs() - m_playStartedAtMs);
}

bool TMediaPlayer::isPlaying() const
{
    // m_playing stays true past the end until stop runs; this still answers false from the moment
    // the end is reached.
    return m_playing && unboundedPosition() < endMs();
}

qint64 TMediaPlayer::positionMs() const
{
    if (!m_playing)
        return m_positionMs;
    return std::min(unboundedPosition(), endMs());
}

void TMediaPlayer::stop()
{
    if (!m_playing)
        return;
    // Read while m_playing is still true, so it takes the clock-derived position, capped at endMs.
    m_positionMs = positionMs();
    m_playing = false;
    haltSound();
}

void TMediaPlayer::rewind()
{
    stop();
    m_positionMs = 0;
}

void TMediaPlayer::close()
{
    stop();
    if (m_open)
        m_output->unload();
    m_open = false;
    m_lengthMs = 0;
    m_requestedEndMs = 0;
    m_positionMs = 0;
}

void TMediaPlayer::checkEnd()
{
    // Acts only in the window where the flag is set but the clock has passed the end position.
    if (m_playing && !isPlaying())
        stop();
}

void TMediaPlayer::startSound()
{
    m_output->start(m_playedFromMs);
    // The output starts before the timer, so the first check finds the sound already on.
    m_endTimer.start();
}

void TMediaPlayer::haltSound()
{
    m_endTimer.stop();
    m_output->halt();
}
