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
    return lines.saveToFile(scoreHistoryFile, error) && lines.saveToFile(scoreHistoryBackupFile, error);
}
