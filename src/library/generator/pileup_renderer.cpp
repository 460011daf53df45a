#include "pileup_renderer.h"

#include "fixed_math.h"
#include "fixed_sine.h"

#include <algorithm>

namespace {

// The sum of four uniform 16-bit numbers has an RMS of about 37838. White
// noise of that RMS over the whole 4 kHz holds an eighth of its power in a
// 500 Hz band, so this gain (16 fraction bits) gives one level's reference
// RMS (250) there.
constexpr int NoiseRmsPerLevel = 250;
constexpr qint64 WhiteGainPerLevel = 1225;
// A chirp dies away by this factor (15 fraction bits) each sample: in about
// 6 ms at 8000 samples a second.
constexpr qint64 ChirpDecay = 32092;

// A slowly wandering gain: values drawn at knots `step` samples apart (each
// from the seed and the knot's number, so any stretch can be worked out on
// its own), joined by smooth curves. Asked for samples in rising order.
class TWander
{
public:
    // Knot values in tenths of a decibel: usually down to `shallow`, with
    // `deepPerMille` of them deep, between 0.6 and 1 times `depth`.
    TWander(quint64 seed, qint64 step, int depth, int shallow, int deepPerMille)
        : m_seed(seed), m_step(std::max<qint64>(1, step)), m_depth(depth), m_shallow(shallow),
          m_deepPerMille(deepPerMille), m_reciprocal((qint64(1) << 47) / m_step)
    {
    }

    // The gain at sample n, with 15 fraction bits.
    qint64 at(qint64 n)
    {
        if (n < m_knotStart || n >= m_knotStart + m_step) {
            const qint64 knot = n / m_step;
            m_knotStart = knot * m_step;
            m_from = knotGain(knot);
            m_to = knotGain(knot + 1);
        }
        const qint64 t = ((n - m_knotStart) * m_reciprocal) >> 32; // 0 .. 32767
        const qint64 smooth = (((t * t) >> 15) * (3 * 32768 - 2 * t)) >> 15;
        return m_from + (((m_to - m_from) * smooth) >> 15);
    }

private:
    qint64 knotGain(qint64 knot) const
    {
        TSeededRandom random(m_seed ^ (quint64(knot) * 0x9E3779B97F4A7C15ULL));
        random.next();
        const bool deep = random.chance(m_deepPerMille);
        const int tenths = deep ? int(qint64(m_depth) * random.between(600, 1000) / 1000)
                                : int(qint64(m_shallow) * random.between(0, 1000) / 1000);
        return FixedMath::GainForTenthsDb(-tenths) >> 15;
    }

    quint64 m_seed;
    qint64 m_step;
    int m_depth;
    int m_shallow;
    int m_deepPerMille;
    qint64 m_reciprocal;
    qint64 m_knotStart = -(qint64(1) << 62); // no knot yet
    qint64 m_from = 0;
    qint64 m_to = 0;
};

// A raised-cosine edge of `length` samples: (1 - cos(pi k / n)) / 2, with 15
// fraction bits, rising from 0 to 1 with no corner at either end.
std::vector<int> edgeTable(const TFixedSine &sine, qint64 length)
{
    std::vector<int> edge(size_t(length) + 1);
    for (qint64 k = 0; k <= length; ++k) {
        const quint32 phase = quint32((quint64(k) * TFixedSine::HalfTurn) / quint64(length));
        edge[size_t(k)] = (32767 - sine.cosineAt(phase)) / 2;
    }
    return edge;
}

class TToneRenderer
{
public:
    TToneRenderer(const TFixedSine &sine, int sampleRate)
        : m_sine(sine), m_sampleRate(sampleRate), m_cleanEdge(edgeTable(sine, qint64(sampleRate) * PileupEdgeMs / 1000))
    {
    }

