/*
 * Builds the store's paths from a checked pileup name and answers what a pileup has by looking at
 * the disk on each call. The free functions pick files in a folder by marks found in the
 * upper-cased path, the newest modification time winning, and turn log file names into log names.
 * RunInProgress() and RunInProgressProblem() read the run marks in the data-side Logs folder
 * against now(), which comes from the injected clock when there is one.
 */
#include "pileup_store.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/clock.h"
#include "store/run_marks.h"

QString ChooseNewestFile(const QString &folder, const QStringList &marks)
{
    QString chosen;
    QDateTime chosenTime;
    for (const QString &path : listFiles(folder)) {
        // The marks are upper case, so the match ignores letter case; a mark anywhere in the path
        // counts, a folder name included.
        const QString upper = path.toUpper();
        const bool marked = std::any_of(marks.cbegin(), marks.cend(),
                                        [&upper](const QString &mark) { return upper.contains(mark); });
        if (!marked)
            continue;
        const QDateTime time = modificationTime(path);
        // The first marked file is always taken, and ">=" lets a later file with an equal time
        // replace it. For example, a.wav and b.mp3 both modified at 10:00 and listed in that order
        // give b.mp3.
        if (chosen.isEmpty() || time >= chosenTime) {
            chosen = path;
            chosenTime = time;
        }
    }
    return chosen;
}

QString FindAudioFile(const QString &folder)
{
    return ChooseNewestFile(folder, {QStringLiteral(".WAV"), QStringLiteral(".MP3")});
}

QString FindValidCallsFile(const QString &folder)
{
    return ChooseNewestFile(folder, {QStringLiteral(".TXT")});
}

TResult<QString> RequireValidCallsFile(const QString &folder)
{
    // Unreadable names are gathered whether or not a file is found, so a missing-file error can
    // arrive together with warnings naming the unreadable ".TXT" files.
    const QList<TProblem> unreadable = UnreadableNameProblems(
        folder, [](const QString &name) { return name.toUpper().contains(QStringLiteral(".TXT")); });
    const QString file = FindValidCallsFile(folder);
    TResult<QString> result = file.isEmpty() ? TResult<QString>(TProblem::error(ValidCallsMissingText)) : file;
    result.addWarnings(unreadable);
    return result;
}

QList<TProblem> UnreadableNameProblems(const QString &folder, const std::function<bool(const QString &)> &isOfKind)
{
    QList<TProblem> problems;
    for (const QString &name : unreadableFileNames(folder)) {
        // Each unreadable name that isOfKind accepts becomes an error problem; the caller decides
        // whether to pass it on as an error or as a warning.
        if (isOfKind(name))
            problems.append(TProblem::error(unreadableNameText(folder, name)));
    }
    return problems;
}

QString LogNameOf(const QString &path)
{
    // Letter by letter, so the name keeps its length and still leads back to
    // its file: a full upper-casing would turn "ß" into "SS".
    QString name = withoutExtension(fileNameOf(path));
    for (QChar &c : name)
        c = c.toUpper();
    return name;
}

void RefreshLogNames(const QString &folder, TNameList &names)
{
    // Cleared first, so names from an earlier folder do not remain.
    names.clear();
    QStringList found;
    for (const QString &path : listFiles(folder)) {
        if (IsLogFileName(path))
            found.append(LogNameOf(path));
    }
    names.addLines(found);
}

TPileupStore::TPileupStore(const QString &programFolder, const QString &dataFolder, const IClock *clock)
    : m_programFolder(programFolder), m_dataFolder(dataFolder), m_clock(clock)
{
}

QDateTime TPileupStore::now() const
{
    // Without an injected clock, the system's local time is used.
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

bool TPileupStore::RunInProgress(const TPileupName &name, const QString &runName) const
{
    return IsRunInProgress(logsFolder(name), runName, now());
}

QString TPileupStore::RunInProgressProblem(const TPileupName &name, const QString &runName) const
{
    if (!RunInProgress(name, runName))
        return {};
    // The run name is shown upper-cased, as LogNameOf() writes log names.
    return RunInProgressText(runName.toUpper(), RunStation(logsFolder(name), runName));
}

QString TPileupStore::programPileupFolder(const TPileupName &name) const
{
    return childPath(m_programFolder, name.text());
}

QString TPileupStore::wavesAndChecksFolder(const TPileupName &name) const
{
    return childPath(programPileupFolder(name), StoreNames::WavesAndChecks);
}

QString TPileupStore::onSiteLogsFolder(const TPileupName &name) const
{
    return childPath(programPileupFolder(name), StoreNames::Logs);
}

QString TPileupStore::onSiteTimedScoresFolder(const TPileupName &name) const
{
    return childPath(programPileupFolder(name), StoreNames::TimedScores);
}

QString TPileupStore::dataPileupFolder(const TPileupName &name) const
{
    return childPath(m_dataFolder, name.text());
}

QString TPileupStore::logsFolder(const TPileupName &name) const
{
    return childPath(dataPileupFolder(name), StoreNames::Logs);
}

QString TPileupStore::paperLogsFolder(const TPileupName &name) const
{
    return childPath(dataPileupFolder(name), StoreNames::PaperLogs);
}

QString TPileupStore::timedScoresFolder(const TPileupName &name) const
{
    return childPath(dataPileupFolder(name), StoreNames::TimedScores);
}

QString TPileupStore::reportsFolder(const TPileupName &name) const
{
    return childPath(dataPileupFolder(name), StoreNames::Reports);
}

bool TPileupStore::CreateDataFolders(const TPileupName &name, QString *error) const
{
    const QString folder = dataPileupFolder(name);
    // Only the top folder's existence is tested; a missing sub-folder of an existing data folder
    // is not added.
    if (folderExists(folder))
        return true;
    if (!createFolder(folder, error))
        return false;
    for (const QString &sub : {StoreNames::Logs, StoreNames::PaperLogs, StoreNames::TimedScores, StoreNames::Reports}) {
        // Stops at the first failure, leaving the folders already made in place.
        if (!createFolder(joinPath(folder, sub), error))
            return false;
    }
    return true;
}

bool TPileupStore::PileupHasLogs(const TPileupName &name) const
{
    return anyFile(logsFolder(name));
}

bool TPileupStore::PileupHasReports(const TPileupName &name) const
{
    return anyFile(reportsFolder(name), IsReportFileName);
}

bool TPileupStore::PileupHasTestData(const TPileupName &name) const
{
    const QString folder = wavesAndChecksFolder(name);
    const QString validCalls = FindValidCallsFile(folder);
    const QString audio = FindAudioFile(folder);
    // The emptiness tests come first because either search returns empty text when it finds
    // nothing.
    return !validCalls.isEmpty() && !audio.isEmpty() && fileExists(validCalls) && fileExists(audio);
}

bool TPileupStore::PileupHasOnSiteTimedScores(const TPileupName &name) const
{
    return listFiles(onSiteTimedScoresFolder(name)).size() >= 7;
}
