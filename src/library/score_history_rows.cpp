#include "score_history_rows.h"

#include "common/file_system.h"
#include "common/name_list.h"

QString DefinedPileupRow(const QString &name, const QString &introSkipText)
{
    return name + QStringLiteral(",N/A,0,0,0,YES,NO,") + introSkipText;
}

bool AppendScoreHistoryRow(const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile, const QString &row,
                           QString *error)
{
    TNameList lines;
    if (fileExists(scoreHistoryFile) && !lines.loadFromFile(scoreHistoryFile, error))
        return false;
    lines.add(row);
    // The backup first: the start-up rebuilds the working copy from the
    // installed copy and the backup, so a row that is only in the working
    // copy is lost if the program dies before the backup is written.
    return lines.saveToFile(scoreHistoryBackupFile, error) && lines.saveToFile(scoreHistoryFile, error);
}
