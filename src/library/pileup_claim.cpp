/*
 * Claims a new pileup's name while holding the lock beside the score-history file, so that the
 * check of taken names and the making of the data-side folder happen together for every station
 * sharing the data folder.
 */
#include "pileup_claim.h"

#include "common/file_lock.h"
#include "common/file_system.h"
#include "store/pileup_name_check.h"
#include "store/pileup_store.h"

TStatus ClaimPileupName(const TPileupStore &store, const TPileupName &name, const QString &scoreHistoryFile,
                        const std::optional<TNameList> &takenWhenChecked)
{
    const TResult<TFileLock> lock = TFileLock::acquireFor(scoreHistoryFile);
    if (!lock.ok())
        return lock.problem();
    // The names are read again only when a list was given and it does not already hold the name;
    // the data folder's subfolder names are what is checked.
    if (takenWhenChecked && !takenWhenChecked->contains(name.text())) {
        TNameList dataSide = TNameList::sortedUnique();
        QStringList names;
        for (const QString &folder : listSubfolders(store.dataFolder()))
            names.append(fileNameOf(folder));
        dataSide.addLines(names);
        if (TakenPileupNames(store, dataSide).contains(name.text()))
            return TProblem::error(PileupNameTexts::Taken);
    }
    QString error;
    if (!createFolder(store.dataPileupFolder(name), &error))
        return TProblem::error(error);
    return {};
}
