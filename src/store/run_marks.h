#pragma once

#include "common/file_lock.h"
#include "common/name_list.h"
#include "common/result.h"

#include <QDateTime>
#include <QString>

#include <chrono>

// A run going on at some station marks itself beside its log, so that every
// station sharing the data folder (this one too) can tell the reserved, still
// empty log of a run in progress from a finished run: such a run is left out
// of the boards and reports, and clearing it is refused. The mark is
// "<run name>.running" in the pileup's Logs folder, KEY=VALUE lines saying
// which station runs it and when it will be over:
//   STATION=BENCH-2
//   ENDS=2019-06-01T12:05:00Z
// The end of the run removes it. A station that dies mid-run leaves its mark,
// so a mark counts only until its end plus RunMarkMargin: the run's own
// station is the only one that can measure the pileup's audio, so the mark
// carries its end instead of leaving other stations to work it out (and a lock
// file's own stale rule, which needs that length, does not fit).
namespace RunMarks {
inline const QString Extension = QStringLiteral(".running");
inline constexpr std::chrono::seconds Margin{120};
// The end a run gives before its length is known (its options are still
// being chosen): long enough for that, short enough not to hide a run whose
// station died then for long.
inline constexpr std::chrono::seconds UntilStarted{600};
} // namespace RunMarks

// The mark of a run: logsFolder/<run name>.running.
QString RunMarkPath(const QString &logsFolder, const QString &runName);

// Marks the run as going on at this station until `endsBy` (replacing an
// earlier mark of it).
TStatus MarkRunInProgress(const QString &logsFolder, const QString &runName, const QDateTime &endsBy);

// Removes the run's mark; a mark already gone is no error.
void UnmarkRun(const QString &logsFolder, const QString &runName);

// Whether the run is going on at some station at `now`.
bool IsRunInProgress(const QString &logsFolder, const QString &runName, const QDateTime &now);

// The names of the runs of the folder (upper case, as log names are) that are
// going on at `now`.
TNameList RunsInProgress(const QString &logsFolder, const QDateTime &now);
// The same among the files of a Logs folder listed already.
TNameList RunsInProgressAmong(const QStringList &files, const QDateTime &now);

// The station a run's mark names, or empty text.
QString RunStation(const QString &logsFolder, const QString &runName);

// Why a run that is going on at some station cannot be cleared or reported on.
QString RunInProgressText(const QString &runName, const QString &station);
