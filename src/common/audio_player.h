#pragma once

#include <QString>

// The one audio player the run, the Morse Race and the segment review share.
// Positions and lengths are in milliseconds.
class IAudioPlayer
{
public:
    virtual ~IAudioPlayer() = default;

    // Opens a WAV or MP3 file; its length is known as soon as this returns.
    virtual bool open(const QString &file, QString *error = nullptr) = 0;
    virtual bool isOpen() const = 0;
    virtual qint64 lengthMs() const = 0;

    // Where the next play starts, and where it stops (0 or less: at the end).
    virtual void setStartMs(qint64 ms) = 0;
    virtual void setEndMs(qint64 ms) = 0;
    virtual qint64 endMs() const = 0;

    virtual void play() = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 positionMs() const = 0;
    virtual void stop() = 0;
    // Back to the start of the file.
    virtual void rewind() = 0;
    virtual void close() = 0;
};
