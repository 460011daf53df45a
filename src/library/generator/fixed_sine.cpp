#include "fixed_sine.h"

namespace {

constexpr int FractionBits = 30;
// pi / 2 with 30 fraction bits.
constexpr qint64 HalfPiFixed = 1686629713;

// sin(x) for 0 <= x <= pi/2, both with 30 fraction bits, by its Taylor series;
// the terms fall below the last bit well before the loop ends.
qint64 fixedSine(qint64 x)
{
    const qint64 square = (x * x) >> FractionBits;
    qint64 term = x;
    qint64 sum = x;
    for (qint64 n = 1; n <= 9; ++n) {
        term = -((term * square) >> FractionBits) / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

} // namespace

TFixedSine::TFixedSine()
{
    constexpr int quarter = Entries / 4;
    for (int i = 0; i <= quarter; ++i) {
        const qint64 sine = fixedSine(HalfPiFixed * i / quarter);
        const int value = int((sine * 32767 + (qint64(1) << (FractionBits - 1))) >> FractionBits);
        m_table[i] = value;
        m_table[2 * quarter - i] = value;
        m_table[2 * quarter + i] = -value;
        m_table[(4 * quarter - i) % Entries] = -value;
    }
    m_table[0] = 0;
    m_table[Entries] = 0;
}
