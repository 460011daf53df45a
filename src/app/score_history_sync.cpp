#include "score_history_sync.h"

#include "app/app_folders.h"
#include "common/file_system.h"
#include "common/name_list.h"
#include "common/text_tokens.h"

namespace {

bool hasRowFor(const TNameList &merged, const QString &pileup)
{
    for (const QString &line : merged.lines()) {
        if (sameName(firstCommaField(line), pileup))
            return true;
    }
    return false;
}

} // namespace

bool SyncScoreHistory(const TAppFolders &folders, QString *error)
{
    TNameList shipped;
    if (fileExists(folders.shippedScoreHistoryFile) && !shipped.loadFromFile(folders.shippedScoreHistoryFile, error))
        return false;
    if (!shipped.saveToFile(folders.scoreHistoryFile, error))
        return false;

    if (!fileExists(folders.scoreHistoryBackupFile))
        return shipped.saveToFile(folders.scoreHistoryBackupFile, error);

    TNameList backup;
    if (!backup.loadFromFile(folders.scoreHistoryBackupFile, error))
        return false;

    TNameList merged = TNameList::sortedUnique();
    merged.setEncoding(backup.encoding());
    merged.addLines(backup.lines());
    // A row is matched by its whole first field: a backup row for "Alpha"
    // must not hide an installed row for "Alph".
    for (const QString &line : shipped.lines()) {
        if (!hasRowFor(merged, firstCommaField(line)))
            merged.add(line);
    }
    return merged.saveToFile(folders.scoreHistoryFile, error)
        && merged.saveToFile(folders.scoreHistoryBackupFile, error);
}
