#pragma once

#include "common/name_list.h"
#include "common/typed_list.h"

#include <QString>

// One row of the score history: one on-site competition (one pileup).
// The file has no header; fields are separated by "," without quoting:
//   Event, Winner, Top score, Average score, Top minus average,
//   Test data (YES/NO), Timed scores (YES/NO), Intro seconds
// Runs of commas count as one separator, so empty fields vanish; only the
// first seven fields make the row. A line with fewer gives an empty row.
struct THistory
{
    // The winner of a pileup that had no on-site competition (exactly so: a
    // lower-case "n/a" is taken for a call sign).
    static inline const QString NoWinner = QStringLiteral("N/A");


    explicit THistory(const QString &line);

    QString Event;
    QString Winner;
    QString LookupAddress; // the winner's page of the call-sign lookup; empty without a winner
    quint32 TopScore = 0;
    quint32 AverageScore = 0;
    quint32 TopMinusAverage = 0;
    bool HasTestData = false;
    bool HasTimedScores = false;

    QString WinnerSentence() const;
    bool HasEvent(const QString &name) const;
    bool HasWinner(const QString &call) const;
};

using THistoryList = TTypedList<THistory>;

// Address of the online call-sign lookup page; the call sign is appended.
QString callLookupAddress();

// Fills the list (cleared first) with one row per line of the file, in file
// order. A missing file leaves it empty and is not an error; a file that
// exists but cannot be read gives false and an error text.
bool LoadScoreHistory(const QString &scoreHistoryFile, THistoryList &history, QString *error = nullptr);

// Rebuilds `availablePileups` (sorted, duplicates ignored) from the Event of
// every row that has test data and a name the store can use (`TPileupName`).
void ListAvailablePileups(const QString &scoreHistoryFile, TNameList &availablePileups);

// The "Timed Scores" flag of the first row whose Event is the pileup (letter
// case ignored); false without a file or a row.
bool ActivePileupHasTimedScores(const QString &scoreHistoryFile, const QString &activePileup);

// The winner sentence of the first row of the pileup, or empty text when there
// is no file or no row.
QString FindWinnerSummary(const QString &scoreHistoryFile, const QString &pileup);

// Top and average on-site scores of the last row whose Event is the pileup.
struct TOnSiteScores
{
    bool found = false;
    quint32 top = 0;
    quint32 average = 0;
};
TOnSiteScores FindOnSiteScores(const QString &scoreHistoryFile, const QString &pileup);
