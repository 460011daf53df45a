#pragma once

#include <QtGlobal>

#include <array>

// A sine table in whole numbers. The generator renders its audio in integer
// arithmetic only, because floating-point results may differ in the last bit
// between compilers and processors (fused multiply-add, library sine), and
// the same seed must give the same bytes everywhere.
class TFixedSine
{
public:
    TFixedSine();

    // sin(2 pi phase / 2^32) scaled to +-32767, interpolated between entries.
    int at(quint32 phase) const
    {
        const quint32 index = phase >> 20;
        const int fraction = int((phase >> 4) & 0xFFFF);
        const int a = m_table[index];
        const int b = m_table[index + 1];
        return a + (((b - a) * fraction) >> 16);
    }
    int cosineAt(quint32 phase) const { return at(phase + QuarterTurn); }

    static constexpr quint32 QuarterTurn = 1u << 30;
    static constexpr quint32 HalfTurn = 1u << 31;

private:
    static constexpr int Entries = 4096;
    std::array<int, Entries + 1> m_table{};
};
