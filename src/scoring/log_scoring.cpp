#include "log_scoring.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/pileup_store.h"

#include <QSet>

bool TValidCalls::load(const QString &validCallsFile, QString *error)
{
    return m_calls.loadFromFile(validCallsFile, error);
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
    QSet<QString> seen;
    for (const QString &line : logged.lines()) {
        const QString call = trimControls(line);
        if (call.isEmpty())
            continue;
        const QString key = call.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        (validCalls.contains(call) ? tally.copied : tally.notValid).append(call);
    }
    return tally;
}

bool ScoreLog(const QString &logFile, const TValidCalls &validCalls, QString *scoreLine, QString *error)
{
    TTextFile file;
    if (!readTextFile(logFile, &file, error))
        return false;
    const TLogTally tally = TallyLog(file.lines, validCalls);
    *scoreLine = LogNameOf(logFile) + u',' + QString::number(tally.copied.size()) + u',' + QString::number(tally.chars());
    return true;
}

QString ScoreLog(const QString &logFile, const QString &validCallsFile, QString *error)
{
    TValidCalls validCalls;
    QString line;
    if (!validCalls.load(validCallsFile, error) || !ScoreLog(logFile, validCalls, &line, error))
        return {};
    return line;
}

bool ScoreLogsInFolder(const QString &logsFolder, const QString &validCallsFile, QStringList *scoreLines,
                       QString *error)
{
    scoreLines->clear();
    QStringList logs;
    for (const QString &path : listFiles(logsFolder)) {
        if (path.toUpper().contains(QStringLiteral(".LOG")))
            logs.append(path);
    }
    if (logs.isEmpty())
        return true;
    TValidCalls validCalls;
    if (!validCalls.load(validCallsFile, error))
        return false;
    for (const QString &log : std::as_const(logs)) {
        QString line;
        if (!ScoreLog(log, validCalls, &line, error))
            return false;
        scoreLines->append(line);
    }
    return true;
}

TStatus ScorePileupLogs(const TPileupStore &store, const TPileupName &pileup, QStringList *scoreLines)
{
    scoreLines->clear();
    const QString logsFolder = store.logsFolder(pileup);
    if (!folderExists(logsFolder))
        return TStatus::done();
    const QString validCallsFile = FindValidCallsFile(store.wavesAndChecksFolder(pileup));
    if (validCallsFile.isEmpty())
        return TProblem::error(ValidCallsMissingText);
    QString error;
    if (!ScoreLogsInFolder(logsFolder, validCallsFile, scoreLines, &error))
        return TProblem::error(error);
    return TStatus::done();
}

void ListPaperLogNames(const TPileupStore &store, const TPileupName &pileup, TNameList *paperLogNames)
{
    paperLogNames->clear();
    for (const QString &path : listFiles(store.paperLogsFolder(pileup))) {
        if (path.toUpper().contains(QStringLiteral(".LOG")))
            paperLogNames->add(LogNameOf(path));
    }
}

void BuildRankedScores(const QStringList &scoreLines, const TNameList &paperLogNames, TPlayerScoreList &scores)
{
    scores.clear();
    for (const QString &line : scoreLines) {
        auto *score = new TPlayerScore(line);
        score->SetIsComputerLog(!score->IsListedIn(paperLogNames));
        scores.add(score);
    }
    scores.sort(CompareScores);
}
