#pragma once

#include "review/segment_data.h"

#include <QString>

class TTimedScore;

// One player's run cut into its eighteen segments, in order of time. Owns its
// segments.
class TMultiSegmentData
{
public:
    explicit TMultiSegmentData(const TTimedScore &record);

    TMultiSegmentData(const TMultiSegmentData &) = delete;
    TMultiSegmentData &operator=(const TMultiSegmentData &) = delete;

    const QString &Call() const { return m_call; }
    const QString &TimeStamp() const { return m_timeStamp; }
    const TSegmentDataList &Segments() const { return m_segments; }

    // The new characters of a segment as the table shows them: signed.
    qint32 NewCharsOf(int segment) const { return static_cast<qint32>(m_segments.at(segment)->NewChars()); }

private:
    QString m_call;
    QString m_timeStamp;
    TSegmentDataList m_segments;
};

using TMultiSegmentDataList = TTypedList<TMultiSegmentData>;
