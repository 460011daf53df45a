#pragma once

#include <QtGlobal>

// Whole-number mathematics for the generator. Library functions such as
// std::sin or std::exp may differ in their last bit between platforms, and a
// seed must give the same bytes everywhere, so the few functions the
// generator needs are worked out here in 30-bit fixed point (1 << 30 is 1.0).
namespace FixedMath {

constexpr int FractionBits = 30;
constexpr qint64 One = qint64(1) << FractionBits;
// pi / 2 and pi.
constexpr qint64 HalfPi = 1686629713;
constexpr qint64 Pi = 3373259426;

// sin(x) for 0 <= x <= pi/2.
qint64 Sin(qint64 x);
// cos(x) for 0 <= x <= pi/2.
qint64 Cos(qint64 x);
// exp(x) for x <= 0 (anything below -20 gives 0).
qint64 Exp(qint64 x);

// The amplitude factor of a level in tenths of a decibel, 10^(tenths/200),
// for levels from -60 dB up to 0 dB (outside that range it is clamped).
qint64 GainForTenthsDb(int tenthsDb);

} // namespace FixedMath
