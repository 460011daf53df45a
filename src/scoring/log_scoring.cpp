#include "log_scoring.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/pileup_store.h"
#include "store/run_marks.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

bool TValidCalls::load(const QString &validCallsFile, QString *error)
{
    QString text;
    if (!readText(validCallsFile, &text, error))
        return false;
    m_text = text;
    m_addedLines.clear();
    m_index = TNameIndex::ofLines(text);
    m_sorted.reset();
    return true;
}

void TValidCalls::addLines(const QStringList &lines)
{
    m_addedLines.append(lines);
    for (const QString &line : lines)
        m_index.insert(line);
    m_sorted.reset();
}

const TNameList &TValidCalls::calls() const
{
    // Scoring needs only the index; the sorted list is made for whoever asks.
    if (!m_sorted) {
        m_sorted = TNameList::sortedUnique();
        m_sorted->addLines(splitTextLines(m_text) + m_addedLines);
    }
    return *m_sorted;
}

qint64 TLogTally::chars() const
{
    qint64 total = 0;
    for (const QString &call : copied)
        total += call.size();
    return total;
}

TLogTally TallyLog(const QStringList &logLines, const TValidCalls &validCalls)
{
    TNameList logged = TNameList::sortedUnique();
    logged.addLines(logLines);
    TLogTally tally;
    // Calls are the same call exactly when compareNames finds them equal.
    TNameIndex seen;
    for (const QString &line : logged.lines()) {
        const QStringView call = trimmedControls(line);
        if (call.isEmpty())
            continue;
        const int known = seen.count();
        if (seen.insert(call) < known)
            continue;
        (validCalls.contains(call) ? tally.copied : tally.notValid).append(call.toString());
    }
    return tally;
}

namespace {

TLogScore scoreLogText(const QString &logFile, const QString &text, const TValidCalls &validCalls)
{
    // TallyLog's count without its lists, for the many logs of a board: each
    // valid call counts once however often, in whatever case and with
    // whatever blanks around it the log holds it, and calls equal but for
    // case have the same length, so which spelling counts does not matter.
    std::vector<bool> counted(static_cast<size_t>(validCalls.count()));
    qint64 calls = 0;
    qint64 chars = 0;
    forEachTextLine(text, [&](QStringView line) {
        const QStringView call = trimmedControls(line);
        if (call.isEmpty())
            return;
        const int index = validCalls.indexOf(call);
        if (index < 0 || counted[static_cast<size_t>(index)])
            return;
        counted[static_cast<size_t>(index)] = true;
        ++calls;
        chars += call.size();
    });
    return {LogNameOf(logFile), calls, chars};
}

// What one thread made of its share of a folder's logs.
struct TScoredShare
{
    TLogScores scores;
    bool failed = false;
    QString error;
};

// Scores logs[begin, end) in order. Other stations may clear runs while this
// one scores them: a log gone meanwhile is no longer a run of the board.
void scoreShare(const QStringList &logs, qsizetype begin, qsizetype end, const TValidCalls &validCalls,
                TScoredShare *share)
{
    share->scores.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i) {
        const QString &log = logs.at(i);
        QString text;
        switch (readTextUnlessGone(log, &text, &share->error)) {
        case TReadOutcome::Read:
            share->scores.append(scoreLogText(log, text, validCalls));
            break;
        case TReadOutcome::Gone:
            break;
        case TReadOutcome::Failed:
            share->failed = true;
            return;
        }
    }
}

