#include "score_history_rows.h"

#include "common/file_lock.h"
#include "common/file_system.h"
#include "common/name_list.h"
#include "store/pileup_name_check.h"
#include "store/pileup_store.h"

QString DefinedPileupRow(const QString &name, const QString &introSkipText)
{
    return name + QStringLiteral(",N/A,0,0,0,YES,NO,") + introSkipText;
}

bool AppendScoreHistoryRow(const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile, const QString &row,
                           QString *error)
{
    const TResult<TFileLock> lock = TFileLock::acquireFor(scoreHistoryFile);
    if (!lock.ok()) {
        if (error)
            *error = lock.problem().text;
        return false;
    }
    TNameList lines;
    if (fileExists(scoreHistoryFile) && !lines.loadFromFile(scoreHistoryFile, error))
        return false;
    lines.add(row);
    // The backup first: the start-up rebuilds the working copy from the
    // installed copy and the backup, so a row that is only in the working
    // copy is lost if the program dies before the backup is written.
    return lines.saveToFile(scoreHistoryBackupFile, error) && lines.saveToFile(scoreHistoryFile, error);
}

TStatus ClaimPileupName(const TPileupStore &store, const TPileupName &name, const QString &scoreHistoryFile,
                        const std::optional<TNameList> &takenWhenChecked)
{
    const TResult<TFileLock> lock = TFileLock::acquireFor(scoreHistoryFile);
    if (!lock.ok())
        return lock.problem();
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
