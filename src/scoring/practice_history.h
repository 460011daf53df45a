#pragma once

#include "common/result.h"
#include "common/typed_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class IClock;
class IMessageBoxes;
class TNameList;
class TPileupStore;

// How often one pileup was practised on this machine and how well. A score of
// zero is an aborted attempt and counts nowhere.
struct TPracticeHistory
{
    explicit TPracticeHistory(const QString &event) : Event(event) {}

    QString Event;
    quint32 Attempts = 0;
    quint32 HighScore = 0;
    quint32 LowScore = 0;     // never above LowScoreStart
    quint32 AverageScore = 0; // rounded down
    double LastAttempt = 0;   // day number of the attempt closest to now; 0 when never attempted

    static constexpr quint32 LowScoreStart = 200;
};

using TPracticeHistoryList = TTypedList<TPracticeHistory>;

// Rebuilds `availablePileups` from the score history (the pileups with test
// data) and fills `list` (cleared first) with one empty record per pileup, in
// the order of that sorted list.
void ListPracticePileups(const QString &scoreHistoryFile, TNameList &availablePileups, TPracticeHistoryList &list);

// Fills every record from its pileup's logs, the last attempt being the one
// closest to the clock's present. Fails with the reason when a pileup's logs
// cannot be scored.
TStatus ComputePracticeStats(const TPileupStore &store, TPracticeHistoryList &list, const IClock &clock);

// The run time of a "yyyy-mm-dd-hhnn" stamp as a day number (seconds 0);
// nothing when the stamp is not such a moment.
std::optional<double> StampToDateTime(const QString &stamp);

// The "Time Since Last Attempt" cell: "N/A", "1 Hour", "n Hours", "1 Day" or "n Days".
QString TimeSinceText(const TPracticeHistory &record, const IClock &clock);

// The columns of the practice-history table; a column's index is its sort order.
enum class TPracticeColumn { Event, Attempts, HighScore, LowScore, AverageScore, TimeSince };
inline constexpr int PracticeColumnCount = 6;

QStringList PracticeHistoryColumnTitles();

// The order of a column: the event column by name; the four number columns by
// their number, highest first, then by name; the last column most recent
// attempt first, then by name descending.
int ComparePracticeHistory(TPracticeColumn column, const TPracticeHistory &a, const TPracticeHistory &b);
void SortPracticeHistory(TPracticeHistoryList &list, TPracticeColumn column);

// The texts of the six cells of every record, in list order.
QList<QStringList> PracticeHistoryRows(const TPracticeHistoryList &list, const IClock &clock);

// The order of the least-practised pick: most attempts first; equal attempts,
// most recent first; equal times, name descending.
int CompareInfrequent(const TPracticeHistory &a, const TPracticeHistory &b);

// Walks the list (sorted by CompareInfrequent) and gives the least practised
// pileup: the one with the fewest attempts, the oldest last attempt, and then
// the first by name. A pileup attempted more than 1000 times never qualifies;
// nothing when no pileup does.
std::optional<QString> PickInfrequentPileup(const TPracticeHistoryList &list);

inline const QString NoInfrequentPileupText = QStringLiteral("There is no pileup available to start");

// The choice of "Start an Infrequently Used Pileup": figures of every
// available pileup (which rebuilds `availablePileups`), sorted, picked. When
// no pileup qualifies the problem is the notice above; when the logs cannot
// be scored, the reason. Either way nothing is to be loaded.
TResult<QString> ChooseInfrequentPileup(const TPileupStore &store, const QString &scoreHistoryFile,
                                        TNameList &availablePileups, const IClock &clock);

// F1 on a row of a history window: asks whether to start the pileup; true on OK.
bool ConfirmPileupStart(const QString &event, IMessageBoxes &messages);