    // Adds the transmission's tone to the mix.
    void add(const TTransmission &transmission, std::vector<qint32> &mix) const;

private:
    const TFixedSine &m_sine;
    int m_sampleRate;
    std::vector<int> m_cleanEdge;
};

void TToneRenderer::add(const TTransmission &transmission, std::vector<qint32> &mix) const
{
    const std::vector<int> edge =
        transmission.edgeSamples > 0 ? edgeTable(m_sine, transmission.edgeSamples) : m_cleanEdge;
    const qint64 edgeSamples = qint64(edge.size()) - 1;
    const auto gainAt = [&edge, edgeSamples](qint64 k) {
        return k <= 0 ? 0 : (k >= edgeSamples ? 32767 : edge[size_t(k)]);
    };
    const quint32 toneStep = quint32((quint64(transmission.pitchHz) << 32) / quint64(m_sampleRate));
    const qint64 chirpStep = qint64(transmission.chirpHz) * (qint64(1) << 32) / m_sampleRate;
    const bool fades = transmission.fadeDepthTenthsDb > 0;
    TWander fading(transmission.fadeSeed, qint64(transmission.fadeStepMs) * m_sampleRate / 1000,
                   transmission.fadeDepthTenthsDb, transmission.fadeDepthTenthsDb / 3, 250);
    const qint64 flutterDepth = qint64(transmission.flutterPerMille) * 32767 / 1000;
    const quint32 flutterStep =
        quint32((quint64(transmission.flutterCentiHz) << 32) / (quint64(m_sampleRate) * 100));
    const qint64 half = edgeSamples / 2;
    const qint64 total = qint64(mix.size());
    for (const TKeyDownSpan &span : KeyDownSpans(transmission, m_sampleRate)) {
        const qint64 from = std::max<qint64>(0, span.start - half);
        const qint64 to = std::min(total, span.end - half + edgeSamples);
        qint64 chirp = chirpStep;
        quint32 chirpPhase = 0;
        for (qint64 n = from; n < to; ++n) {
            const qint64 gain = std::min(gainAt(n - (span.start - half)), gainAt(span.end - half + edgeSamples - n));
            const quint32 phase = quint32(n) * toneStep + chirpPhase;
            qint64 value = qint64(m_sine.at(phase)) * transmission.level;
            value = (value * gain) >> 15;
            if (fades)
                value = (value * fading.at(n)) >> 15;
            if (flutterDepth > 0) {
                // Two wobbles at rates that never line up sound irregular.
                const qint64 wobble = (qint64(m_sine.at(quint32(n) * flutterStep))
                                       + m_sine.at(quint32(n) * (flutterStep / 8 * 11)))
                                      / 2;
                value = (value * (32767 - ((flutterDepth * (32767 + wobble)) >> 16))) >> 15;
            }
            mix[size_t(n)] += qint32(value >> 15);
            if (chirp != 0) {
                chirpPhase += quint32(chirp);
                chirp = chirp * ChirpDecay / 32768; // towards 0 from either side
            }
        }
    }
}

// A crash: broadband noise that rises within a millisecond and dies away
// over its length.
void addCrash(const TStaticCrash &crash, std::vector<qint32> &mix)
{
    TSeededRandom random(crash.seed);
    const qint64 length = std::max(1, crash.lengthSamples);
    // Down to about 5 % at the end: exp(-3 / length).
    const qint64 decay = FixedMath::Exp(-3 * FixedMath::One / length) >> 15;
    const qint64 rise = 8;
    qint64 envelope = qint64(crash.peak) << 15;
    for (qint64 k = 0; k < length; ++k) {
        const qint64 n = crash.startSample + k;
        if (n < 0 || n >= qint64(mix.size()))
            break;
        const qint64 white = qint64(random.next() & 0xFFFF) - 32768;
        qint64 value = (white * (envelope >> 15)) >> 15;
        if (k < rise)
            value = value * (k + 1) / rise;
        mix[size_t(n)] += qint32(value);
        envelope = (envelope * decay) >> 15;
    }
}

// A second-order section, transposed direct form II, with 30 fraction bits
// in its coefficients and samples carrying 8 fraction bits.
struct TBiquad
{
    qint64 b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    qint64 s1 = 0, s2 = 0;

    qint64 run(qint64 x)
    {
        const qint64 y = (b0 * x + s1) >> FixedMath::FractionBits;
        s1 = b1 * x - a1 * y + s2;
        s2 = b2 * x - a2 * y;
        return y;
    }
};

// The receiver's band-pass filter: the signal is turned down to around 0 Hz
// (multiplied by a sine and a cosine at the centre), each part goes through
// a sixth-order Butterworth low-pass at half the width, and the parts are
// turned up again. That gives a passband exactly symmetric about the centre,
// which a direct band-pass design would not, and keeps the design's sums to
// a bilinear transform.
class TReceiverFilter
{
public:
    TReceiverFilter(const TFixedSine &sine, int centreHz, int widthHz, int sampleRate);

