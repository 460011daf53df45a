#pragma once

#include "review/multi_segment_data.h"
#include "review/timed_score.h"

#include <QList>
#include <QString>
#include <QStringList>

// The table shows segments 0 to 15 (seconds 0 to 319); later seconds take no
// part in it.
constexpr int SegmentTableSegments = 16;
constexpr int SegmentTableRows = 7;
constexpr int SegmentTableColumns = SegmentTableSegments + 3;
// Column of segment 0; "Call" and "Time Stamp" come first, "Avg" last.
constexpr int SegmentTableFirstSegmentColumn = 2;
constexpr int SegmentTableAvgColumn = SegmentTableColumns - 1;
// No column minimum is ever above this.
constexpr int SegmentMinimumCap = 100;

namespace SegmentTexts {
inline const QString CallHeader = QStringLiteral("Call");
inline const QString TimeStampHeader = QStringLiteral("Time Stamp");
inline const QString AvgHeader = QStringLiteral("Avg");
inline const QString MinimumPrefix = QStringLiteral("*Min-");
inline const QString NoTimeStamp = QStringLiteral("N/A");
// %1: the number of on-site players with timed scores.
inline const QString TooFewPlayers =
    QStringLiteral("The segment review needs at least five on-site players with timed scores; this pileup has %1");
inline const QString NoOffSiteRun = QStringLiteral(
    "No run of this pileup on this installation has a timed score -- there is nothing to compare with the top five");
inline const QString NothingCopied = QStringLiteral(
    "The top five on-site players copied nothing in the first 320 seconds -- there are no segments to compare");
} // namespace SegmentTexts

// "Call", "Time Stamp", "0", "20", ..., "300", "Avg".
QStringList SegmentTableHeaders();

// sum / count in single precision, rounded up towards positive infinity
// (-2.5 gives -2). count must be positive.
qint64 RoundedUpAverage(qint64 sum, int count);

// The segment table: rows 1 to 5 the top five on-site players, row 6 the best
// off-site run, row 7 how far that run fell short of the weakest of the five
// (capped at 100) in each segment; each row's "Avg" over the span in which the
// top five copied anything. Keeps the six players' segments it was built from.
class TSegmentTable
{
public:
    const QStringList &headers() const { return m_headers; }
    const QList<QStringList> &rows() const { return m_rows; }
    const TMultiSegmentDataList &players() const { return m_players; }
    // The active span, as segment numbers; -1 when the table is empty.
    int firstActiveSegment() const { return m_firstActive; }
    int lastActiveSegment() const { return m_lastActive; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void clear();

private:
    friend bool BuildSegmentTable(const TTimedScoreList &, const TTimedScoreList &, TSegmentTable &, QString *);

    QStringList m_headers = SegmentTableHeaders();
    QList<QStringList> m_rows;
    TMultiSegmentDataList m_players;
    int m_firstActive = -1;
    int m_lastActive = -1;
};

// Builds the table from the on-site and the off-site records, both ordered by
// calls then chars. Fewer than five on-site records, no off-site record, or
// no segment in which the top five copied anything leave the table empty and
// give false with the reason.
bool BuildSegmentTable(const TTimedScoreList &onSiteByCalls, const TTimedScoreList &offSiteByCalls,
                       TSegmentTable &table, QString *error = nullptr);
