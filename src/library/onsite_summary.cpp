/*
 * Works out a pileup's on-site results (winner, top score, rounded-up average score) and turns
 * them into a score history row. Timed score records are used when the store has them; otherwise
 * the logs are scored against the pileup's valid calls. Each public getter computes the whole
 * result again.
 */
#include "onsite_summary.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "store/pileup_store.h"
#include "review/timed_score.h"
#include "scoring/log_scoring.h"
#include "scoring/score_history.h"

namespace {

quint32 roundedUpMean(quint64 sum, quint64 count)
{
    // A ceiling division: a sum of 7 over 2 gives (7 + 1) / 2 = 4; no records give 0.
    return count == 0 ? 0 : static_cast<quint32>((sum + count - 1) / count);
}

TOnSiteResults fromTimedScores(const TPileupStore &store, const TPileupName &pileup)
{
    TOnSiteResults results;
    TTimedScoreList records;
    // The records come sorted by CompareByCallsThenChars, so the first one is taken as the winner.
    if (!LoadTimedScores(store.onSiteTimedScoresFolder(pileup), records, CompareByCallsThenChars, &results.error))
        return results;
    if (records.isEmpty())
        return results;
    results.winner = records.at(0)->GetCall();
    // Negative totals count as 0 in both the top score and the sum.
    results.topScore = static_cast<quint32>(std::max(0, records.at(0)->GetTotalCalls()));
    quint64 sum = 0;
    for (const TTimedScore *record : records)
        sum += static_cast<quint64>(std::max(0, record->GetTotalCalls()));
    results.averageScore = roundedUpMean(sum, static_cast<quint64>(records.count()));
    return results;
}

TOnSiteResults fromLogs(const TPileupStore &store, const TPileupName &pileup)
{
    TOnSiteResults results;
    QStringList logs;
    // Only files that IsLogFileName accepts are scored; with none, the results stay empty and
    // carry no warnings.
    for (const QString &path : listFiles(store.onSiteLogsFolder(pileup))) {
        if (IsLogFileName(path))
            logs.append(path);
    }
    if (logs.isEmpty())
        return results;
    // Without valid calls the logs cannot be scored: the row says N/A and 0.
    const TResult<QString> validCallsFile = RequireValidCallsFile(store.wavesAndChecksFolder(pileup));
    // These warnings stay in the result whether loading the calls fails or succeeds.
    results.warnings = validCallsFile.warnings();
    TValidCalls validCalls;
    if (!validCallsFile) {
        results.warnings.append(validCallsFile.problem());
        results.validCallsMissing = true;
        return results;
    }
    if (!validCalls.load(*validCallsFile, &results.error))
        return results;

    TPlayerScoreList scores;
    quint64 sum = 0;
    for (const QString &log : std::as_const(logs)) {
        TLogScore logScore;
        // One log that cannot be scored discards everything gathered, warnings included, and
        // leaves only the error.
        if (!ScoreLog(log, validCalls, &logScore, &results.error)) {
            TOnSiteResults failed;
            failed.error = results.error;
            return failed;
        }
        auto *score = new TPlayerScore(logScore);
        scores.add(score);
        const auto calls = static_cast<quint32>(std::max(0, score->GetCallsCopied()));
        // The top score is the highest count of copied calls, while the winner comes from sorting
        // with CompareScores.
        results.topScore = std::max(results.topScore, calls);
        sum += calls;
    }
    if (scores.isEmpty())
        return results;
    scores.sort(CompareScores);
    results.winner = scores.at(0)->GetPlayer();
    results.averageScore = roundedUpMean(sum, static_cast<quint64>(scores.count()));
    return results;
}

} // namespace

TOnSiteResults ComputeOnSiteResults(const TPileupStore &store, const TPileupName &pileup)
{
    // Timed scores take precedence even when logs exist as well.
    if (store.PileupHasOnSiteTimedScores(pileup))
        return fromTimedScores(store, pileup);
    return fromLogs(store, pileup);
}

QString OnSiteWinner(const TPileupStore &store, const TPileupName &pileup)
{
    return ComputeOnSiteResults(store, pileup).winner;
}

quint32 OnSiteTopScore(const TPileupStore &store, const TPileupName &pileup)
{
    return ComputeOnSiteResults(store, pileup).topScore;
}

quint32 OnSiteAverageScore(const TPileupStore &store, const TPileupName &pileup)
{
    return ComputeOnSiteResults(store, pileup).averageScore;
}

QString BuildOnSiteSummaryRow(const TPileupStore &store, const TPileupName &pileup, const QString &introSkipText)
{
    // Computes the results, then builds the row from them.
    return BuildOnSiteSummaryRow(store, pileup, ComputeOnSiteResults(store, pileup), introSkipText);
}

QString BuildOnSiteSummaryRow(const TPileupStore &store, const TPileupName &pileup, const TOnSiteResults &results,
                              const QString &introSkipText)
{
    return TScoreHistoryRow{.event = pileup.text(),
                            .winner = results.winner,
                            .topScore = results.topScore,
                            .averageScore = results.averageScore,
                            .hasTestData = store.PileupHasTestData(pileup),
                            .hasTimedScores = store.PileupHasOnSiteTimedScores(pileup),
                            .introSkipText = introSkipText}
        .line();
}
