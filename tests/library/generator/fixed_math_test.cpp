/*
 * Checks the fixed-point helpers against the standard library. Two local converters move values
 * between doubles and the FixedMath scale. The tests compare sine, cosine, exponential and the
 * tenths-of-a-decibel gain with known results, including the clamping at both ends of each range.
 */
#include "library/generator/fixed_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double real(qint64 fixed)
{
    // Divides by FixedMath::One, the fixed-point value that stands for 1.0.
    return double(fixed) / double(FixedMath::One);
}

qint64 fixed(double value)
{
    // Rounds to the nearest step, so a round trip through fixed() and real() is off by at most
    // half a step.
    return qint64(std::llround(value * double(FixedMath::One)));
}

// The whole-number functions agree with the library's to far better than
// the generator needs (its samples have 15 bits).
TEST(FixedMath, SineCosineAndExponentialAgreeWithTheLibrary)
{
    for (int i = 0; i <= 100; ++i) {
        const double x = M_PI / 2 * i / 100;
        EXPECT_NEAR(real(FixedMath::Sin(fixed(x))), std::sin(x), 1e-8) << x;
        EXPECT_NEAR(real(FixedMath::Cos(fixed(x))), std::cos(x), 1e-8) << x;
    }
    for (int i = 0; i <= 200; ++i) {
        const double x = -15.0 * i / 200;
        EXPECT_NEAR(real(FixedMath::Exp(fixed(x))), std::exp(x), 1e-8) << x;
    }
    EXPECT_EQ(FixedMath::Exp(fixed(-25)), 0);
    EXPECT_EQ(FixedMath::Exp(fixed(1)), FixedMath::One); // clamped at 0
}

TEST(FixedMath, DecibelsBecomeAmplitudeFactors)
{
    const struct
    {
        int tenths;
        double factor;
    } cases[] = {{0, 1.0}, {-60, 0.501187}, {-200, 0.1}, {-250, 0.0562341}, {-3, 0.966051}, {-600, 0.001}};
    for (const auto &c : cases)
        EXPECT_NEAR(real(FixedMath::GainForTenthsDb(c.tenths)), c.factor, 1e-6) << c.tenths;
    // Positive decibels never amplify: they clamp to unity gain.
    EXPECT_EQ(FixedMath::GainForTenthsDb(50), FixedMath::One);
    // Gains below -60 dB clamp to the -60 dB factor, here 0.001.
    EXPECT_EQ(FixedMath::GainForTenthsDb(-900), FixedMath::GainForTenthsDb(-600));
}

} // namespace
