#pragma once

#include <QString>

#include <vector>

// A plain Morse decoder for the tests: it hears the generated audio and
// says what was sent, and how long its parts lasted.

struct TDecodedMorse
{
    QString text;
    // Average measured lengths in milliseconds (0 when there was none).
    double ditMs = 0;
    double dahMs = 0;
    double elementGapMs = 0;
    double letterGapMs = 0;
    double wordGapMs = 0;
};

// Turns tone-on/off blocks into text. Runs of one or two blocks count as
// noise and join their neighbours. The unit is the shortest run, on or off; a mark of two units or more is a dah; a gap under two units parts
// elements, under five letters, and longer ones words.
TDecodedMorse DecodeMarks(const std::vector<bool> &marks, double blockMs);

// Tone on where a Goertzel filter at the pitch gives more than half its
// largest magnitude in the stretch [from, to). The filter looks at three
// blocks of `blockSamples` around each block, which steadies it in noise.
std::vector<bool> ToneMarks(const std::vector<qint16> &samples, qint64 from, qint64 to, int pitchHz,
                            int sampleRate, int blockSamples);

// Tone on where a block's peak amplitude exceeds a tenth of the largest in
// the stretch: for audio holding one station and no noise.
std::vector<bool> EnvelopeMarks(const std::vector<qint16> &samples, qint64 from, qint64 to, int blockSamples);
