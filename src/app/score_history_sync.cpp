#include "score_history_sync.h"

#include "app/app_folders.h"
#include "common/file_system.h"
#include "common/name_list.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

#include <set>

TNameList MergeScoreHistory(const TNameList &backup, const QStringList &installed)
{
    TNameList merged = TNameList::sortedUnique();
    merged.setEncoding(backup.encoding());
    merged.addLines(backup.lines());
    // A row is matched by its whole first field: a backup row for "Alpha"
    // must not hide an installed row for "Alph". Of several installed rows
    // for one pileup the first comes in. A set of the pileups that have a row
    // keeps this n log n for histories of a million lines.
    std::set<QString, TNameLess> pileups;
    for (const QString &line : merged.lines())
        pileups.insert(firstCommaField(line));
    QStringList installedRows;
    for (const QString &line : installed) {
        if (pileups.insert(firstCommaField(line)).second)
            installedRows.append(line);
    }
    merged.addLines(installedRows);
    return merged;
}

bool SyncScoreHistory(const TAppFolders &folders, QString *error)
{
    // Everything is read and merged before anything is written, and each file
    // is written once with its final rows (the backup first, as everywhere):
    // a start that dies or fails half-way leaves each file as it was or as it
    // should be, never the installed rows alone in the working copy.
    TNameList shipped;
    if (fileExists(folders.shippedScoreHistoryFile) && !shipped.loadFromFile(folders.shippedScoreHistoryFile, error))
        return false;

    if (!fileExists(folders.scoreHistoryBackupFile))
        return shipped.saveToFile(folders.scoreHistoryBackupFile, error)
            && shipped.saveToFile(folders.scoreHistoryFile, error);

    TNameList backup;
    if (!backup.loadFromFile(folders.scoreHistoryBackupFile, error))
        return false;

    // Most starts merge to the very rows the files hold: those are not
    // written again, which spares two syncs to the disk at every start.
    const TNameList merged = MergeScoreHistory(backup, shipped.lines());
    return writeTextFileIfChanged(folders.scoreHistoryBackupFile, merged.lines(), merged.encoding(), error)
        && writeTextFileIfChanged(folders.scoreHistoryFile, merged.lines(), merged.encoding(), error);
}
