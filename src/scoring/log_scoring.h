#pragma once

#include "common/name_index.h"
#include "common/result.h"
#include "store/pileup_name.h"
#include "scoring/player_score.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class TPileupStore;

// The valid calls of a pileup, read once for a whole scoring pass. Lines are
// kept as they stand: a line with blanks around the call never matches. Calls
// equal but for letter case are one call.
class TValidCalls
{
public:
    bool load(const QString &validCallsFile, QString *error = nullptr);
    // The lines of a valid-calls file already read.
    void addLines(const QStringList &lines);
    // The call's number (0 up to count() - 1), letter case ignored; -1 when
    // it is not a valid call.
    int indexOf(QStringView call) const { return m_index.indexOf(call); }
    bool contains(QStringView call) const { return m_index.contains(call); }
    int count() const { return m_index.count(); }
    // The calls sorted, each once (the first of calls equal but for case).
    const TNameList &calls() const;

private:
    QString m_text; // the file's text
    QStringList m_addedLines;
    // Every logged call of every log is looked up here: a hash, not a search.
    TNameIndex m_index;
    mutable std::optional<TNameList> m_sorted;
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

// The score of one log: its log name (upper-cased file name without
// extension), the number of distinct logged calls found among the valid
// calls and the characters in them. Calls are trimmed and compared without
// regard to case; a call written twice, in other case or with other blanks
// around it, counts once, and a blank line is no call.
bool ScoreLog(const QString &logFile, const TValidCalls &validCalls, TLogScore *score, QString *error = nullptr);
// Its score line ("LOGNAME,calls,chars"), reading the valid-calls file for
// this one log.
QString ScoreLog(const QString &logFile, const QString &validCallsFile, QString *error = nullptr);

// One score per log of the folder (every file whose name ends in ".log",
// IsLogFileName), in listing order. A missing folder gives no scores. Other
// stations may share the folder: a run still going on at `now` (run_marks.h)
// has no score yet and is left out, and a log that goes (cleared by another
// station) between the listing and its reading is passed over.
bool ScoreLogsInFolder(const QString &logsFolder, const QString &validCallsFile, const QDateTime &now,
                       TLogScores *scores, QString *error = nullptr);

// Scores every log of a named pileup on this machine against the pileup's
// newest valid-calls file. Fails with ValidCallsMissingText when the pileup
// has no valid-calls file, or with the reason a file cannot be read. A log
// (or valid-calls file) whose name is not valid UTF-8 cannot be read; it is
// left out and named in a warning.
TStatus ScorePileupLogs(const TPileupStore &store, const TPileupName &pileup, TLogScores *scores);

// Log names of the pileup's paper logs, in listing order.
void ListPaperLogNames(const TPileupStore &store, const TPileupName &pileup, TNameList *paperLogNames);

// Fills `scores` (cleared first) with one record per log score, marks the
// paper logs and sorts them into ranking order. A rank is position + 1.
void BuildRankedScores(const TLogScores &logScores, const TNameList &paperLogNames, TPlayerScoreList &scores);
