#pragma once

#include "common/result.h"
#include "store/pileup_name.h"
#include "scoring/player_score.h"

#include <QString>
#include <QStringList>

class TPileupStore;

// The valid calls of a pileup, read once for a whole scoring pass. Lines are
// kept as they stand: a line with blanks around the call never matches.
class TValidCalls
{
public:
    bool load(const QString &validCallsFile, QString *error = nullptr);
    // The lines of a valid-calls file already read.
    void addLines(const QStringList &lines) { m_calls.addLines(lines); }
    bool contains(const QString &call) const { return m_calls.contains(call); }
    const TNameList &calls() const { return m_calls; }

private:
    TNameList m_calls = TNameList::sortedUnique();
};

// What scoring makes of one log's lines: the calls it counts (trimmed, each
// once whatever its letter case or the blanks around it, in the scorer's
// order) and the other logged calls, those not in the pileup (trimmed, each
// once, in the same order). A blank line is neither. A log's score is the
// number of `copied` and the characters in them, so anything that shows the
// calls of a run agrees with its score.
struct TLogTally
{
    QStringList copied;
    QStringList notValid;

    qint64 chars() const;
};

TLogTally TallyLog(const QStringList &logLines, const TValidCalls &validCalls);

// The score line of one log: its log name (upper-cased file name without
// extension), "," the number of distinct logged calls found among the valid
// calls, "," the characters in them. Calls are trimmed and compared without
// regard to case; a call written twice, in other case or with other blanks
// around it, counts once, and a blank line is no call.
bool ScoreLog(const QString &logFile, const TValidCalls &validCalls, QString *scoreLine, QString *error = nullptr);
// The same, reading the valid-calls file for this one log.
QString ScoreLog(const QString &logFile, const QString &validCallsFile, QString *error = nullptr);

// One score line per log of the folder (every file whose upper-cased path
// contains ".LOG"), in listing order. A missing folder gives no lines.
bool ScoreLogsInFolder(const QString &logsFolder, const QString &validCallsFile, QStringList *scoreLines,
                       QString *error = nullptr);

// Scores every log of a named pileup on this machine against the pileup's
// newest valid-calls file. Fails with ValidCallsMissingText when the pileup
// has no valid-calls file, or with the reason a file cannot be read.
TStatus ScorePileupLogs(const TPileupStore &store, const TPileupName &pileup, QStringList *scoreLines);

// Log names of the pileup's paper logs, in listing order.
void ListPaperLogNames(const TPileupStore &store, const TPileupName &pileup, TNameList *paperLogNames);

// Fills `scores` (cleared first) with one record per score line, marks the
// paper logs and sorts them into ranking order. A rank is position + 1.
void BuildRankedScores(const QStringList &scoreLines, const TNameList &paperLogNames, TPlayerScoreList &scores);
