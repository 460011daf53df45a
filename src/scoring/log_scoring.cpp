#include "log_scoring.h"

#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "library/pileup_store.h"

#include <vector>

bool TValidCalls::load(const QString &validCallsFile, QString *error)
{
    QString text;
    if (!readText(validCallsFile, &text, error))
        return false;
    m_calls = TNameIndex::ofLines(text);
    return true;
}

bool ScoreLog(const QString &logFile, const TValidCalls &validCalls, QString *scoreLine, QString *error)
{
    QString text;
    if (!readText(logFile, &text, error))
        return false;
    // A valid call counts once however often, in whatever case and with
    // whatever blanks around it the log holds it; calls equal but for case
    // have the same length, so which spelling counts does not matter.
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
    *scoreLine = LogNameOf(logFile) + u',' + QString::number(calls) + u',' + QString::number(chars);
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
        if (pathHasMark(path, QLatin1String(".LOG")))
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

bool ScorePileupLogs(const TPileupStore &store, const QString &pileup, QStringList *scoreLines,
                     IMessageBoxes *messages, QString *error)
{
    scoreLines->clear();
    const QString logsFolder = store.logsFolder(pileup);
    if (!folderExists(logsFolder))
        return true;
    const QString validCallsFile = FindValidCallsFile(store.wavesAndChecksFolder(pileup), messages);
    if (validCallsFile.isEmpty()) {
        if (error)
            *error = ValidCallsMissingText;
        return false;
    }
    return ScoreLogsInFolder(logsFolder, validCallsFile, scoreLines, error);
}

bool ScorePileupLogsOrReport(const TPileupStore &store, const QString &pileup, QStringList *scoreLines,
                             IMessageBoxes &messages)
{
    QString error;
    if (ScorePileupLogs(store, pileup, scoreLines, &messages, &error))
        return true;
    // The valid-calls chooser has shown its own message already.
    if (error != ValidCallsMissingText && !error.isEmpty())
        messages.showError(error);
    return false;
}

void ListPaperLogNames(const TPileupStore &store, const QString &pileup, TNameList *paperLogNames)
{
    paperLogNames->clear();
    for (const QString &path : listFiles(store.paperLogsFolder(pileup))) {
        if (pathHasMark(path, QLatin1String(".LOG")))
            paperLogNames->add(LogNameOf(path));
    }
}

void BuildRankedScores(const QStringList &scoreLines, const TNameList &paperLogNames, TPlayerScoreList &scores)
{
    scores.clear();
    // Every run is looked up: in a hash, not by a search through the list.
    const TNameIndex paperLogs(paperLogNames.lines());
    for (const QString &line : scoreLines) {
        auto *score = new TPlayerScore(line);
        score->SetIsComputerLog(!score->IsListedIn(paperLogs));
        scores.add(score);
    }
    scores.sort(CompareScores);
}
