#pragma once

#include "pileup_plan.h"

#include <QByteArray>

#include <memory>
#include <vector>

// The audio of a plan, in whole-number arithmetic only, so that the samples
// are the same on every platform:
// - every transmission as a keyed sine tone, its edges shaped as raised
//   cosines of PileupEdgeMs centred on the key's timing (no key clicks, and
//   the half-level points fall on the exact Morse timing; a clicky
//   transmitter has far shorter edges, a chirpy one starts each key-down off
//   its pitch), its level fading and fluttering as the plan says;
// - static crashes, and band noise (white noise whose strength drifts
//   slowly, drawn from `noiseRandom`);
// - all of it through the receiver's band-pass filter (when the plan has
//   one: a sixth-order Butterworth response centred on the running
//   station's pitch), then a soft limiter, so that no sample ever clips.
constexpr int PileupEdgeMs = 5;
// The limiter leaves samples up to this alone and keeps all below PileupPeak.
constexpr int PileupLimiterThreshold = 20000;
constexpr int PileupPeak = 32000;

std::vector<qint16> RenderPileup(const TPileupPlan &plan, TSeededRandom noiseRandom);

// The same in steps, for a window that shows progress: the tones are laid
// out when it is made, then each step renders the next stretch. The samples
// are the same as RenderPileup's.
class TPileupRenderer
{
public:
    TPileupRenderer(const TPileupPlan &plan, TSeededRandom noiseRandom);
    ~TPileupRenderer();

    // Renders up to `samples` more; true while some remain.
    bool renderNext(qint64 samples);
    qint64 rendered() const;
    qint64 total() const;
    // The audio, once everything is rendered.
    std::vector<qint16> takeSamples();

private:
    struct TState;
    std::unique_ptr<TState> m_state;
};

// The noise RMS a noise level gives in a 500 Hz wide passband, on the
// +-32767 scale; a narrower filter lets less through, a wider one more.
int NoiseRmsInReferenceBand(int noiseLevel);

// A 16-bit mono PCM WAV file of the samples.
QByteArray WavFileBytes(const std::vector<qint16> &samples, int sampleRate);