    qint64 run(qint64 sample, qint64 n)
    {
        const quint32 phase = quint32(n) * m_step;
        const qint64 cosine = m_sine.cosineAt(phase);
        const qint64 sine = m_sine.at(phase);
        const qint64 x = sample << 8;
        qint64 i = (x * cosine) >> 15;
        qint64 q = -(x * sine) >> 15;
        for (TBiquad &section : m_inPhase)
            i = section.run(i);
        for (TBiquad &section : m_quadrature)
            q = section.run(q);
        return (i * cosine - q * sine) >> (15 + 8 - 1);
    }

private:
    static constexpr int Sections = 3;
    const TFixedSine &m_sine;
    quint32 m_step;
    TBiquad m_inPhase[Sections];
    TBiquad m_quadrature[Sections];
};

TReceiverFilter::TReceiverFilter(const TFixedSine &sine, int centreHz, int widthHz, int sampleRate)
    : m_sine(sine), m_step(quint32((quint64(centreHz) << 32) / quint64(sampleRate)))
{
    using namespace FixedMath;
    const qint64 one = One;
    // The low-pass corner, pre-warped: K = tan(pi * (width / 2) / rate).
    const qint64 angle = Pi * (widthHz / 2) / sampleRate;
    const qint64 k = (Sin(angle) << FractionBits) / Cos(angle);
    const qint64 kk = (k * k) >> FractionBits;
    for (int s = 0; s < Sections; ++s) {
        // 1 / Q of the section: 2 sin((2s + 1) pi / 12).
        const qint64 inverseQ = 2 * Sin(Pi * (2 * s + 1) / 12);
        const qint64 kq = (k * inverseQ) >> FractionBits;
        const qint64 norm = (one << FractionBits) / (one + kq + kk);
        TBiquad section;
        section.b0 = (kk * norm) >> FractionBits;
        section.b1 = 2 * section.b0;
        section.b2 = section.b0;
        section.a1 = (2 * (kk - one) * norm) >> FractionBits;
        section.a2 = ((one - kq + kk) * norm) >> FractionBits;
        m_inPhase[s] = section;
        m_quadrature[s] = section;
    }
}

// A soft limiter: samples up to the threshold pass unchanged; above it they
// bend smoothly towards PileupPeak, which they never reach.
qint16 limited(qint64 value)
{
    const qint64 magnitude = value < 0 ? -value : value;
    if (magnitude <= PileupLimiterThreshold)
        return qint16(value);
    const qint64 room = PileupPeak - PileupLimiterThreshold;
    const qint64 over = magnitude - PileupLimiterThreshold;
    const qint64 bent = PileupLimiterThreshold + room * over / (over + room);
    return qint16(value < 0 ? -bent : bent);
}

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

struct TPileupRenderer::TState
{
    TState(const TPileupPlan &plan, TSeededRandom noiseRandom)
        : noise(noiseRandom),
          drift(plan.noiseDriftSeed, qint64(plan.sampleRate) * 4, 40, 30, 200),
          noiseGain(WhiteGainPerLevel * plan.noiseLevel)
    {
        mix.assign(size_t(std::max<qint64>(0, plan.lengthSamples)), 0);
        const TToneRenderer tones(sine, plan.sampleRate);
        for (const TTransmission &transmission : plan.transmissions)
            tones.add(transmission, mix);
        for (const TStaticCrash &crash : plan.crashes)
            addCrash(crash, mix);
        if (plan.filterHz > 0)
            filter = std::make_unique<TReceiverFilter>(sine, plan.centreHz, plan.filterHz, plan.sampleRate);
        samples.resize(mix.size());
    }

    const TFixedSine sine;
    std::vector<qint32> mix;
    std::vector<qint16> samples;
    TSeededRandom noise;
    TWander drift;
    qint64 noiseGain;
    std::unique_ptr<TReceiverFilter> filter;
    qint64 next = 0;
};

TPileupRenderer::TPileupRenderer(const TPileupPlan &plan, TSeededRandom noiseRandom)
    : m_state(std::make_unique<TState>(plan, noiseRandom))
{
}

TPileupRenderer::~TPileupRenderer() = default;

bool TPileupRenderer::renderNext(qint64 count)
{
    TState &s = *m_state;
    const qint64 end = std::min(total(), s.next + count);
    for (qint64 n = s.next; n < end; ++n) {
        qint64 value = s.mix[size_t(n)];
        if (s.noiseGain > 0) {
            // Four uniform numbers add up to a bell-shaped one.
            const quint64 bits = s.noise.next();
            qint64 white = 0;
            for (int i = 0; i < 4; ++i)
                white += qint64((bits >> (16 * i)) & 0xFFFF) - 32768;
            value += (((white * s.noiseGain) >> 16) * s.drift.at(n)) >> 15;
        }
        if (s.filter)
            value = s.filter->run(value, n);
        s.samples[size_t(n)] = limited(value);
    }
    s.next = end;
    return s.next < total();
}

qint64 TPileupRenderer::rendered() const
{
    return m_state->next;
}

qint64 TPileupRenderer::total() const
{
    return qint64(m_state->mix.size());
}

std::vector<qint16> TPileupRenderer::takeSamples()
{
    return std::move(m_state->samples);
}

std::vector<qint16> RenderPileup(const TPileupPlan &plan, TSeededRandom noiseRandom)
{
    TPileupRenderer renderer(plan, noiseRandom);
    renderer.renderNext(renderer.total());
    return renderer.takeSamples();
}

int NoiseRmsInReferenceBand(int noiseLevel)
{
    return noiseLevel * NoiseRmsPerLevel;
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
