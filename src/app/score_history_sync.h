#pragma once

#include "common/file_lock.h"

#include <QString>

struct TAppFolders;

// Brings the working score history up to date from the installed copy and the
// backup (TScoreHistoryFile::Sync): at start-up, and when the window reads the
// shared folders again.
bool SyncScoreHistory(const TAppFolders &folders, QString *error = nullptr,
                      std::chrono::milliseconds lockWait = TFileLock::DefaultWait);
