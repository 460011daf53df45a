/*
 * Works out per-pileup practice figures from the pileup's scored logs, turns them into table rows
 * and picks the least practised pileup. ListPracticePileups makes one empty record per pileup, and
 * ComputePracticeStats fills each one through computeOne from ScorePileupLogs. The list is then
 * sorted by a column or by CompareInfrequent. Times are day numbers, and the present is read from
 * the given clock at each call.
 */
#include "practice_history.h"

#include "common/clock.h"
#include "common/date_time.h"
#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/name_list.h"
#include "scoring/player_score.h"
#include "scoring/log_scoring.h"
#include "scoring/score_history.h"

#include <cmath>

namespace {

constexpr qint64 MsecsPerHour = 3600000;
constexpr qint64 MsecsPerDay = 24 * MsecsPerHour;
// A pileup with at most this many attempts can be a candidate in PickInfrequentPileup.
constexpr quint32 InfrequentBound = 1000;

double nowDay(const IClock &clock)
{
    return toDayNumber(clock.now());
}

// Whole milliseconds between two day numbers, as an absolute value.
qint64 msecsBetween(double from, double to)
{
    // For example, two moments 0.5 days apart give 43200000 ms, whichever argument comes first.
    return std::llround(std::fabs(to - from) * static_cast<double>(MsecsPerDay));
}

int byNumberThenName(quint32 a, quint32 b, const TPracticeHistory &x, const TPracticeHistory &y)
{
    // A higher number sorts first (a negative result), and equal numbers fall back to the name
    // order.
    if (a != b)
        return a > b ? -1 : 1;
    return compareNames(x.Event, y.Event);
}

// Age ascending is the last attempt descending: every age is measured from the same present.
int byRecencyThenNameDescending(const TPracticeHistory &a, const TPracticeHistory &b)
{
    if (a.LastAttempt != b.LastAttempt)
        return a.LastAttempt > b.LastAttempt ? -1 : 1;
    // The arguments are swapped so that equal times sort by name in descending order.
    return compareNames(b.Event, a.Event);
}

void computeOne(TPracticeHistory &record, const TLogScores &scores, double now)
{
    quint32 attempts = 0;
    quint64 sum = 0;
    quint32 high = 0;
    quint32 low = TPracticeHistory::LowScoreStart;
    double lastAttempt = 0;
    // Distances are in hours from now. Each dated run at least as close as the best so far
    // replaces the last attempt, so of two equally close runs the later one in the list wins.
    double bestDistance = now * 24.0;
    for (const TLogScore &logScore : scores) {
        const TPlayerScore score(logScore);
        // A zero score is an aborted attempt and counts nowhere, not even in Attempts.
        if (score.GetCallsCopied() <= 0)
            continue;
        const auto calls = static_cast<quint32>(score.GetCallsCopied());
        // A log whose name carries no run time still counts as an attempt; it
        // just cannot be the latest one.
        if (const std::optional<double> runTime = StampToDateTime(score.GetTimeStamp())) {
            const double distance = std::fabs(*runTime - now) * 24.0;
            if (distance <= bestDistance) {
                bestDistance = distance;
                lastAttempt = *runTime;
            }
        }
        ++attempts;
        sum += calls;
        high = std::max(high, calls);
        // Low starts at LowScoreStart, so a pileup whose every attempt copied more than 200 calls
        // keeps a low score of 200.
        low = std::min(low, calls);
    }
    record.Attempts = attempts;
    // With no counted attempt, every figure is zeroed, LastAttempt included, rather than left over
    // from an earlier fill.
    if (attempts == 0) {
        record.HighScore = record.LowScore = record.AverageScore = 0;
        record.LastAttempt = 0;
        return;
    }
    record.HighScore = high;
    record.LowScore = low;
    // Integer division rounds down: scores of 10 and 11 give an average of 10.
    record.AverageScore = static_cast<quint32>(sum / attempts);
    record.LastAttempt = lastAttempt;
}

} // namespace

void ListPracticePileups(const QString &scoreHistoryFile, TNameList &availablePileups, TPracticeHistoryList &list)
{
    ListAvailablePileups(scoreHistoryFile, availablePileups);
    list.clear();
    for (const QString &name : availablePileups.lines())
        list.add(new TPracticeHistory(name));
}

TStatus ComputePracticeStats(const TPileupStore &store, TPracticeHistoryList &list, const IClock &clock)
{
    const double now = nowDay(clock);
    TStatus computed;
    for (TPracticeHistory *record : list) {
        // The list holds only names the store can use (ListPracticePileups);
        // a record of any other name keeps its empty figures.
        const std::optional<TPileupName> pileup = TPileupName::fromText(record->Event);
        if (!pileup)
            continue;
        TLogScores lines;
        const TStatus scored = ScorePileupLogs(store, *pileup, &lines);
        // The first pileup that cannot be scored ends the pass, and the failure is returned with
        // the warnings gathered so far. Records already done keep their new figures, and later
        // records keep what they held.
        if (!scored)
            return WithWarningsOf(computed, scored);
        // Warnings from a pileup that scored, such as logs whose names are not valid UTF-8, are
        // passed on to the caller.
        computed.addWarnings(scored.warnings());
        computeOne(*record, lines, now);
    }
    return computed;
}

