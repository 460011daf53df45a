#include "fixed_math.h"

#include <algorithm>

namespace FixedMath {

namespace {

// ln 2, and ln 10 / 200 (a tenth of a decibel of amplitude), in fixed point.
constexpr qint64 Ln2 = 744261118;
constexpr qint64 LnTenthDb = 12361910;

qint64 multiply(qint64 a, qint64 b)
{
    return (a * b) >> FractionBits;
}

} // namespace

// The Taylor series; its terms fall below the last bit well before the loop ends.
qint64 Sin(qint64 x)
{
    const qint64 square = multiply(x, x);
    qint64 term = x;
    qint64 sum = x;
    for (qint64 n = 1; n <= 9; ++n) {
        term = -multiply(term, square) / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

qint64 Cos(qint64 x)
{
    return Sin(HalfPi - x);
}

// exp(x) = 2^-m exp(r) with -ln 2 < r <= 0, where the series converges quickly.
qint64 Exp(qint64 x)
{
    if (x > 0)
        x = 0;
    if (x < -20 * One)
        return 0;
    const qint64 halvings = -x / Ln2;
    const qint64 rest = x + halvings * Ln2;
    qint64 term = One;
    qint64 sum = One;
    for (qint64 n = 1; n <= 14; ++n) {
        term = multiply(term, rest) / n;
        sum += term;
    }
    return sum >> halvings;
}

qint64 GainForTenthsDb(int tenthsDb)
{
    return Exp(qint64(std::clamp(tenthsDb, -600, 0)) * LnTenthDb);
}

} // namespace FixedMath
