/*
 * Hands the folder set's shipped, working and backup score-history paths to
 * TScoreHistoryFile::Sync, passing the error and lock wait through.
 */
#include "score_history_sync.h"

#include "app/app_folders.h"
#include "scoring/score_history.h"

bool SyncScoreHistory(const TAppFolders &folders, QString *error, std::chrono::milliseconds lockWait)
{
    return TScoreHistoryFile::Sync(folders.shippedScoreHistoryFile, folders.scoreHistoryFile,
                                   folders.scoreHistoryBackupFile, error, lockWait);
}
