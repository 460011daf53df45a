/*
 * Plays stretches of one audio file on a player it does not own and formats how far playback has
 * got. play opens the file, sets the span's start and end on the player and marks it playing; the
 * window then calls tick every TickMs until it returns false, or calls stop. Both tick and stop
 * stop and rewind the player only while this object's stretch is playing.
 */
#include "clip_playback.h"

#include "audio/audio_player.h"
#include "store/answer_key.h"

#include <algorithm>
#include <cmath>

namespace {

QString secondsText(qint64 ms)
{
    // Rounds to tenths of a second: 63049 ms gives 630 tenths, shown "63"; 55450 ms gives 555,
    // shown "55.5".
    const qint64 tenths = (ms + 50) / 100;
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

qint64 msOf(double seconds)
{
    return std::llround(seconds * 1000.0);
}

} // namespace

QString PlayingPositionText(qint64 positionMs, qint64 startMs, qint64 endMs)
{
    return QStringLiteral("Playing second %1 of %2 to %3")
        .arg(secondsText(positionMs), secondsText(startMs), secondsText(endMs));
}

bool PlayedToEnd(const IAudioPlayer &player)
{
    qint64 end = player.endMs();
    const qint64 length = player.lengthMs();
    // An end of 0 or less counts as no end, and an end past a known audio length is cut to that
    // length.
    if (end <= 0 || (length > 0 && length < end))
        end = length;
    return player.positionMs() >= end;
}

TClipSpan SpanOfSending(const TAnswerKeyLine &sending)
{
    // A sending from 0.4 s to 3.2 s gives max(0, 400 - 1000) = 0 to 4200 ms.
    return {std::max<qint64>(0, msOf(sending.second) - 1000), msOf(sending.endSecond) + 1000};
}

TClipPlayback::TClipPlayback(IAudioPlayer *player) : m_player(player) {}

TStatus TClipPlayback::play(const TClipSpan &span)
{
    if (!m_player)
        return TStatus::done();
    QString error;
    // The file is opened again on every play; when that fails, m_playing is cleared so tick and
    // stop leave the player alone.
    if (m_audioFile.isEmpty() || !m_player->open(m_audioFile, &error)) {
        m_playing = false;
        return TProblem::error(error.isEmpty() ? QStringLiteral("The audio file of this pileup is missing") : error);
    }
    m_span = span;
    m_player->rewind();
    m_player->setStartMs(span.startMs);
    m_player->setEndMs(span.endMs);
    m_player->play();
    m_playing = true;
    return TStatus::done();
}

bool TClipPlayback::tick()
{
    if (!m_playing)
        return false;
    // The stretch also ends when the player stops by itself before the end position.
    if (!PlayedToEnd(*m_player) && m_player->isPlaying())
        return true;
    m_player->stop();
    m_player->rewind();
    m_playing = false;
    return false;
}

void TClipPlayback::stop()
{
    if (!m_playing)
        return;
    m_player->stop();
    m_player->rewind();
    m_playing = false;
}

QString TClipPlayback::positionText() const
{
    if (!m_playing)
        return {};
    return PlayingPositionText(m_player->positionMs(), m_span.startMs, m_span.endMs);
}
