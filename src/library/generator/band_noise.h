#pragma once

#include "fixed_sine.h"
#include "seeded_random.h"

// Receiver noise as heard through a CW filter: white noise band-passed to
// roughly 300 to 1100 Hz (at 8000 samples a second), whose strength wanders
// slowly. Level 0 is silence, 10 is heavy; whole numbers only (see TFixedSine).
class TBandNoise
{
public:
    TBandNoise(TSeededRandom random, int level, const TFixedSine &sine);

    // The next sample, roughly +-4 times the level's RMS at most.
    int next(qint64 sampleIndex);

    // The RMS a level aims at, on the +-32767 scale.
    static int rmsForLevel(int level) { return level * 420; }

private:
    TSeededRandom m_random;
    const TFixedSine &m_sine;
    int m_level;
    qint64 m_lowPassA = 0;
    qint64 m_lowPassB = 0;
    qint64 m_bassPass = 0;
    quint32 m_wanderPhase = 0;
    quint32 m_wanderStep = 0;
};
