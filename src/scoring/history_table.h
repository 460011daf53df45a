#pragma once

#include "common/result.h"
#include "scoring/score_history.h"

#include <QList>
#include <QString>
#include <QStringList>

class IMessageBoxes;

inline const QString MissingScoreHistoryText = QStringLiteral("Can not find the ScoreHistory file - contact support");

// The columns of the score-history table; a column's index is its sort order.
enum class THistoryColumn { Event, Winner, TopScore, AverageScore, TopMinusAverage, TestData, TimedScores };
inline constexpr int HistoryColumnCount = 7;

QStringList HistoryColumnTitles();

// The order of a column: Event ascending; Winner ascending, then top score
// highest first; the three numbers highest first, then the top (or, for the
// top score itself, the average) highest first; the two flags "NO" before
// "YES", then top score highest first. Texts ignore letter case.
int CompareHistory(THistoryColumn column, const THistory &a, const THistory &b);
void SortHistory(THistoryList &history, THistoryColumn column);

// The texts of the seven cells of one row.
QStringList HistoryRowCells(const THistory &row);
QList<QStringList> HistoryRows(const THistoryList &history);

// Reads the working copy for the window (list cleared first). A missing file
// fails with MissingScoreHistoryText, a file that cannot be read with the
// reason; either way the window does not open.
TStatus LoadHistoryTable(const QString &scoreHistoryFile, THistoryList &history);

inline const QString HistoryNameNotUsableText =
    QStringLiteral(" cannot be run: its name cannot be a folder name - Please select another");

// F1 on a row: a pileup whose name the store cannot use (`TPileupName`), or
// without test data, is refused with a notice for the window to show;
// otherwise the user is asked (through `questions`) whether to start it.
// True when it is to be started.
TResult<bool> ConfirmHistoryStart(const THistory &row, IMessageBoxes &questions);

// The lookup page of the first row whose winner is `winner` (letter case
// ignored); empty when there is none or that row has no winner ("N/A").
QString WinnerLookupAddress(const THistoryList &history, const QString &winner);
