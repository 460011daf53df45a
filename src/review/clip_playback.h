#pragma once

#include "common/result.h"

#include <QString>

class IAudioPlayer;
struct TAnswerKeyLine;

// "Playing second 63 of 55 to 80": where a stretch of the pileup being played
// has got to. Seconds with one decimal, a whole second without it.
QString PlayingPositionText(qint64 positionMs, qint64 startMs, qint64 endMs);

// True once the player has played to its end position, or to the end of the
// audio when that comes first (a stretch past the end stops there by itself).
bool PlayedToEnd(const IAudioPlayer &player);

// A stretch of the pileup's audio, in milliseconds.
struct TClipSpan
{
    qint64 startMs = 0;
    qint64 endMs = 0;

    bool operator==(const TClipSpan &) const = default;
};

// A transmission of the answer key played again: from a second before it
// starts (never before the audio) to a second after it ends.
TClipSpan SpanOfSending(const TAnswerKeyLine &sending);

// Plays stretches of one audio file on the shared player and says where it
// has got to. The window ticks it while it plays and shows positionText().
class TClipPlayback
{
public:
    static constexpr int TickMs = 250;

    // With no player there is no audio (and nothing goes wrong).
    explicit TClipPlayback(IAudioPlayer *player = nullptr);

    void setAudioFile(const QString &file) { m_audioFile = file; }
    const QString &audioFile() const { return m_audioFile; }

    // Plays the span (from its start; a stretch already playing gives way).
    // The problem, for the window to show, when the audio cannot be opened;
    // isPlaying() says whether the stretch plays.
    TStatus play(const TClipSpan &span);
    // A tick while playing: true while the stretch plays on; at its end the
    // player is stopped and rewound.
    bool tick();
    // The Stop control and closing the window: audio this started stops.
    void stop();

    bool isPlaying() const { return m_playing; }
    const TClipSpan &span() const { return m_span; }
    // PlayingPositionText while playing; empty otherwise.
    QString positionText() const;

private:
    IAudioPlayer *m_player;
    QString m_audioFile;
    TClipSpan m_span;
    bool m_playing = false;
};
