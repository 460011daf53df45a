/*
 * Spectral measure for the generator tests. PowerShareBetween runs an in-place radix-2 FFT over
 * the largest power-of-two prefix of the samples. It then returns the share of bin power that lies
 * in a frequency range.
 */
#include "audio_measures.h"

#include <cmath>
#include <complex>

namespace {

// An iterative radix-2 FFT.
void fft(std::vector<std::complex<double>> &a)
{
    const size_t n = a.size();
    // Bit-reversal reordering: j is kept as the bit-reversed index of i, and each pair is swapped
    // once, when i < j.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * M_PI / double(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

} // namespace

double PowerShareBetween(const std::vector<qint16> &samples, int sampleRate, double lowHz, double highHz)
{
    size_t n = 1;
    // n is the largest power of two not above the sample count: 1000 samples give 512, and the
    // rest are ignored.
    while (n * 2 <= samples.size())
        n *= 2;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n; ++i)
        a[i] = samples[i];
    fft(a);
    double inside = 0;
    double total = 0;
    // DC, Nyquist and mirrored bins are left out; bin k lies at k·rate/n Hz, so bin 64 of 512 at
    // 8000 Hz is 1000 Hz.
    for (size_t k = 1; k < n / 2; ++k) {
        const double power = std::norm(a[k]);
        const double hz = double(k) * sampleRate / double(n);
        total += power;
        if (hz >= lowHz && hz <= highHz)
            inside += power;
    }
    return total > 0 ? inside / total : 0;
}
