#pragma once

#include <QElapsedTimer>

// A steady count of milliseconds on which playback positions are measured.
// The wall clock may jump (daylight saving, time synchronisation); this one
// never does. Tests drive a clock of their own.
class IPlaybackClock
{
public:
    virtual ~IPlaybackClock() = default;
    virtual qint64 nowMs() const = 0;
};

class TSteadyPlaybackClock final : public IPlaybackClock
{
public:
    TSteadyPlaybackClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};
