#pragma once

#include "common/result.h"
#include "store/pileup_name.h"
#include "scoring/player_score.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TPileupStore;

inline const QString NoScoreboardDataText = QStringLiteral("No data on scoreboard. Show scoreboard first");
inline const QString RevisionsNeedReopenText = QStringLiteral("To see effect of revisions reopen scoreboard");

namespace ScoreboardTexts {
inline const QString ReviewThisRun = QStringLiteral("Review This Run");
inline const QString ReviewThisRunHint =
    QStringLiteral("See the calls you missed and the characters you mistook in the run just ended");
} // namespace ScoreboardTexts

// One row of the scoreboard, as texts: the window only shows them.
struct TScoreboardRow
{
    QString rank;
    QString player;
    QString timeStamp;
    QString calls;
    QString chars;
    QString loggingMethod; // "Computer Log" or "Paper Log"

    // The six cells, in the order of ScoreboardColumnTitles().
    QStringList cells() const { return {rank, player, timeStamp, calls, chars, loggingMethod}; }
    // The log name of the row's run: player + "_" + time stamp.
    QString logName() const { return player + u'_' + timeStamp; }
};

QStringList ScoreboardColumnTitles();

// One row per score, in the order of the list; the rank is the position + 1,
// so tied scores still get consecutive ranks.
QList<TScoreboardRow> ScoreboardRows(const TPlayerScoreList &scores);

// Everything the scoreboard window shows for one pileup.
struct TScoreboard
{
    QString caption;       // "Scores for " + pileup
    QList<TScoreboardRow> rows;
    QString winnerSummary; // empty when the score history has no row for the pileup
    QString logsFolder;
    QString paperLogsFolder;
};

// The board of a named pileup: every log of it on this machine, ranked, with
// the pileup's on-site winner sentence. Fails with the reason when the logs
// cannot be scored.
TStatus BuildPileupScoreboard(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                              TScoreboard *board);

// The row of the run just finished is coloured: its player, "_" and time stamp
// equal `highlightName` exactly, letter case counting.
bool IsHighlightedRow(const TScoreboardRow &row, const QString &highlightName);

// A paper-log row opens the paper-log window on these files.
struct TPaperLogRevision
{
    QString logName;
    QString paperLogPath;
    QString computerLogPath;
};

// The files a double-click on `row` revises; nothing for a computer-log row.
std::optional<TPaperLogRevision> PaperLogRevisionOf(const TScoreboardRow &row, const QString &logsFolder,
                                                    const QString &paperLogsFolder);

// The lines of the scoreboard CSV file: the fixed header, then one line per
// row in board order.
QStringList ScoreboardCsvLines(const QList<TScoreboardRow> &rows);

// Writes the CSV file (CR LF, replacing any file of that name, exactly under
// the name given). A board without rows is refused with NoScoreboardDataText;
// a file that cannot be written fails with the reason. The caller remembers
// the folder of `file` only when it was written.
TStatus WriteScoreboardCsv(const QString &file, const QList<TScoreboardRow> &rows);
