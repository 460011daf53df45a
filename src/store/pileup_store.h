#pragma once

#include "common/name_list.h"
#include "store/pileup_name.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "common/result.h"

#include <functional>

class IClock;

// Folder names of the store. Both sides are keyed by the pileup's name:
//   programFolder/<name>/WavesAndChecks, Logs, TimedScores      (on-site side)
//   dataFolder<name>/Logs, PaperLogs, TimedScores, Reports       (this machine)
namespace StoreNames {
inline const QString WavesAndChecks = QStringLiteral("WavesAndChecks");
inline const QString Logs = QStringLiteral("Logs");
inline const QString PaperLogs = QStringLiteral("PaperLogs");
inline const QString TimedScores = QStringLiteral("TimedScores");
inline const QString Reports = QStringLiteral("Reports");
} // namespace StoreNames

inline const QString ValidCallsMissingText = QStringLiteral("Valid calls file is missing -- cannot run this pileup");

// The newest file of the folder whose upper-cased full path contains one of
// the marks; of files with the same time the one listed later wins. Empty when
// none qualifies.
QString ChooseNewestFile(const QString &folder, const QStringList &marks);

// The pileup's audio file (".WAV" or ".MP3" anywhere in the path); empty if none.
QString FindAudioFile(const QString &folder);

// The pileup's valid-calls file (".TXT" anywhere in the path); empty if none.
QString FindValidCallsFile(const QString &folder);

// The same for whoever needs the file: without one the problem is
// ValidCallsMissingText. Files that would qualify but whose names are not
// valid UTF-8 are warnings, so that they are not left out without a word.
TResult<QString> RequireValidCallsFile(const QString &folder);

// One error each for the files of the folder that would be of the kind but
// whose names are not valid UTF-8 (unreadableFileNames): they are left out,
// and the player is told which.
QList<TProblem> UnreadableNameProblems(const QString &folder, const std::function<bool(const QString &)> &isOfKind);

// Upper-cased file name without its extension: the log name of a log file.
QString LogNameOf(const QString &path);

// Fills `names` (cleared first) with the log names of the log files of the
// folder (IsLogFileName). Used for the computer and paper logs.
void RefreshLogNames(const QString &folder, TNameList &names);
inline void RefreshComputerLogNames(const QString &logsFolder, TNameList &computerLogNames)
{
    RefreshLogNames(logsFolder, computerLogNames);
}
inline void RefreshPaperLogNames(const QString &paperLogsFolder, TNameList &paperLogNames)
{
    RefreshLogNames(paperLogsFolder, paperLogNames);
}

// The store of pileups: paths by name and the queries of what a pileup has.
// Every query looks at the disk when called and keeps nothing. Paths are
// built only from checked names, so none leads outside the two folders.
class TPileupStore
{
public:
    // `clock` tells the present moment to the queries that depend on it (which
    // runs are still going on at some station); without one, the system's.
    TPileupStore(const QString &programFolder, const QString &dataFolder, const IClock *clock = nullptr);

    const QString &programFolder() const { return m_programFolder; }
    const QString &dataFolder() const { return m_dataFolder; }
    QDateTime now() const;

    // Program side.
    QString programPileupFolder(const TPileupName &name) const;
    QString wavesAndChecksFolder(const TPileupName &name) const;
    QString onSiteLogsFolder(const TPileupName &name) const;
    QString onSiteTimedScoresFolder(const TPileupName &name) const;

    // Data side.
    QString dataPileupFolder(const TPileupName &name) const;
    QString logsFolder(const TPileupName &name) const;
    QString paperLogsFolder(const TPileupName &name) const;
    QString timedScoresFolder(const TPileupName &name) const;
    QString reportsFolder(const TPileupName &name) const;

    // Creates the pileup's data folder with its four sub-folders when the data
    // folder does not exist yet; an existing one is left as it is.
    bool CreateDataFolders(const TPileupName &name, QString *error = nullptr) const;

    bool PileupHasLogs(const TPileupName &name) const;
    bool PileupHasReports(const TPileupName &name) const;
    bool PileupHasTestData(const TPileupName &name) const;
    bool PileupHasOnSiteTimedScores(const TPileupName &name) const;

    // Whether the run of the pileup is going on now at some station (its mark,
    // run_marks.h).
    bool RunInProgress(const TPileupName &name, const QString &runName) const;
    // RunInProgressText for a run going on now, else empty text.
    QString RunInProgressProblem(const TPileupName &name, const QString &runName) const;

private:
    QString m_programFolder;
    QString m_dataFolder;
    const IClock *m_clock = nullptr;
};
