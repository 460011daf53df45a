/*
 * Turns the top five on-site timed scores and the best off-site one into the text rows of the
 * segment table. New characters are gathered into a grid of 7 rows by 16 segments: rows 0 to 4 are
 * the top five, row 5 is the off-site run, and row 6 is the shortfall derived from them. The
 * active span is then trimmed to the segments in which the top five copied anything. Each row
 * becomes text cells, with its average taken over that span.
 */
#include "segment_table.h"

#include <array>
#include <cmath>

namespace {

constexpr int TopFive = 5;
// These are row indexes into the value grid: the off-site run comes right after the top five, and
// the shortfall after it.
constexpr int BestOffSiteRow = TopFive;
constexpr int ShortfallRow = TopFive + 1;

using TValueRow = std::array<qint64, SegmentTableSegments>;
using TValues = std::array<TValueRow, SegmentTableRows>;

bool fail(TSegmentTable &table, QString *error, const QString &reason)
{
    table.clear();
    if (error)
        *error = reason;
    return false;
}

qint64 topFiveSum(const TValues &values, int segment)
{
    qint64 sum = 0;
    for (int row = 0; row < TopFive; ++row)
        sum += values[static_cast<size_t>(row)][static_cast<size_t>(segment)];
    return sum;
}

void fillShortfall(TValues &values)
{
    for (size_t k = 0; k < SegmentTableSegments; ++k) {
        // Starting at the cap keeps the minimum at 100 or below. New chars of 120, 95, 130, 110
        // and 101 give 95, and an off-site 80 then gives 15. If all five are above 100 and the
        // off-site run has 130, the shortfall is -30.
        qint64 minimum = SegmentMinimumCap;
        for (int row = 0; row < TopFive; ++row)
            minimum = std::min(minimum, values[static_cast<size_t>(row)][k]);
        values[ShortfallRow][k] = minimum - values[BestOffSiteRow][k];
    }
}

QStringList rowCells(const QString &call, const QString &timeStamp, const TValueRow &values, int first, int last)
{
    QStringList cells{call, timeStamp};
    qint64 sum = 0;
    for (int k = 0; k < SegmentTableSegments; ++k) {
        const qint64 value = values[static_cast<size_t>(k)];
        cells.append(QString::number(value));
        if (k >= first && k <= last)
            sum += value;
    }
    // Every segment gets a cell, but only first..last enter the average: with first 1 and last 14,
    // 14 values are averaged.
    cells.append(QString::number(RoundedUpAverage(sum, last - first + 1)));
    return cells;
}

} // namespace

QStringList SegmentTableHeaders()
{
    QStringList headers{SegmentTexts::CallHeader, SegmentTexts::TimeStampHeader};
    for (int k = 0; k < SegmentTableSegments; ++k)
        headers.append(QString::number(k * SegmentSeconds));
    headers.append(SegmentTexts::AvgHeader);
    return headers;
}

qint64 RoundedUpAverage(qint64 sum, int count)
{
    // For example, 7 over 2 is 3.5, which rounds up to 4.
    const float average = static_cast<float>(sum) / static_cast<float>(count);
    return static_cast<qint64>(std::ceil(average));
}

void TSegmentTable::clear()
{
    m_rows.clear();
    m_players.clear();
    // The headers are kept; only the built content is dropped.
    m_firstActive = -1;
    m_lastActive = -1;
}

bool BuildSegmentTable(const TTimedScoreList &onSiteByCalls, const TTimedScoreList &offSiteByCalls,
                       TSegmentTable &table, QString *error)
{
    if (onSiteByCalls.count() < TopFive)
        return fail(table, error, SegmentTexts::TooFewPlayers.arg(onSiteByCalls.count()));
    if (offSiteByCalls.isEmpty())
        return fail(table, error, SegmentTexts::NoOffSiteRun);

    table.clear();
    // Both lists come sorted by calls then chars, best first, so indexes 0 to 4 are the top five
    // and off-site index 0 is the best off-site run.
    for (int i = 0; i < TopFive; ++i)
        table.m_players.add(new TMultiSegmentData(*onSiteByCalls.at(i)));
    table.m_players.add(new TMultiSegmentData(*offSiteByCalls.at(0)));

    TValues values{};
    for (int row = 0; row <= BestOffSiteRow; ++row) {
        for (int k = 0; k < SegmentTableSegments; ++k)
            values[static_cast<size_t>(row)][static_cast<size_t>(k)] = table.m_players.at(row)->NewCharsOf(k);
    }
    fillShortfall(values);

    int first = 0;
    while (first < SegmentTableSegments && topFiveSum(values, first) == 0)
        ++first;
    // fail clears the players already added above.
    if (first == SegmentTableSegments)
        return fail(table, error, SegmentTexts::NothingCopied);
    int last = SegmentTableSegments - 1;
    // This scan always stops, because segment first has a nonzero sum.
    while (topFiveSum(values, last) == 0)
        --last;
    table.m_firstActive = first;
    table.m_lastActive = last;

    for (int row = 0; row <= BestOffSiteRow; ++row) {
        const TMultiSegmentData &player = *table.m_players.at(row);
        table.m_rows.append(rowCells(player.Call(), player.TimeStamp(), values[static_cast<size_t>(row)], first, last));
    }
    const QString bestCall = table.m_players.at(BestOffSiteRow)->Call();
    table.m_rows.append(rowCells(SegmentTexts::MinimumPrefix + bestCall, SegmentTexts::NoTimeStamp,
                                 values[ShortfallRow], first, last));
    return true;
}
