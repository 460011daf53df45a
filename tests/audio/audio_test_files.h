#pragma once

#include <QByteArray>

// Audio files made by the tests themselves.

struct TWavShape
{
    int sampleRate = 8000;
    int channels = 1;
    int bitsPerSample = 16;
    qint64 frames = 8000;
    // A "LIST" chunk of odd size (with its pad byte) before the data.
    bool extraChunk = false;
    // The data size written in the header; -1 writes the true size.
    qint64 declaredDataBytes = -1;
};

// A PCM WAV file of silence.
QByteArray wavBytes(const TWavShape &shape);

struct TMp3Shape
{
    // 44100, 48000 or 32000.
    int sampleRate = 48000;
    int frames = 125;
    // An ID3v2 tag before the first frame.
    bool id3Tag = false;
};

// An MPEG-1 Layer III file of silent mono frames at 128 kbit/s, without a
// Xing or Info header, so its length can only be found by counting frames.
// Each frame holds 1152 samples; its side information is all zero, which
// decodes as silence.
QByteArray mp3Bytes(const TMp3Shape &shape);
