/*
 * Builds the average lane. compute zeroes both tables, sums each second's calls and characters
 * over every record but the ZEDAVERAGE one, and divides by their count; smoothChars then moves
 * characters ahead where the calls step up.
 */
#include "race_averages.h"

#include "common/file_system.h"

int FindZedAverage(const TTimedScoreList &records)
{
    for (int i = 0; i < records.count(); ++i) {
        if (sameName(records.at(i)->GetCall(), ZedAverageCall))
            return i;
    }
    return -1;
}

void TRaceAverages::clear()
{
    m_callsAt.fill(0);
    m_charsAt.fill(0);
}

void TRaceAverages::compute(const TTimedScoreList &records)
{
    clear();
    const int excluded = FindZedAverage(records);
    const quint64 n = static_cast<quint64>(records.count() - (excluded >= 0 ? 1 : 0));
    if (n == 0)
        return;
    for (int t = 0; t < TimedScoreSeconds; ++t) {
        quint64 calls = 0;
        quint64 chars = 0;
        for (int i = 0; i < records.count(); ++i) {
            if (i == excluded)
                continue;
            calls += records.at(i)->CallsAt(t);
            chars += records.at(i)->CharsAt(t);
        }
        // Adding n - 1 rounds up: 7 calls over 3 records gives 3, while 7 characters give 2.
        m_callsAt[static_cast<size_t>(t)] = static_cast<quint32>((calls + n - 1) / n);
        m_charsAt[static_cast<size_t>(t)] = static_cast<quint32>(chars / n);
    }
    smoothChars();
}

void TRaceAverages::smoothChars()
{
    // A copy, so each second reads unsmoothed neighbours. The loop stops before the last second,
    // which keeps its plain average.
    const Table before = m_charsAt;
    m_charsAt[0] = 0;
    for (size_t t = 1; t + 1 < before.size(); ++t)
        m_charsAt[t] = m_callsAt[t] > m_callsAt[t - 1] ? before[t + 1] : before[t];
}
