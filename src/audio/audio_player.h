#pragma once

#include <QString>

// The one audio player the run, the Morse Race and the segment review share.
// Positions and lengths are in milliseconds.
class IAudioPlayer
{
public:
    virtual ~IAudioPlayer() = default;

    // Opens a WAV or MP3 file (closing the one open before); its length is
    // known as soon as this returns. The position is 0 and the end position
    // the file's end.
    virtual bool open(const QString &file, QString *error = nullptr) = 0;
    virtual bool isOpen() const = 0;
    virtual qint64 lengthMs() const = 0;

    // Moves the position to where the next play begins (kept inside the file).
    virtual void setStartMs(qint64 ms) = 0;
    // Where playing stops: 0 or less, or beyond the file, means the file's
    // end. It holds for every play until the next open or close.
    virtual void setEndMs(qint64 ms) = 0;
    // The end position in force, never beyond the file's length.
    virtual qint64 endMs() const = 0;

    virtual void play() = 0;
    // False once the position has reached the end position.
    virtual bool isPlaying() const = 0;
    // Never beyond endMs(); equal to it once playing has run to the end.
    virtual qint64 positionMs() const = 0;
    // Stops where it is; the next play goes on from there.
    virtual void stop() = 0;
    // Stops and goes back to the start of the file.
    virtual void rewind() = 0;
    virtual void close() = 0;
};
