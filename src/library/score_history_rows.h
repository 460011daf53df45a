#pragma once

#include "common/name_list.h"
#include "common/result.h"
#include "store/pileup_name.h"

#include <QString>

#include <optional>

class TPileupStore;

// The score-history row of a newly defined pileup: no on-site results yet,
// test data available, no timed scores, then the intro skip field as it
// stands (two characters).
QString DefinedPileupRow(const QString &name, const QString &introSkipText);

// Several stations may share the data folder: every read-change-write of the
// working score history and its backup (this append, the start-up merge,
// claiming a name) holds the lock beside the working file
// (TFileLock::acquireFor), so that none of them writes back rows it read
// before another station added its own.

// Appends the row to the working score history as it stands and writes the
// result to the backup and then to the working file, each replaced whole
// (the backup first, so that the row survives the next start-up even if the
// program dies in between). A
// missing working file counts as empty; one that cannot be read is left
// alone, and nothing is written, rather than being replaced by the one row.
bool AppendScoreHistoryRow(const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile, const QString &row,
                           QString *error = nullptr);

// Claims the name for a new pileup (define, import, generate). The caller
// checked the name against `takenWhenChecked`, a list made earlier (when a
// dialog opened); under the score history's lock the names taken are read
// again from the folders as they are now, and a name another station has
// taken since is refused with the text of the error box
// (PileupNameTexts::Taken). Then the pileup's data-side folder is made, which
// takes the name for every other station. Without a list nothing is checked
// again (the caller means to add to folders that are there). Gives why the
// folder or the lock could not be had otherwise.
TStatus ClaimPileupName(const TPileupStore &store, const TPileupName &name, const QString &scoreHistoryFile,
                        const std::optional<TNameList> &takenWhenChecked);
