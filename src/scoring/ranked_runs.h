#pragma once

#include "common/result.h"
#include "store/pileup_name.h"
#include "scoring/player_score.h"

#include <QList>
#include <QString>
#include <QStringList>

class TPileupStore;

// Scores every log of a named pileup, marks its paper logs and sorts the
// scores into ranking order (`scores` is cleared first). A pileup without a
// Logs folder has no scores. Fails with the reason when the logs cannot be
// scored (no valid-calls file, a file that cannot be read).
TStatus RankPileupScores(const TPileupStore &store, const TPileupName &pileup, TPlayerScoreList &scores);

// One run of a pileup as the tables with check boxes list it (preparing
// reports, clearing logs): the ranked score with the pileup's on-site scores.
struct TRankedRun
{
    QString player;
    QString timeStamp;
    bool isComputerLog = true;
    qint32 score = 0;
    quint32 topOnSiteScore = 0;
    quint32 averageOnSiteScore = 0;

    // Player + "_" + time stamp: the name every file of the run carries.
    QString runName() const { return player + u'_' + timeStamp; }
    // "Computer" or "Paper".
    QString logType() const;
    // The six cells, in the order of RankedRunColumnTitles().
    QStringList cells() const;
};

QStringList RankedRunColumnTitles();

// One row per score, in the order of the list.
QList<TRankedRun> BuildRankedRuns(const TPlayerScoreList &scores, quint32 topOnSiteScore,
                                  quint32 averageOnSiteScore);

// The ranked runs of a named pileup with the on-site scores of the pileup's
// last score-history row (0 and 0 when it has none).
TStatus LoadRankedRuns(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                       QList<TRankedRun> *runs);

// The first run whose run name equals `runName`, letter case ignored; -1 when none does.
int FindRankedRun(const QList<TRankedRun> &runs, const QString &runName);
// FindRankedRun for each of many names, in time that grows with the runs
// plus the names rather than with their product.
QList<int> FindRankedRuns(const QList<TRankedRun> &runs, const QStringList &runNames);

// What a check rule of the radio groups above those tables does.
enum class TCheckRule {
    CheckAll,
    UncheckAll,
    CheckOnlyBest,   // only the first (best ranked) row
    CheckAllButBest, // every row but the first
};

// The check mark of each of `rowCount` rows under the rule.
QList<bool> CheckMarks(TCheckRule rule, int rowCount);

// A radio item: its text and what it does.
struct TCheckItem
{
    QString text;
    TCheckRule rule;
};

// The runs whose check mark is set, in the order of the list; a run without
// a mark counts as unticked.
QList<TRankedRun> TickedRuns(const QList<TRankedRun> &runs, const QList<bool> &marks);
