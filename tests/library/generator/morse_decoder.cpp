/*
 * Turns rendered audio back into Morse for the tests. ToneMarks marks each block whose Goertzel
 * magnitude at a pitch is over half the loudest, and EnvelopeMarks marks each block whose peak is
 * over a tenth of the loudest. DecodeMarks merges the marks into runs and takes the shortest run
 * as one unit. It then sorts each run into dit, dah or a kind of gap, building the text and the
 * average length of each element.
 */
#include "morse_decoder.h"

#include "library/generator/morse_code.h"

#include <algorithm>
#include <cmath>

namespace {

// A stretch of equal marks and its length in blocks.
struct TRun
{
    bool on;
    int blocks;
};

// A run with the same state as the last one is merged into it, so runs alternate.
void append(std::vector<TRun> &runs, TRun run)
{
    if (!runs.empty() && runs.back().on == run.on)
        runs.back().blocks += run.blocks;
    else
        runs.push_back(run);
}

// Runs of one or two blocks are noise: they join their neighbours.
std::vector<TRun> runsOf(const std::vector<bool> &marks)
{
    std::vector<TRun> raw;
    for (const bool mark : marks)
        append(raw, {mark, 1});
    std::vector<TRun> runs;
    for (const TRun &run : raw)
        append(runs, run.blocks <= 2 && !runs.empty() ? TRun{runs.back().on, run.blocks} : run);
    // Silence before the first mark and after the last is dropped, so runs start and end on a
    // mark.
    while (!runs.empty() && !runs.front().on)
        runs.erase(runs.begin());
    while (!runs.empty() && !runs.back().on)
        runs.pop_back();
    return runs;
}

class TAverage
{
public:
    void add(double value)
    {
        m_sum += value;
        ++m_count;
    }
    // Gives 0 when nothing was added.
    double value() const { return m_count ? m_sum / m_count : 0; }

private:
    double m_sum = 0;
    int m_count = 0;
};

} // namespace

TDecodedMorse DecodeMarks(const std::vector<bool> &marks, double blockMs)
{
    const std::vector<TRun> runs = runsOf(marks);
    TDecodedMorse decoded;
    if (runs.empty())
        return decoded;
    // The shortest run counts as one dit unit.
    int unit = runs.front().blocks;
    for (const TRun &run : runs)
        unit = std::min(unit, run.blocks);

    TAverage dit, dah, elementGap, letterGap, wordGap;
    QString pattern;
    const auto endLetter = [&] {
        const QChar character = CharacterForPattern(pattern);
        // A pattern with no character decodes as '#'.
        decoded.text += character.isNull() ? QChar(u'#') : character;
        pattern.clear();
    };
    for (const TRun &run : runs) {
        const double ms = run.blocks * blockMs;
        if (run.on) {
            // A mark of at least two units is a dah, for example 90 blocks with a 30-block unit.
            const bool isDah = run.blocks >= 2 * unit;
            pattern += isDah ? u'-' : u'.';
            (isDah ? dah : dit).add(ms);
        } else if (run.blocks < 2 * unit) {
            elementGap.add(ms);
        } else if (run.blocks < 5 * unit) {
            letterGap.add(ms);
            endLetter();
        } else {
            wordGap.add(ms);
            endLetter();
            decoded.text += u' ';
        }
    }
    // The runs end on a mark, so the last letter still needs closing.
    endLetter();
    decoded.ditMs = dit.value();
    decoded.dahMs = dah.value();
    decoded.elementGapMs = elementGap.value();
    decoded.letterGapMs = letterGap.value();
    decoded.wordGapMs = wordGap.value();
    return decoded;
}

std::vector<bool> ToneMarks(const std::vector<qint16> &samples, qint64 from, qint64 to, int pitchHz,
                            int sampleRate, int blockSamples)
{
    // The Goertzel coefficient for the pitch, 2·cos(2π·pitch/rate).
    const double coefficient = 2 * std::cos(2 * M_PI * pitchHz / sampleRate);
    std::vector<double> magnitudes;
    // A partial block at the end is not marked.
    for (qint64 start = from; start + blockSamples <= to; start += blockSamples) {
        // The window is the block plus one block on each side, clipped to from and to, so 48
        // samples for 16-sample blocks away from the edges.
        const qint64 windowStart = std::max(from, start - blockSamples);
        const qint64 windowEnd = std::min(to, start + 2 * blockSamples);
        double previous = 0;
        double beforePrevious = 0;
        for (qint64 n = windowStart; n < windowEnd; ++n) {
            const double current = samples[size_t(n)] + coefficient * previous - beforePrevious;
            beforePrevious = previous;
            previous = current;
        }
        const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
        // Dividing by the window length keeps clipped windows at the edges comparable with full
        // ones.
        magnitudes.push_back(std::sqrt(std::max(0.0, power)) / double(windowEnd - windowStart));
    }
    const double largest = magnitudes.empty() ? 0 : *std::max_element(magnitudes.begin(), magnitudes.end());
    std::vector<bool> marks;
    for (const double magnitude : magnitudes)
        marks.push_back(magnitude > largest / 2);
    return marks;
}

std::vector<bool> EnvelopeMarks(const std::vector<qint16> &samples, qint64 from, qint64 to, int blockSamples)
{
    std::vector<int> peaks;
    for (qint64 start = from; start + blockSamples <= to; start += blockSamples) {
        int peak = 0;
        for (qint64 n = start; n < start + blockSamples; ++n)
            peak = std::max(peak, std::abs(int(samples[size_t(n)])));
        peaks.push_back(peak);
    }
    const int largest = peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end());
    std::vector<bool> marks;
    for (const int peak : peaks)
        marks.push_back(peak > largest / 10);
    return marks;
}