// A board reads every log of its pileup, most of the time waiting for the
// system to open and read each file; the logs are shared out in consecutive
// runs between a few threads (none for a few logs), and their scores come
// back in the order of the logs, stopped at the first that cannot be read,
// as one thread would give them.
bool scoreLogsInParallel(const QStringList &logs, const TValidCalls &validCalls, TLogScores *scores,
                         QString *error)
{
    constexpr qsizetype LogsPerThread = 500;
    constexpr int MaxThreads = 4;
    const qsizetype wanted = std::min<qsizetype>(
        {(logs.size() + LogsPerThread - 1) / LogsPerThread, QThread::idealThreadCount(), MaxThreads});
    const qsizetype threads = std::max<qsizetype>(wanted, 1);
    std::vector<TScoredShare> shares(static_cast<size_t>(threads));
    {
        std::vector<std::jthread> workers;
        for (qsizetype t = 1; t < threads; ++t) {
            const qsizetype begin = logs.size() * t / threads;
            const qsizetype end = logs.size() * (t + 1) / threads;
            try {
                workers.emplace_back(scoreShare, std::cref(logs), begin, end, std::cref(validCalls),
                                     &shares[size_t(t)]);
            } catch (const std::system_error &) {
                // No thread to be had (a process limit): this one does that share too.
                scoreShare(logs, begin, end, validCalls, &shares[size_t(t)]);
            }
        }
        scoreShare(logs, 0, logs.size() / threads, validCalls, &shares[0]);
    }
    scores->reserve(logs.size());
    for (TScoredShare &share : shares) {
        scores->append(std::move(share.scores));
        if (share.failed) {
            if (error)
                *error = share.error;
            return false;
        }
    }
    return true;
}

} // namespace

bool ScoreLog(const QString &logFile, const TValidCalls &validCalls, TLogScore *score, QString *error)
{
    QString text;
    if (!readText(logFile, &text, error))
        return false;
    *score = scoreLogText(logFile, text, validCalls);
    return true;
}

QString ScoreLog(const QString &logFile, const QString &validCallsFile, QString *error)
{
    TValidCalls validCalls;
    TLogScore score;
    if (!validCalls.load(validCallsFile, error) || !ScoreLog(logFile, validCalls, &score, error))
        return {};
    return score.line();
}

bool ScoreLogsInFolder(const QString &logsFolder, const QString &validCallsFile, const QDateTime &now,
                       TLogScores *scores, QString *error)
{
    scores->clear();
    const QStringList files = listFiles(logsFolder);
    const TNameList inProgress = RunsInProgressAmong(files, now);
    QStringList logs;
    for (const QString &path : files) {
        if (IsLogFileName(path) && !inProgress.contains(LogNameOf(path)))
            logs.append(path);
    }
    if (logs.isEmpty())
        return true;
    TValidCalls validCalls;
    if (!validCalls.load(validCallsFile, error))
        return false;
    return scoreLogsInParallel(logs, validCalls, scores, error);
}

TStatus ScorePileupLogs(const TPileupStore &store, const TPileupName &pileup, TLogScores *scores)
{
    scores->clear();
    const QString logsFolder = store.logsFolder(pileup);
    if (!folderExists(logsFolder))
        return TStatus::done();
    const TResult<QString> validCallsFile = RequireValidCallsFile(store.wavesAndChecksFolder(pileup));
    if (!validCallsFile)
        return WithWarningsOf(validCallsFile, TStatus(validCallsFile.problem()));
    TStatus scored;
    scored.addWarnings(validCallsFile.warnings());
    scored.addWarnings(UnreadableNameProblems(logsFolder, IsLogFileName));
    QString error;
    if (!ScoreLogsInFolder(logsFolder, *validCallsFile, store.now(), scores, &error))
        return WithWarningsOf(scored, TStatus(TProblem::error(error)));
    return scored;
}

void ListPaperLogNames(const TPileupStore &store, const TPileupName &pileup, TNameList *paperLogNames)
{
    paperLogNames->clear();
    QStringList names;
    for (const QString &path : listFiles(store.paperLogsFolder(pileup))) {
        if (IsLogFileName(path))
            names.append(LogNameOf(path));
    }
    paperLogNames->addLines(names);
}

void BuildRankedScores(const TLogScores &logScores, const TNameList &paperLogNames, TPlayerScoreList &scores)
{
    scores.clear();
    // Every run is looked up: in a hash, not by a search through the list.
    const TNameIndex paperLogs(paperLogNames.lines());
    for (const TLogScore &logScore : logScores) {
        auto *score = new TPlayerScore(logScore);
        score->SetIsComputerLog(!score->IsListedIn(paperLogs));
        scores.add(score);
    }
    scores.sort(CompareScores);
}
