#pragma once

#include "common/name_list.h"
#include "common/result.h"
#include "store/pileup_name.h"

#include <QString>

#include <optional>

class TPileupStore;

// Several stations may share the data folder: every read-change-write of the
// working score history and its backup holds the lock beside the working
// file (TFileLock::acquireFor), and so does claiming a name.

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
