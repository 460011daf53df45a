#pragma once

#include <QString>

// The score-history row of a newly defined pileup: no on-site results yet,
// test data available, no timed scores, then the intro skip field as it
// stands (two characters).
QString DefinedPileupRow(const QString &name, const QString &introSkipText);

// Appends the row to the working score history as it stands and writes the
// result to the backup and then to the working file, each replaced whole
// (the backup first, so that the row survives the next start-up even if the
// program dies in between). A
// missing working file counts as empty; one that cannot be read is left
// alone, and nothing is written, rather than being replaced by the one row.
bool AppendScoreHistoryRow(const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile, const QString &row,
                           QString *error = nullptr);
