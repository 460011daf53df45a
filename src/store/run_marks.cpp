/*
 * Keeps the mark files that tell every station sharing a Logs folder that a run is going on
 * somewhere. MarkRunInProgress writes a STATION line and a UTC ENDS line to the path RunMarkPath
 * builds, and UnmarkRun deletes that file when the run ends. IsRunInProgress and
 * RunsInProgressAmong both ask markStillCounts, so a mark left by a station that stopped mid-run
 * stops counting once its end plus RunMarks::Margin has passed.
 */
#include "run_marks.h"

#include "common/file_system.h"
#include "common/key_value_file.h"
#include "common/text_file.h"

namespace {

const QString StationKey = QStringLiteral("STATION");
const QString EndsKey = QStringLiteral("ENDS");

// Returns false when the mark cannot be loaded or `now` is invalid, so a mark with no valid time
// to compare against never holds a run back.
bool markStillCounts(const QString &markPath, const QDateTime &now)
{
    TKeyValueLines values;
    if (!values.load(markPath))
        return false; // gone meanwhile: the run is over
    // The end was written in UTC, so stations in other time zones compare the same instant.
    QDateTime ends = QDateTime::fromString(values.value(EndsKey).trimmed(), Qt::ISODate);
    // A mark whose end cannot be read counts from its own time for as long
    // as the longest pileup lasts.
    if (!ends.isValid())
        ends = modificationTime(markPath).addSecs(3600);
    // The mark counts up to, not including, its end plus the margin: with ENDS at 12:05:00Z and a
    // margin of 120 seconds, 12:06:59 counts and 12:07:00 does not.
    return now.isValid() && now < ends.addSecs(RunMarks::Margin.count());
}

} // namespace

QString RunMarkPath(const QString &logsFolder, const QString &runName)
{
    // The name is upper-cased, so "best" and "BEST" reach the same mark, matching the upper-case
    // names RunsInProgressAmong returns.
    return childPath(logsFolder, runName.toUpper() + RunMarks::Extension);
}

TStatus MarkRunInProgress(const QString &logsFolder, const QString &runName, const QDateTime &endsBy)
{
    const QStringList lines = {
        TKeyValueLines::line(StationKey, ThisStationName()),
        TKeyValueLines::line(EndsKey, endsBy.toUTC().toString(Qt::ISODate)),
    };
    QString error;
    // Writing replaces any earlier mark of the run; a failed write returns its error text as the
    // status.
    if (!writeTextFile(RunMarkPath(logsFolder, runName), lines, TextEncoding::Utf8, &error))
        return TProblem::error(error);
    return {};
}

void UnmarkRun(const QString &logsFolder, const QString &runName)
{
    const QString mark = RunMarkPath(logsFolder, runName);
    // Checking first makes a mark that is already gone no error; the result of the removal is not
    // looked at.
    if (fileExists(mark))
        removeFile(mark);
}

bool IsRunInProgress(const QString &logsFolder, const QString &runName, const QDateTime &now)
{
    const QString mark = RunMarkPath(logsFolder, runName);
    return fileExists(mark) && markStillCounts(mark, now);
}

TNameList RunsInProgress(const QString &logsFolder, const QDateTime &now)
{
    return RunsInProgressAmong(listFiles(logsFolder), now);
}

TNameList RunsInProgressAmong(const QStringList &files, const QDateTime &now)
{
    TNameList runs = TNameList::sortedUnique();
    for (const QString &path : files) {
        const QString name = fileNameOf(path);
        // The length test leaves out a file named only ".running"; the ending matches in any case,
        // so "best_x.Running" adds "BEST_X" once the eight-character extension is chopped.
        if (name.size() > RunMarks::Extension.size() && name.endsWith(RunMarks::Extension, Qt::CaseInsensitive)
            && markStillCounts(path, now))
            runs.add(name.chopped(RunMarks::Extension.size()).toUpper());
    }
    return runs;
}

QString RunStation(const QString &logsFolder, const QString &runName)
{
    TKeyValueLines values;
    values.load(RunMarkPath(logsFolder, runName));
    return values.value(StationKey);
}

QString RunInProgressText(const QString &runName, const QString &station)
{
    // A mark with no STATION line gives empty text, shown as "?".
    return QStringLiteral("The run \"%1\" is still going on at the station %2; it cannot be cleared or reported "
                          "on until it has ended")
        .arg(runName, station.isEmpty() ? QStringLiteral("?") : station);
}
