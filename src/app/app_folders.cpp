/*
 * Builds every path the program uses from a program folder and a data folder, names the
 * per-station settings file, and finds the shared documents folder the default data folder sits
 * in. SetUpFolders is the start-up sequence: it creates the data folders, removes left-over
 * temporaries (all of them, or only those at the top level when tidying is deferred), clears
 * abandoned score-history locks and finally merges the score history. RemovePileupTemporaries
 * walks each pileup folder on both sides and can run on its own after the window shows.
 */
#include "app_folders.h"

#include "app/score_history_sync.h"
#include "common/file_lock.h"
#include "common/file_system.h"
#include "common/staged_folder.h"
#include "store/pileup_store.h"

#include <QStandardPaths>

TAppFolders TAppFolders::forFolders(const QString &programFolder, const QString &dataFolder)
{
    TAppFolders f;
    f.programFolder = programFolder;
    // Trailing separators of either kind are chopped, but never the last character, so
    // "C:/Quorvex//" becomes "C:/Quorvex" while a lone "/" stays a root.
    while (f.programFolder.size() > 1 && (f.programFolder.endsWith(u'/') || f.programFolder.endsWith(u'\\')))
        f.programFolder.chop(1);
    f.dataFolder = dataFolder;
    // Only one "/" is added, and only when the folder ends in neither separator, so "D:\data"
    // becomes "D:\data/" and "D:\data\" is left as it is.
    if (!f.dataFolder.endsWith(u'/') && !f.dataFolder.endsWith(u'\\'))
        f.dataFolder += u'/';

    f.defaultReportsFolder = childPath(f.dataFolder, QStringLiteral("QuorvexSavedReports"));
    f.defaultScoresFolder = childPath(f.dataFolder, QStringLiteral("QuorvexSavedScores"));
    f.settingsFile = childPath(f.dataFolder, QStringLiteral("PracticeRestart.rst"));
    f.stationSettingsFile = childPath(f.dataFolder, StationSettingsFileName(ThisStationName()));
    f.morseRaceRestartFile = childPath(f.dataFolder, QStringLiteral("MorseRaceRestart.rst"));
    f.computerInstructFile = childPath(f.programFolder, QStringLiteral("PracticeComputerLogInstruct.txt"));
    f.paperInstructFile = childPath(f.programFolder, QStringLiteral("PracticePaperLogInstruct.txt"));
    f.setupNotesFile = childPath(f.programFolder, QStringLiteral("PracticeSetUpAndUse.pdf"));
    f.shippedScoreHistoryFile = childPath(f.programFolder, QStringLiteral("ScoreHistory.csv"));
    f.scoreHistoryFile = childPath(f.dataFolder, QStringLiteral("ScoreHistory.csv"));
    f.scoreHistoryBackupFile = childPath(f.dataFolder, QStringLiteral("ScoreHistoryBackUp.csv"));
    f.updatePageAddress = QStringLiteral("https://www.tavrik.net/quorvex/updates.html");
    f.clubPageAddress = QStringLiteral("https://www.larkmoordranvel.org/pileup.html");
    return f;
}

QString StationSettingsFileName(const QString &station)
{
    QString name;
    for (const QChar c : station)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'.' ? c : QChar(u'_');
    return QStringLiteral("PracticeRestart-") + name + QStringLiteral(".rst");
}

QString sharedDocumentsFolder()
{
#if defined(Q_OS_WIN)
    // PUBLIC's backslashes are turned into "/" before "/Documents" is appended; when PUBLIC is
    // unset this falls through to the user's documents folder below.
    const QString publicFolder = qEnvironmentVariable("PUBLIC");
    if (!publicFolder.isEmpty())
        return QDir::fromNativeSeparators(publicFolder) + QStringLiteral("/Documents");
#else
    const QString shared = qEnvironmentVariable("QUORVEX_SHARED_DOCUMENTS");
    if (!shared.isEmpty())
        return shared;
#endif
    // When Qt reports no documents location, the home folder is used, so the result is never empty
    // on this path.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return documents;
}

QString defaultDataFolder()
{
    // The trailing "/" gives the same form that forFolders gives a data folder.
    return childPath(childPath(sharedDocumentsFolder(), QStringLiteral("Tavrik")), QStringLiteral("Quorvex")) + u'/';
}

void RemoveOwnTemporaries(const TAppFolders &folders)
{
    // The two top-level folders are tidied first; then the pileup folders and the half-built
    // pileups.
    removeOwnTemporaryFiles(folders.dataFolder);
    removeOwnTemporaryFiles(folders.programFolder);
    RemovePileupTemporaries(folders);
}

void RemovePileupTemporaries(const TAppFolders &folders)
{
    // On the data side each pileup folder is tidied itself, together with four of its subfolders.
    for (const QString &pileup : listSubfolders(folders.dataFolder)) {
        removeOwnTemporaryFiles(pileup);
        for (const QString &sub : {StoreNames::Logs, StoreNames::PaperLogs, StoreNames::TimedScores, StoreNames::Reports})
            removeOwnTemporaryFiles(childPath(pileup, sub));
    }
    // This runs before the program folder's subfolders are listed, so a staging folder removed
    // here is not walked below.
    removeStaleStagingFolders(folders.programFolder);
    for (const QString &pileup : listSubfolders(folders.programFolder)) {
        // On the program side only these three subfolders are tidied, not the pileup folder
        // itself.
        for (const QString &sub : {StoreNames::WavesAndChecks, StoreNames::Logs, StoreNames::TimedScores})
            removeOwnTemporaryFiles(childPath(pileup, sub));
    }
}

bool SetUpFolders(const TAppFolders &folders, QString *error, TPileupTidying pileupTidying)
{
    // The data folder is created first because both default folders are its children. The first
    // failure returns at once, with the error left by createFolder.
    if (!createFolder(folders.dataFolder, error) || !createFolder(folders.defaultReportsFolder, error)
        || !createFolder(folders.defaultScoresFolder, error))
        return false;
    // With Later, only the two top-level folders are tidied here, and the caller must run
    // RemovePileupTemporaries itself.
    if (pileupTidying == TPileupTidying::Now) {
        RemoveOwnTemporaries(folders);
    } else {
        removeOwnTemporaryFiles(folders.dataFolder);
        removeOwnTemporaryFiles(folders.programFolder);
    }
    // The program folder's score-history lock left by a make-pileup that was
    // killed goes as well (taken over and given up; one that a live station
    // holds stays). The start-up merge takes the data folder's lock anyway.
    TFileLock::clearAbandoned(folders.shippedScoreHistoryFile);
    TFileLock::clearAbandoned(folders.scoreHistoryFile);
    // The merge runs last, after the locks are cleared, and its result is the result of the whole
    // set-up.
    return SyncScoreHistory(folders, error);
}
