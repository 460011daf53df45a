/*
 * Cuts a timed score into segments: each segment records the characters logged by its end second
 * and, by subtracting the previous segment's total, the characters new in it.
 */
#include "multi_segment_data.h"

#include "review/timed_score.h"

TMultiSegmentData::TMultiSegmentData(const TTimedScore &record)
    : m_call(record.GetCall().left(TTimedScore::CallCapacity)),
      m_timeStamp(record.GetTimeStamp().left(TTimedScore::TimeStampCapacity))
{
    // Starts at 0, so the first segment's new characters equal its total.
    quint32 previous = 0;
    for (int k = 0; k < SegmentCount; ++k) {
        auto *segment = new TSegmentData(k * SegmentSeconds);
        m_segments.add(segment);
        // CharsAt includes every call logged up to and including that second.
        segment->setCharsByEnd(record.CharsAt(segment->EndSecond()));
        segment->setNewChars(segment->CharsByEnd() - previous);
        previous = segment->CharsByEnd();
    }
}