std::optional<double> StampToDateTime(const QString &stamp)
{
    // A stamp has "yyyy-MM-dd" at indexes 0 to 9, a '-' at index 10 and "HHmm" at 11 to 14. Any
    // other shape, or an impossible date or time, gives nothing.
    if (stamp.size() != 15 || stamp.at(10) != u'-')
        return std::nullopt;
    const QDate date = QDate::fromString(stamp.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(stamp.mid(11), QStringLiteral("HHmm"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return toDayNumber(QDateTime(date, time, Qt::LocalTime));
}

QString TimeSinceText(const TPracticeHistory &record, const IClock &clock)
{
    // Hours and days are both cut, rounding down, from one whole-millisecond gap. So 30 hours
    // gives "1 Day", 50 hours gives "2 Days", 24 hours gives "24 Hours", and a gap under an hour
    // reaches the last line as "0 Hours".
    const qint64 msecs = msecsBetween(record.LastAttempt, nowDay(clock));
    const qint64 hours = msecs / MsecsPerHour;
    const qint64 days = msecs / MsecsPerDay;
    if (hours > 360000)
        return QStringLiteral("N/A");
    if (hours == 1)
        return QStringLiteral("1 Hour");
    if (hours >= 2 && hours <= 24)
        return QString::number(hours) + QStringLiteral(" Hours");
    if (hours > 24 && days == 1)
        return QStringLiteral("1 Day");
    if (days > 1)
        return QString::number(days) + QStringLiteral(" Days");
    return QString::number(hours) + QStringLiteral(" Hours");
}

QStringList PracticeHistoryColumnTitles()
{
    return {QStringLiteral("Test Event"), QStringLiteral("Attempts"),      QStringLiteral("High Score"),
            QStringLiteral("Low Score"),  QStringLiteral("Average Score"), QStringLiteral("Time Since Last Attempt")};
}

int ComparePracticeHistory(TPracticeColumn column, const TPracticeHistory &a, const TPracticeHistory &b)
{
    switch (column) {
    case TPracticeColumn::Event:
        return compareNames(a.Event, b.Event);
    case TPracticeColumn::Attempts:
        return byNumberThenName(a.Attempts, b.Attempts, a, b);
    case TPracticeColumn::HighScore:
        return byNumberThenName(a.HighScore, b.HighScore, a, b);
    case TPracticeColumn::LowScore:
        return byNumberThenName(a.LowScore, b.LowScore, a, b);
    case TPracticeColumn::AverageScore:
        return byNumberThenName(a.AverageScore, b.AverageScore, a, b);
    case TPracticeColumn::TimeSince:
        return byRecencyThenNameDescending(a, b);
    }
    return 0;
}

void SortPracticeHistory(TPracticeHistoryList &list, TPracticeColumn column)
{
    list.sort([column](const TPracticeHistory &a, const TPracticeHistory &b) {
        return ComparePracticeHistory(column, a, b);
    });
}

QList<QStringList> PracticeHistoryRows(const TPracticeHistoryList &list, const IClock &clock)
{
    QList<QStringList> rows;
    for (const TPracticeHistory *record : list) {
        // The cells follow PracticeHistoryColumnTitles. Only the last one is worked out, from the
        // clock at this call.
        rows.append({record->Event, QString::number(record->Attempts), QString::number(record->HighScore),
                     QString::number(record->LowScore), QString::number(record->AverageScore),
                     TimeSinceText(*record, clock)});
    }
    return rows;
}

int CompareInfrequent(const TPracticeHistory &a, const TPracticeHistory &b)
{
    if (a.Attempts != b.Attempts)
        return a.Attempts > b.Attempts ? -1 : 1;
    // Equal attempts go on to the recency order, so the pick's walk meets the oldest attempt last.
    return byRecencyThenNameDescending(a, b);
}

std::optional<QString> PickInfrequentPileup(const TPracticeHistoryList &list)
{
    std::optional<QString> candidate;
    quint32 bound = InfrequentBound;
    for (const TPracticeHistory *record : list) {
        // Using "<=" lets a later record with equal attempts replace the candidate. Because the
        // list runs from most attempts to fewest and newest to oldest, the last record kept has
        // the fewest attempts and the oldest last attempt: attempts of 5, 3 and 3 keep the second
        // 3.
        if (record->Attempts <= bound) {
            candidate = record->Event;
            bound = record->Attempts;
        }
    }
    return candidate;
}

TResult<QString> ChooseInfrequentPileup(const TPileupStore &store, const QString &scoreHistoryFile,
                                        TNameList &availablePileups, const IClock &clock)
{
    TPracticeHistoryList list;
    ListPracticePileups(scoreHistoryFile, availablePileups, list);
    const TStatus computed = ComputePracticeStats(store, list, clock);
    // A scoring failure becomes the result's problem, and its warnings are kept.
    if (!computed)
        return WithWarningsOf(computed, TResult<QString>(computed.problem()));
    // The pick below depends on this order to land on the least practised pileup.
    list.sort(CompareInfrequent);
    const std::optional<QString> pick = PickInfrequentPileup(list);
    if (!pick)
        return WithWarningsOf(computed, TResult<QString>(TProblem::notice(NoInfrequentPileupText)));
    return WithWarningsOf(computed, TResult<QString>(*pick));
}

bool ConfirmPileupStart(const QString &event, IMessageBoxes &messages)
{
    return messages.askOkCancel(QStringLiteral("Do you want to start ") + event + u'?') == TAnswer::Ok;
}
