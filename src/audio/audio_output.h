#pragma once

#include <QString>

// The sounding side of a player: it loads a file and starts or halts the
// sound, nothing more. Where playback stands is kept by TMediaPlayer on a
// steady clock, so that the position runs the same on a sound card, on a
// silent device and in tests.
class IAudioOutput
{
public:
    virtual ~IAudioOutput() = default;

    virtual bool load(const QString &file, QString *error) = 0;
    virtual void unload() = 0;
    // Sounds the loaded file from the position, in milliseconds.
    virtual void start(qint64 fromMs) = 0;
    virtual void halt() = 0;
};
