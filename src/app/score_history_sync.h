#pragma once

#include "common/name_list.h"

#include <QString>
#include <QStringList>

struct TAppFolders;

// The rows the start-up merge writes: every row of the backup, then each
// installed row whose pileup (its whole first field, letter case ignored)
// has no row yet, sorted without regard to case with duplicate lines dropped.
// The result keeps the backup's encoding.
TNameList MergeScoreHistory(const TNameList &backup, const QStringList &installed);

// Brings the working score history up to date at start-up. The working copy
// becomes the installed copy; when a backup exists, its rows are merged back
// in (a backup row wins over an installed row of the same pileup) and the
// merged rows, sorted without regard to case, are written to both the working
// copy and the backup. Without a backup, the installed copy becomes the backup.
// A missing installed copy counts as an empty one.
bool SyncScoreHistory(const TAppFolders &folders, QString *error = nullptr);
