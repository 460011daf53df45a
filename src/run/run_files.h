#pragma once

#include <QString>

struct TUnsavedRunFile;

// The files a run writes, named after the run: the log and the paper log
// (run name + ".log") and the timed scores ("TS_" + run name + ".txt").
QString ComputerLogPath(const QString &logsFolder, const QString &runName);
QString PaperLogPath(const QString &paperLogsFolder, const QString &runName);
QString TimedScorePath(const QString &timedScoresFolder, const QString &runName);

// Writes one file of a run, replacing it; on failure the reason is kept in
// `file.error`.
bool SaveRunFile(TUnsavedRunFile &file);

// The question asked when a file of the run could not be written.
QString UnsavedRunFileQuestion(const QString &error);
