/*
 * Fills the table from one quarter wave of the fixed-point series, mirrored and negated into the
 * other three quarters.
 */
#include "fixed_sine.h"

#include "fixed_math.h"

TFixedSine::TFixedSine()
{
    constexpr int quarter = Entries / 4;
    for (int i = 0; i <= quarter; ++i) {
        const qint64 sine = FixedMath::Sin(FixedMath::HalfPi * i / quarter);
        const int value = int((sine * 32767 + (qint64(1) << (FixedMath::FractionBits - 1))) >> FixedMath::FractionBits);
        m_table[i] = value;
        m_table[2 * quarter - i] = value;
        m_table[2 * quarter + i] = -value;
        m_table[(4 * quarter - i) % Entries] = -value;
    }
    m_table[0] = 0;
    // Entry 4096 closes the circle for interpolating after index 4095.
    m_table[Entries] = 0;
}
