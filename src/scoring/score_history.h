#pragma once

#include "common/file_lock.h"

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

// What a score-history row says, as it is written: the one place that lays
// out the fields THistory reads back.
struct TScoreHistoryRow
{
    QString event;
    QString winner = THistory::NoWinner;
    quint32 topScore = 0;
    quint32 averageScore = 0;
    bool hasTestData = false;
    bool hasTimedScores = false;
    QString introSkipText; // written as it stands (two characters from the dialogs)

    // "Event,Winner,Top,Average,Top minus average,YES/NO,YES/NO,Intro"; top
    // minus average is worked out here and is never below 0.
    QString line() const;
};

// The score-history files (the working copy, its backup and the installed
// copy): the one type that reads them, adds a row and merges them.
class TScoreHistoryFile
{
public:
    // Fills the list (cleared first) with one row per line of the file, in
    // file order. A missing file leaves it empty and is not an error; a file
    // that exists but cannot be read gives false and an error text.
    static bool Load(const QString &scoreHistoryFile, THistoryList &history, QString *error = nullptr);

    // Appends the row to the working score history as it stands and writes
    // the result to the backup and then to the working file, each replaced
    // whole (the backup first, so that the row survives the next start-up
    // even if the program dies in between). A missing working file counts as
    // empty; one that cannot be read is left alone, and nothing is written,
    // rather than being replaced by the one row.
    static bool Append(const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile, const QString &row,
                       QString *error = nullptr);

    // The rows the start-up merge writes: every row of the backup, then each
    // installed row whose pileup (its whole first field, letter case ignored)
    // has no row yet, sorted without regard to case with duplicate lines
    // dropped. The result keeps the backup's encoding.
    static TNameList Merge(const TNameList &backup, const QStringList &installed);

    // Brings the working score history up to date at start-up. The working
    // copy becomes the installed copy; when a backup exists, its rows are
    // merged back in (a backup row wins over an installed row of the same
    // pileup) and the merged rows are written to both the working copy and
    // the backup. Without a backup, the installed copy becomes the backup. A
    // missing installed copy counts as an empty one. `lockWait` is how long
    // it waits for another station that is changing the file.
    static bool Sync(const QString &installedFile, const QString &scoreHistoryFile,
                     const QString &scoreHistoryBackupFile, QString *error = nullptr,
                     std::chrono::milliseconds lockWait = TFileLock::DefaultWait);
};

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
