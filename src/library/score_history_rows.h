#pragma once

#include <QString>

// The score-history row of a newly defined pileup: no on-site results yet,
// test data available, no timed scores, then the intro skip field as it
// stands (two characters).
QString DefinedPileupRow(const QString &name, const QString &introSkipText);

// Appends the row to the working score history as it stands and writes the
// result to the working file and then to the backup, each replaced whole. A
// missing working file counts as empty; one that cannot be read is left
// alone, and nothing is written, rather than being replaced by the one row.
bool AppendScoreHistoryRow(const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile, const QString &row,
                           QString *error = nullptr);
