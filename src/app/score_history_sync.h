#pragma once

#include <QString>

struct TAppFolders;

// Brings the working score history up to date at start-up. The working copy
// becomes the installed copy; when a backup exists, its rows are merged back
// in (a backup row wins over an installed row of the same pileup) and the
// merged rows, sorted without regard to case, are written to both the working
// copy and the backup. Without a backup, the installed copy becomes the backup.
// A missing installed copy counts as an empty one.
bool SyncScoreHistory(const TAppFolders &folders, QString *error = nullptr);
