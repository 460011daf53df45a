/*
 * Turns a pileup's scored logs into ranked rows for the check-box tables, along with helpers those
 * tables use. RankPileupScores scores and orders the logs, and BuildRankedRuns adds the on-site
 * scores from the score history to each row. FindRankedRuns finds rows by run name, CheckMarks
 * turns a check rule into marks, and TickedRuns turns marks into the chosen runs.
 */
#include "ranked_runs.h"

#include "common/file_system.h"
#include "store/pileup_store.h"
#include "scoring/log_scoring.h"
#include "scoring/score_history.h"

TStatus RankPileupScores(const TPileupStore &store, const TPileupName &pileup, TPlayerScoreList &scores)
{
    // The list is cleared before scoring, so a failure leaves it empty.
    scores.clear();
    TLogScores lines;
    const TStatus scored = ScorePileupLogs(store, pileup, &lines);
    if (!scored)
        return scored;
    TNameList paperLogNames;
    ListPaperLogNames(store, pileup, &paperLogNames);
    BuildRankedScores(lines, paperLogNames, scores);
    return scored;
}

QString TRankedRun::logType() const
{
    return isComputerLog ? QStringLiteral("Computer") : QStringLiteral("Paper");
}

QStringList TRankedRun::cells() const
{
    return {player,
            timeStamp,
            logType(),
            QString::number(score),
            QString::number(topOnSiteScore),
            QString::number(averageOnSiteScore)};
}

QStringList RankedRunColumnTitles()
{
    return {QStringLiteral("Player"),          QStringLiteral("Time Stamp"),
            QStringLiteral("Log Type"),        QStringLiteral("Score"),
            QStringLiteral("Top Larkmoor Score"), QStringLiteral("Average Larkmoor Score")};
}

QList<TRankedRun> BuildRankedRuns(const TPlayerScoreList &scores, quint32 topOnSiteScore,
                                  quint32 averageOnSiteScore)
{
    QList<TRankedRun> runs;
    for (const TPlayerScore *score : scores) {
        // Every row gets the same two on-site numbers, and the score column holds calls copied
        // only.
        runs.append({score->GetPlayer(), score->GetTimeStamp(), score->GetIsComputerLog(),
                     score->GetCallsCopied(), topOnSiteScore, averageOnSiteScore});
    }
    return runs;
}

TStatus LoadRankedRuns(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                       QList<TRankedRun> *runs)
{
    runs->clear();
    // When several history rows name the pileup, FindOnSiteScores keeps the figures of the last
    // one.
    const TOnSiteScores onSite = FindOnSiteScores(scoreHistoryFile, pileup.text());
    TPlayerScoreList scores;
    const TStatus ranked = RankPileupScores(store, pileup, scores);
    if (!ranked)
        return ranked;
    *runs = BuildRankedRuns(scores, onSite.top, onSite.average);
    return ranked;
}

int FindRankedRun(const QList<TRankedRun> &runs, const QString &runName)
{
    // This is a one-name search, so its list holds exactly one entry.
    return FindRankedRuns(runs, {runName}).first();
}

QList<int> FindRankedRuns(const QList<TRankedRun> &runs, const QStringList &runNames)
{
    TNameIndex names;
    names.reserve(runs.size());
    QList<int> firstRun; // by name number: the first run of that name
    for (int i = 0; i < runs.size(); ++i) {
        // A number equal to firstRun's size marks a name not seen before, so only the first row of
        // each name is recorded. For example, "A_1", "a_1" and "B_2" give numbers 0, 0 and 1, and
        // firstRun becomes [0, 2].
        if (names.insert(runs.at(i).runName()) == firstRun.size())
            firstRun.append(i);
    }
    QList<int> found;
    found.reserve(runNames.size());
    for (const QString &runName : runNames) {
        const int number = names.indexOf(runName);
        // A name that was never inserted gives -1 from indexOf and is passed on as -1.
        found.append(number < 0 ? -1 : firstRun.at(number));
    }
    return found;
}

QList<bool> CheckMarks(TCheckRule rule, int rowCount)
{
    QList<bool> marks;
    for (int row = 0; row < rowCount; ++row) {
        switch (rule) {
        case TCheckRule::CheckAll:
            marks.append(true);
            break;
        case TCheckRule::UncheckAll:
            marks.append(false);
            break;
        case TCheckRule::CheckOnlyBest:
            // Row 0 is the best ranked because the rows follow the ranking order.
            marks.append(row == 0);
            break;
        case TCheckRule::CheckAllButBest:
            marks.append(row != 0);
            break;
        }
    }
    return marks;
}

QList<TRankedRun> TickedRuns(const QList<TRankedRun> &runs, const QList<bool> &marks)
{
    QList<TRankedRun> ticked;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // value() gives false past the end of marks, so when marks is shorter than runs the
        // remaining runs stay unticked.
        if (marks.value(i))
            ticked.append(runs.at(i));
    }
    return ticked;
}
