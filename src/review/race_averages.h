#pragma once

#include "review/timed_score.h"

#include <array>

// The call sign of a prepared average player that an on-site folder may hold.
// It is left out of the computed average and otherwise races like anyone else.
inline const QString ZedAverageCall = QStringLiteral("ZEDAVERAGE");

// The Morse Race's average lane: the mean calls and characters of the on-site
// players at every second.
class TRaceAverages
{
public:
    using Table = std::array<quint32, TimedScoreSeconds>;

    // Averages every record except the first one named ZEDAVERAGE (any case).
    // Calls are rounded up and characters down; the characters are then
    // smoothed so that the bar moves on as soon as the average call counter
    // steps up. With no record to average both tables are 0.
    void compute(const TTimedScoreList &records);
    void clear();

    const Table &callsAt() const { return m_callsAt; }
    const Table &charsAt() const { return m_charsAt; }
    quint32 callsAt(int t) const { return m_callsAt.at(static_cast<size_t>(t)); }
    quint32 charsAt(int t) const { return m_charsAt.at(static_cast<size_t>(t)); }

private:
    void smoothChars();

    Table m_callsAt{};
    Table m_charsAt{};
};

// Position of the first record named ZEDAVERAGE (any case), or -1.
int FindZedAverage(const TTimedScoreList &records);
