#include "ranked_runs.h"

#include "common/file_system.h"
#include "store/pileup_store.h"
#include "scoring/log_scoring.h"
#include "scoring/score_history.h"

TStatus RankPileupScores(const TPileupStore &store, const TPileupName &pileup, TPlayerScoreList &scores)
{
    scores.clear();
    QStringList lines;
    if (const TStatus scored = ScorePileupLogs(store, pileup, &lines); !scored)
        return scored;
    TNameList paperLogNames;
    ListPaperLogNames(store, pileup, &paperLogNames);
    BuildRankedScores(lines, paperLogNames, scores);
    return TStatus::done();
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
        runs.append({score->GetPlayer(), score->GetTimeStamp(), score->GetIsComputerLog(),
                     score->GetCallsCopied(), topOnSiteScore, averageOnSiteScore});
    }
    return runs;
}

TStatus LoadRankedRuns(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                       QList<TRankedRun> *runs)
{
    runs->clear();
    const TOnSiteScores onSite = FindOnSiteScores(scoreHistoryFile, pileup.text());
    TPlayerScoreList scores;
    if (const TStatus ranked = RankPileupScores(store, pileup, scores); !ranked)
        return ranked;
    *runs = BuildRankedRuns(scores, onSite.top, onSite.average);
    return TStatus::done();
}

int FindRankedRun(const QList<TRankedRun> &runs, const QString &runName)
{
    for (int i = 0; i < runs.size(); ++i) {
        if (sameName(runs.at(i).runName(), runName))
            return i;
    }
    return -1;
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
        if (marks.value(i))
            ticked.append(runs.at(i));
    }
    return ticked;
}
