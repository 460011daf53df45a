#pragma once

#include "common/audio_player.h"

#include <QStringList>

// An audio player that plays nothing: it records what it was asked and lets
// the test set the length and move the position.
class FakeAudioPlayer final : public IAudioPlayer
{
public:
    bool open(const QString &file, QString *error = nullptr) override
    {
        calls.append(QStringLiteral("open ") + file);
        if (failOpen) {
            if (error)
                *error = QStringLiteral("cannot open ") + file;
            return false;
        }
        openedFile = file;
        opened = true;
        return true;
    }
    bool isOpen() const override { return opened; }
    qint64 lengthMs() const override { return length; }
    void setStartMs(qint64 ms) override
    {
        calls.append(QStringLiteral("start %1").arg(ms));
        startMs = ms;
        position = ms;
    }
    void setEndMs(qint64 ms) override
    {
        calls.append(QStringLiteral("end %1").arg(ms));
        endPosition = ms;
    }
    qint64 endMs() const override { return endPosition; }
    void play() override
    {
        calls.append(QStringLiteral("play"));
        playing = true;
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
        position = 0;
    }
    void close() override
    {
        calls.append(QStringLiteral("close"));
        opened = false;
        playing = false;
    }

    QStringList calls;
    QString openedFile;
    bool opened = false;
    bool playing = false;
    bool failOpen = false;
    qint64 length = 120000;
    qint64 startMs = 0;
    qint64 endPosition = 0;
    qint64 position = 0;
};
