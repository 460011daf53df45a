#pragma once

#include <QtGlobal>

// A small seeded generator (splitmix64). The pileup generator draws every
// choice from it, never from the std distributions, whose output differs
// between library versions: the same seed gives the same pileup, byte for
// byte, on every platform.
class TSeededRandom
{
public:
    explicit TSeededRandom(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number from 0 to bound - 1 (bound > 0), every one equally likely.
    quint64 below(quint64 bound)
    {
        const quint64 limit = ~quint64(0) - (~quint64(0) % bound);
        quint64 value = next();
        while (value >= limit)
            value = next();
        return value % bound;
    }

    // A number from low to high, both included.
    int between(int low, int high) { return low + int(below(quint64(qint64(high) - low + 1))); }

    // True with the chance perMille / 1000.
    bool chance(int perMille) { return int(below(1000)) < perMille; }

    // A separate stream for one part of the work, so that a change in how
    // much one part draws does not reshuffle the others.
    TSeededRandom fork(quint64 salt) { return TSeededRandom(next() ^ (salt * 0xD1B54A32D192ED03ULL)); }

private:
    quint64 m_state;
};
