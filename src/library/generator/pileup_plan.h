#pragma once

#include "call_sign_generator.h"
#include "pileup_settings.h"
#include "seeded_random.h"

#include <QList>
#include <QStringList>

// What a sending is in the pileup.
enum class TSendingKind {
    Calling, // a caller sending its call, once or twice
    Reply,   // a worked caller's report to the running station ("TU 5NN"), without its call
    Running, // the running station: CQ, a caller's call with the report, "TU", "QRZ?"
    Partial, // the running station asking for part of a call: "K1?"
    Nearby,  // a station near the frequency calling CQ of its own
};

// The running station's level: every other level is in decibels below it.
constexpr int RunningStationLevel = 7000;

// One station's sending in the audio, with everything about how the station
// sounds: its tone, keying and fading are the same in all its sendings.
struct TTransmission
{
    QString text;       // "K1ABC K1ABC", "CQ TEST W1AW", "K1?"
    TSendingKind kind = TSendingKind::Calling;
    int callIndex = -1; // Calling and Reply: the caller's index in TPileupPlan::calls; -1 otherwise
    int aboutCall = -1; // the running station's answer or partial query: the index of the caller it is about
    QString station;    // the sending station's call
    QString fragment;   // Partial: the part of the call asked for ("K1")
    int pitchHz = 600;
    int wpm = 25;
    int level = 5000;   // the tone's peak, of 32767, before fading
    int levelTenthsDb = 0; // the same in tenths of a decibel from the running station's level
    qint64 startSample = 0; // the first key-down
    qint64 endSample = 0;   // the end of the last key-down

    // Keying: a dah lasts dahPerMille / 1000 dits (3000 is the standard 3:1
    // weight); a hand sender's elements and gaps are each off by up to
    // jitterPerMille / 1000 of their length, drawn from jitterSeed.
    int dahPerMille = 3000;
    int jitterPerMille = 0;
    quint64 jitterSeed = 0;
    // The key's edges rise and fall over this many samples (0: the clean
    // PileupEdgeMs); a clicky transmitter has very short ones.
    int edgeSamples = 0;
    // A chirpy transmitter starts each key-down this far off its pitch and
    // settles within a few milliseconds.
    int chirpHz = 0;

    // Fading: the level wanders below its value by up to fadeDepthTenthsDb,
    // through values drawn every fadeStepMs from fadeSeed; the same station
    // fades the same way in all its sendings. Flutter is a fast wobble of
    // flutterPerMille at flutterCentiHz / 100 Hz.
    int fadeDepthTenthsDb = 0;
    int fadeStepMs = 1000;
    quint64 fadeSeed = 0;
    int flutterPerMille = 0;
    int flutterCentiHz = 1200;
};

// A static crash: a burst of broadband noise that dies away.
struct TStaticCrash
{
    qint64 startSample = 0;
    int lengthSamples = 0;
    int peak = 0;
    quint64 seed = 0;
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
// from the transmission's start, so that timing never drifts; the station's
// weight and (for a hand sender) its uneven timing are applied.
QList<TKeyDownSpan> KeyDownSpans(const TTransmission &transmission, int sampleRate);
// The samples from the first key-down of a transmission to the end of its last.
qint64 TransmissionSamples(const TTransmission &transmission, int sampleRate);

// What is heard in a generated pileup, and when.
struct TPileupPlan
{
    int sampleRate = PileupSampleRate;
    qint64 lengthSamples = 0;
    qint64 introSamples = 0;
    int noiseLevel = 0;
    // The receiver's band-pass filter, centred on centreHz; 0 means none.
    int filterHz = 0;
    int centreHz = 600;
    quint64 noiseDriftSeed = 0;
    QString runningCall;
    QString nearbyCall;
    // The callers heard, in the order they are first heard: exactly the
    // calls sent complete by a caller at least once.
    QStringList calls;
    // Every sending, in the order they start.
    QList<TTransmission> transmissions;
    QList<TStaticCrash> crashes;

    qint64 samplesToMs(qint64 samples) const { return samples * 1000 / sampleRate; }
    qint64 msToSamples(qint64 ms) const { return ms * sampleRate / 1000; }
};

// Lays out the pileup as a contest run sounds: an introduction ending with
// the running station's CQ; then rounds in which the callers waiting call
// (some starting over the end of the running station's sending), the running
// station answers one of them with the call and a report, hears the reply and
// sends "TU", or asks "QRZ?", or asks for part of a call ("K1?") that its
// owner then sends again. Callers not worked call again, up to four times in
// all, new ones join, and a nearby station calls CQ now and then. The last
// sending ends at least PileupTailMs before the end of the audio, so that
// players can log it. With a fixed number of calls the callers arrive spread
// over the length; when they cannot all be heard, gives false and the reason.
// The callers come from `callerCalls`; the running and nearby stations from
// `stationCalls`.
constexpr int PileupTailMs = 4000;
bool PlanPileup(const TPileupSettings &settings, TCallSignGenerator &callerCalls, TCallSignGenerator &stationCalls,
                TSeededRandom random, TPileupPlan *plan, QString *error);

// Whether the transmission sends a caller's call complete (a caller calling).
inline bool SendsCall(const TTransmission &transmission)
{
    return transmission.kind == TSendingKind::Calling;
}
