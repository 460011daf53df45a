#pragma once

#include "common/audio_player.h"

#include <QStringList>

#include <algorithm>

// An audio player for window and logic tests. It opens any file whose length
// the test has set, records every call as text ("open <file>", "start 45000",
// "end 80000", "play", "stop", "rewind", "close"), and reports the position
// the test sets. Like the real player it counts as stopped once the position
// reaches the end position.
class FakeAudioPlayer final : public IAudioPlayer
{
public:
    // The length every opened file reports; a negative length makes open fail.
    void setFileLengthMs(qint64 ms) { m_fileLengthMs = ms; }
    // Moves the position, as the passing of time would.
    void setPositionMs(qint64 ms) { m_positionMs = ms; }
    const QStringList &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    const QString &fileName() const { return m_file; }

    bool open(const QString &file, QString *error = nullptr) override
    {
        m_calls << QStringLiteral("open ") + file;
        reset();
        if (m_fileLengthMs < 0) {
            if (error)
                *error = QStringLiteral("Cannot open \"%1\"").arg(file);
            return false;
        }
        m_file = file;
        m_open = true;
        m_lengthMs = m_fileLengthMs;
        return true;
    }
    bool isOpen() const override { return m_open; }
    qint64 lengthMs() const override { return m_lengthMs; }

    void setStartMs(qint64 ms) override
    {
        m_calls << QStringLiteral("start %1").arg(ms);
        m_positionMs = std::clamp(ms, qint64(0), m_lengthMs);
    }
    void setEndMs(qint64 ms) override
    {
        m_calls << QStringLiteral("end %1").arg(ms);
        m_endMs = ms;
    }
    qint64 endMs() const override { return m_endMs > 0 ? std::min(m_endMs, m_lengthMs) : m_lengthMs; }

    void play() override
    {
        m_calls << QStringLiteral("play");
        m_playing = m_open;
    }
    bool isPlaying() const override { return m_playing && m_positionMs < endMs(); }
    qint64 positionMs() const override { return std::min(m_positionMs, endMs()); }
    void stop() override
    {
        m_calls << QStringLiteral("stop");
        m_playing = false;
    }
    void rewind() override
    {
        m_calls << QStringLiteral("rewind");
        m_playing = false;
        m_positionMs = 0;
    }
    void close() override
    {
        m_calls << QStringLiteral("close");
        reset();
    }

private:
    void reset()
    {
        m_file.clear();
        m_open = false;
        m_playing = false;
        m_lengthMs = 0;
        m_endMs = 0;
        m_positionMs = 0;
    }

    QStringList m_calls;
    QString m_file;
    qint64 m_fileLengthMs = 300000;
    qint64 m_lengthMs = 0;
    qint64 m_endMs = 0;
    qint64 m_positionMs = 0;
    bool m_open = false;
    bool m_playing = false;
};
