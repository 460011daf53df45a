/*
 * Builds the paths of a run's three files from a folder and the run name, writes one unsaved run
 * file, and words the retry question shown when that write fails.
 */
#include "run_files.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "run/run_controller.h"

QString ComputerLogPath(const QString &logsFolder, const QString &runName)
{
    return joinPath(logsFolder, runName + QStringLiteral(".log"));
}

QString PaperLogPath(const QString &paperLogsFolder, const QString &runName)
{
    return joinPath(paperLogsFolder, runName + QStringLiteral(".log"));
}

QString TimedScorePath(const QString &timedScoresFolder, const QString &runName)
{
    // For a run named "A1" this gives "TS_A1.txt" inside the timed-scores folder.
    return joinPath(timedScoresFolder, QStringLiteral("TS_") + runName + QStringLiteral(".txt"));
}

bool SaveRunFile(TUnsavedRunFile &file)
{
    // Cleared first so a successful write leaves no reason from an earlier failed attempt behind.
    file.error.clear();
    return writeTextFile(file.path, file.lines, TextEncoding::Utf8, &file.error);
}

QString UnsavedRunFileQuestion(const QString &error)
{
    return QStringLiteral("The log of this run could not be saved. ") + error
           + QStringLiteral("\nChoose OK to try again, or Cancel to give up this file.");
}
