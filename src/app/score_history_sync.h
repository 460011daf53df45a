#pragma once

#include <QString>

struct TAppFolders;

// Brings the working score history up to date at start-up from the installed
// copy and the backup (TScoreHistoryFile::Sync).
bool SyncScoreHistory(const TAppFolders &folders, QString *error = nullptr);
