/*
 * Stands in for IAudioPlayer in tests. Each call is appended to calls as text, and the fields are
 * public, so a test sets length, position or failOpen directly and then reads back what happened.
 */
#pragma once

#include "audio/audio_player.h"

#include <QStringList>

// An audio player that plays nothing: it records every call as text
// ("open <file>", "setStartMs 9000", "play", ...) and reports the position
// the test sets. Opening fails when told to, or for an empty file name.
class FakeAudioPlayer final : public IAudioPlayer
{
public:
    bool open(const QString &file, QString *error = nullptr) override
    {
        calls.append(QStringLiteral("open ") + file);
        // A failed open is still recorded in calls but leaves openFile unchanged, so a file opened
        // earlier stays open.
        if (failOpen || file.isEmpty()) {
            if (error)
                *error = QStringLiteral("Cannot open \"%1\"").arg(file);
            return false;
        }
        openFile = file;
        return true;
    }
    bool isOpen() const override { return !openFile.isEmpty(); }
    qint64 lengthMs() const override { return length; }
    void setStartMs(qint64 ms) override
    {
        calls.append(QStringLiteral("setStartMs %1").arg(ms));
        start = ms;
    }
    void setEndMs(qint64 ms) override
    {
        calls.append(QStringLiteral("setEndMs %1").arg(ms));
        end = ms;
    }
    qint64 endMs() const override { return end; }
    void play() override
    {
        calls.append(QStringLiteral("play"));
        playing = true;
        // play moves the position to start. Nothing advances it afterwards, so a test simulates
        // playback by writing position itself.
        position = start;
    }
    bool isPlaying() const override { return playing; }
    qint64 positionMs() const override { return position; }
    void stop() override
    {
        calls.append(QStringLiteral("stop"));
        playing = false;
    }
    void rewind() override
    {
        calls.append(QStringLiteral("rewind"));
        // rewind goes to 0, not to start, and leaves playing unchanged.
        position = 0;
    }
    void close() override
    {
        calls.append(QStringLiteral("close"));
        openFile.clear();
        playing = false;
    }

    QStringList calls;
    bool failOpen = false;
    QString openFile;
    // The default length is 400000 ms. end stays 0 until setEndMs is called.
    qint64 length = 400000;
    qint64 start = 0;
    qint64 end = 0;
    qint64 position = 0;
    bool playing = false;
};
