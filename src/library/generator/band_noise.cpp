#include "band_noise.h"

namespace {

// One-pole filter weights with 16 fraction bits at 8000 samples a second:
// 1 - exp(-2 pi fc / 8000) for fc = 1100 Hz and fc = 300 Hz.
constexpr qint64 TrebleWeight = 37913;
constexpr qint64 BassWeight = 13757;
// The band-passed sum of four uniform numbers has an RMS of about 11300 on
// this scale; the gain brings it to one level's RMS (420) at 1 << 16.
constexpr qint64 GainPerLevel = 2434;
// The noise strength swells and fades over about 23 seconds by up to 30 %.
constexpr qint64 WanderPeriodSamples = 23 * 8000;
constexpr int WanderDepthPerMille = 300;

} // namespace

TBandNoise::TBandNoise(TSeededRandom random, int level, const TFixedSine &sine)
    : m_random(random), m_sine(sine), m_level(level)
{
    m_wanderPhase = quint32(m_random.next());
    m_wanderStep = quint32((quint64(1) << 32) / WanderPeriodSamples);
}

int TBandNoise::next(qint64 sampleIndex)
{
    if (m_level <= 0)
        return 0;
    // Four uniform numbers add up to a bell-shaped one.
    qint64 white = 0;
    const quint64 bits = m_random.next();
    for (int i = 0; i < 4; ++i)
        white += qint64((bits >> (16 * i)) & 0xFFFF) - 32768;
    m_lowPassA += ((white - m_lowPassA) * TrebleWeight) >> 16;
    m_lowPassB += ((m_lowPassA - m_lowPassB) * TrebleWeight) >> 16;
    m_bassPass += ((m_lowPassB - m_bassPass) * BassWeight) >> 16;
    const qint64 band = m_lowPassB - m_bassPass;

    const quint32 phase = m_wanderPhase + quint32(sampleIndex) * m_wanderStep;
    const qint64 dip = qint64(32767 - m_sine.cosineAt(phase)) * WanderDepthPerMille / 2000; // 0..~9830
    const qint64 strength = 32767 - dip;
    return int((((band * GainPerLevel * m_level) >> 16) * strength) >> 15);
}
