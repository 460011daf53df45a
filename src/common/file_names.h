#pragma once

#include <QString>

// True when the text can name one file or folder on every platform the
// program's files travel to: not empty, none of \ / : * ? " < > | or control
// characters, no trailing dot or blank, not "." or "..", and not a device name
// that Windows reserves (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, with or
// without an extension).
bool isPortableFileName(const QString &name);

// The kinds of files in a pileup's folders, told by the real ending of the
// file's name in any letter case: a log is "*.log", a timed score "TS_*.txt"
// ("ts_" too), a report "RP_*.csv" (where "RP_" itself must be upper case, as
// the program has always written it). A name that only contains such a mark
// (a left-over temporary "X.log.AbCdEf", a backup "X.log.bak") is none of
// them. Each takes a file name or a path; only the name counts.
bool IsLogFileName(const QString &path);
bool IsTimedScoreFileName(const QString &path);
bool IsReportFileName(const QString &path);

// True for the name of a temporary file that one of our own whole-file saves
// leaves when it is killed before its rename: the target's name, a dot and
// six letters (Qt's QSaveFile pattern), where the target is a kind of file
// the program writes (.log, .txt, .csv, .rst, .wav or .mp3).
bool IsOwnTemporaryFileName(const QString &path);
