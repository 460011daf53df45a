#pragma once

#include "common/typed_list.h"

#include <QtGlobal>

// A pileup is cut into 20-second segments: segment k covers seconds 20k to
// 20k + 19, and eighteen of them cover the 360 seconds of the timed scores.
constexpr int SegmentSeconds = 20;
constexpr int SegmentCount = 18;

// One segment of one player's run.
class TSegmentData
{
public:
    explicit TSegmentData(qint32 startSecond) : m_startSecond(startSecond) {}

    qint32 StartSecond() const { return m_startSecond; }
    qint32 EndSecond() const { return m_startSecond + SegmentSeconds - 1; }
    // The player's characters at the segment's last second.
    quint32 CharsByEnd() const { return m_charsByEnd; }
    // Characters gained in this segment. Unsigned as the files count; a run
    // whose characters fell back wraps round and reads as negative when signed.
    quint32 NewChars() const { return m_newChars; }

    void setCharsByEnd(quint32 chars) { m_charsByEnd = chars; }
    void setNewChars(quint32 chars) { m_newChars = chars; }

private:
    qint32 m_startSecond;
    quint32 m_charsByEnd = 0;
    quint32 m_newChars = 0;
};

using TSegmentDataList = TTypedList<TSegmentData>;
