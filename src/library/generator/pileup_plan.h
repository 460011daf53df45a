#pragma once

#include "call_sign_generator.h"
#include "pileup_settings.h"
#include "seeded_random.h"

#include <QList>
#include <QStringList>

// One station's sending in the audio.
struct TTransmission
{
    QString text;       // "K1ABC K1ABC", or the running station's "CQ TEST"
    int callIndex = -1; // the caller's index in TPileupPlan::calls; -1 for the running station
    int pitchHz = 600;
    int wpm = 25;
    int level = 5000;   // the tone's peak, of 32767
    qint64 startSample = 0; // the first key-down
    qint64 endSample = 0;   // the end of the last key-down
    // Slow fading (QSB): the level dips by up to depth/1000 once a period.
    int fadeDepthPerMille = 0;
    int fadePeriodMs = 8000;
    quint32 fadePhase = 0;
};

// A key-down in samples: [start, end).
struct TKeyDownSpan
{
    qint64 start = 0;
    qint64 end = 0;
};

// The samples a length of dits takes at a speed: a dit lasts 1200 / WPM ms.
qint64 DitsToSamples(qint64 dits, int wpm, int sampleRate);

// The key-downs of a transmission, each edge rounded to the nearest sample
// from the transmission's start, so that timing never drifts.
QList<TKeyDownSpan> KeyDownSpans(const TTransmission &transmission, int sampleRate);

// What is heard in a generated pileup, and when.
struct TPileupPlan
{
    int sampleRate = PileupSampleRate;
    qint64 lengthSamples = 0;
    qint64 introSamples = 0;
    int noiseLevel = 0;
    // The calls in the audio, in the order they are first heard.
    QStringList calls;
    // Every sending, in the order they start.
    QList<TTransmission> transmissions;

    qint64 samplesToMs(qint64 samples) const { return samples * 1000 / sampleRate; }
    qint64 msToSamples(qint64 ms) const { return ms * sampleRate / 1000; }
};

// Lays out the pileup: an introduction ending with the running station's
// "CQ TEST", then groups of stations calling at once, each with its own
// pitch, speed, loudness, start offset and fading, sending its call once or
// twice; between groups the running station now and then sends "TU". The last
// call ends at least PileupTailMs before the end of the audio, so that players
// can log it. With a fixed number of calls the groups are spread over the
// length; when they do not fit, gives false and the reason.
constexpr int PileupTailMs = 4000;
bool PlanPileup(const TPileupSettings &settings, TCallSignGenerator &callSigns, TSeededRandom random,
                TPileupPlan *plan, QString *error);
