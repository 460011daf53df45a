#include "pileup_renderer.h"

#include "band_noise.h"
#include "fixed_sine.h"

#include <algorithm>

namespace {

class TToneRenderer
{
public:
    TToneRenderer(const TFixedSine &sine, int sampleRate);

    // Adds the transmission's tone to the mix.
    void add(const TTransmission &transmission, std::vector<qint32> &mix) const;

private:
    // The gain of an edge `k` samples into it, with 15 fraction bits.
    int edge(qint64 k) const { return k <= 0 ? 0 : (k >= m_edgeSamples ? 32767 : m_edge[size_t(k)]); }

    const TFixedSine &m_sine;
    int m_sampleRate;
    qint64 m_edgeSamples;
    std::vector<int> m_edge;
};

TToneRenderer::TToneRenderer(const TFixedSine &sine, int sampleRate)
    : m_sine(sine), m_sampleRate(sampleRate), m_edgeSamples(qint64(sampleRate) * PileupEdgeMs / 1000)
{
    // (1 - cos(pi k / n)) / 2: rises from 0 to 1 with no corner at either end.
    m_edge.resize(size_t(m_edgeSamples) + 1);
    for (qint64 k = 0; k <= m_edgeSamples; ++k) {
        const quint32 phase = quint32((quint64(k) * TFixedSine::HalfTurn) / quint64(m_edgeSamples));
        m_edge[size_t(k)] = (32767 - m_sine.cosineAt(phase)) / 2;
    }
}

void TToneRenderer::add(const TTransmission &transmission, std::vector<qint32> &mix) const
{
    const quint32 toneStep = quint32((quint64(transmission.pitchHz) << 32) / quint64(m_sampleRate));
    const quint32 fadeStep = quint32((quint64(1) << 32) * 1000 / (quint64(transmission.fadePeriodMs) * quint64(m_sampleRate)));
    const qint64 half = m_edgeSamples / 2;
    const qint64 total = qint64(mix.size());
    for (const TKeyDownSpan &span : KeyDownSpans(transmission, m_sampleRate)) {
        const qint64 from = std::max<qint64>(0, span.start - half);
        const qint64 to = std::min(total, span.end - half + m_edgeSamples);
        for (qint64 n = from; n < to; ++n) {
            const int gain = std::min(edge(n - (span.start - half)), edge(span.end - half + m_edgeSamples - n));
            const quint32 fadePhase = transmission.fadePhase + quint32(n) * fadeStep;
            const qint64 dip = qint64(32767 - m_sine.cosineAt(fadePhase)) * transmission.fadeDepthPerMille / 2000;
            const qint64 fade = 32767 - dip;
            qint64 value = qint64(m_sine.at(quint32(n) * toneStep)) * transmission.level;
            value = (value * gain) >> 15;
            value = (value * fade) >> 15;
            mix[size_t(n)] += qint32(value >> 15);
        }
    }
}

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

std::vector<qint16> RenderPileup(const TPileupPlan &plan, TSeededRandom noiseRandom)
{
    const TFixedSine sine;
    std::vector<qint32> mix(size_t(plan.lengthSamples), 0);
    const TToneRenderer tones(sine, plan.sampleRate);
    for (const TTransmission &transmission : plan.transmissions)
        tones.add(transmission, mix);

    TBandNoise noise(noiseRandom, plan.noiseLevel, sine);
    std::vector<qint16> samples(mix.size());
    for (size_t n = 0; n < mix.size(); ++n) {
        const qint32 value = mix[n] + noise.next(qint64(n));
        samples[n] = qint16(std::clamp(value, -32767, 32767));
    }
    return samples;
}

QByteArray WavFileBytes(const std::vector<qint16> &samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray bytes;
    bytes.reserve(int(44 + dataBytes));
    bytes.append("RIFF");
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2); // PCM
    appendLittleEndian(bytes, 1, 2); // mono
    appendLittleEndian(bytes, quint32(sampleRate), 4);
    appendLittleEndian(bytes, quint32(sampleRate * 2), 4);
    appendLittleEndian(bytes, 2, 2);
    appendLittleEndian(bytes, 16, 2);
    bytes.append("data");
    appendLittleEndian(bytes, dataBytes, 4);
    for (const qint16 sample : samples)
        appendLittleEndian(bytes, quint32(quint16(sample)), 2);
    return bytes;
}
