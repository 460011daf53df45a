#include "score_history.h"

#include "common/file_lock.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/pileup_name.h"

#include <QUrl>

#include <algorithm>
#include <optional>
#include <set>

namespace {

quint32 unsignedField(const QString &text)
{
    return static_cast<quint32>(std::max<qint64>(0, leadingInteger(text)));
}

QStringList historyLines(const QString &scoreHistoryFile)
{
    TTextFile file;
    if (!fileExists(scoreHistoryFile) || !readTextFile(scoreHistoryFile, &file))
        return {};
    return file.lines;
}

} // namespace

QString callLookupAddress()
{
    return QStringLiteral("https://www.qrz.com/db/");
}

THistory::THistory(const QString &line)
{
    const QStringList fields = splitTokens(line, u",");
    if (fields.size() < 7)
        return;
    Event = fields.at(0);
    Winner = fields.at(1);
    // A row without a winner has nothing to look up; a winner is one path
    // segment of the page's address, whatever characters the file gave it.
    if (!Winner.isEmpty() && Winner != NoWinner)
        LookupAddress = callLookupAddress() + QString::fromLatin1(QUrl::toPercentEncoding(Winner));
    TopScore = unsignedField(fields.at(2));
    AverageScore = unsignedField(fields.at(3));
    TopMinusAverage = unsignedField(fields.at(4));
    HasTestData = sameName(fields.at(5), QStringLiteral("YES"));
    HasTimedScores = sameName(fields.at(6), QStringLiteral("YES"));
}

QString THistory::WinnerSentence() const
{
    if (Winner == NoWinner)
        return QStringLiteral("Statistics are not available for this pileup");
    return Winner + QStringLiteral(" with a score of ") + QString::number(TopScore)
        + QStringLiteral(" was the on-site winner. The average score was ") + QString::number(AverageScore)
        + QStringLiteral(".");
}

bool THistory::HasEvent(const QString &name) const
{
    return sameName(Event, name);
}

bool THistory::HasWinner(const QString &call) const
{
    return sameName(Winner, call);
}

void ListAvailablePileups(const QString &scoreHistoryFile, TNameList &availablePileups)
{
    availablePileups.clear();
    QStringList pileups;
    for (const QString &line : historyLines(scoreHistoryFile)) {
        const THistory row(line);
        // A row whose name cannot be a folder (edited by hand, say) stays in
        // the file but is never offered: its paths would lead outside the store.
        if (row.HasTestData && TPileupName::isValid(row.Event))
            pileups.append(row.Event);
    }
    availablePileups.addLines(pileups);
}

bool ActivePileupHasTimedScores(const QString &scoreHistoryFile, const QString &activePileup)
{
    for (const QString &line : historyLines(scoreHistoryFile)) {
        const THistory row(line);
        if (row.HasEvent(activePileup))
            return row.HasTimedScores;
    }
    return false;
}

QString FindWinnerSummary(const QString &scoreHistoryFile, const QString &pileup)
{
    for (const QString &line : historyLines(scoreHistoryFile)) {
        const THistory row(line);
        if (row.HasEvent(pileup))
            return row.WinnerSentence();
    }
    return {};
}

TOnSiteScores FindOnSiteScores(const QString &scoreHistoryFile, const QString &pileup)
{
    TOnSiteScores scores;
    for (const QString &line : historyLines(scoreHistoryFile)) {
        const QStringList fields = splitTokens(line, u",");
        if (fields.isEmpty() || !sameName(fields.first(), pileup))
            continue;
        scores.found = true;
        scores.top = fields.size() > 2 ? unsignedField(fields.at(2)) : 0;
        scores.average = fields.size() > 3 ? unsignedField(fields.at(3)) : 0;
    }
    return scores;
}

QString TScoreHistoryRow::line() const
{
    const quint32 topMinusAverage = topScore > averageScore ? topScore - averageScore : 0;
    return QStringList({event, winner, QString::number(topScore), QString::number(averageScore),
                        QString::number(topMinusAverage), yesNo(hasTestData), yesNo(hasTimedScores), introSkipText})
        .join(u',');
}

bool TScoreHistoryFile::Load(const QString &scoreHistoryFile, THistoryList &history, QString *error)
{
    history.clear();
    if (!fileExists(scoreHistoryFile))
        return true;
    TTextFile file;
    if (!readTextFile(scoreHistoryFile, &file, error))
        return false;
    for (const QString &line : std::as_const(file.lines))
        history.add(new THistory(line));
    return true;
}

namespace {

// The lock beside the score history, held while it is read, changed and
// written; none, with the reason in `error`, when it cannot be had.
std::optional<TFileLock> lockScoreHistory(const QString &scoreHistoryFile, QString *error,
                                          std::chrono::milliseconds wait = TFileLock::DefaultWait)
{
    TResult<TFileLock> lock = TFileLock::acquireFor(scoreHistoryFile, wait);
    if (lock.ok())
        return std::move(*lock);
    if (error)
        *error = lock.problem().text;
    return std::nullopt;
}

} // namespace

bool TScoreHistoryFile::Append(const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile,
                               const QString &row, QString *error)
{
    // Stations sharing the folder change the file at once: the read, the
    // change and the write hold the lock beside it.
    const std::optional<TFileLock> lock = lockScoreHistory(scoreHistoryFile, error);
    if (!lock)
        return false;
    TNameList lines;
    if (fileExists(scoreHistoryFile) && !lines.loadFromFile(scoreHistoryFile, error))
        return false;
    lines.add(row);
    // The backup first: the start-up rebuilds the working copy from the
    // installed copy and the backup, so a row that is only in the working
    // copy is lost if the program dies before the backup is written.
    return lines.saveToFile(scoreHistoryBackupFile, error) && lines.saveToFile(scoreHistoryFile, error);
}

TNameList TScoreHistoryFile::Merge(const TNameList &backup, const QStringList &installed)
{
    TNameList merged = TNameList::sortedUnique();
    merged.setEncoding(backup.encoding());
    merged.addLines(backup.lines());
    // A row is matched by its whole first field: a backup row for "Alpha"
    // must not hide an installed row for "Alph". Of several installed rows
    // for one pileup the first comes in. A set of the pileups that have a row
    // keeps this n log n for histories of a million lines.
    std::set<QString, TNameLess> pileups;
    for (const QString &line : merged.lines())
        pileups.insert(firstCommaField(line));
    QStringList installedRows;
    for (const QString &line : installed) {
        if (pileups.insert(firstCommaField(line)).second)
            installedRows.append(line);
    }
    merged.addLines(installedRows);
    return merged;
}

namespace {

// The rows a sync gives both copies: the backup's rows merged with the
// installed ones, or the installed ones alone while there is no backup.
// None, with the reason in `error`, when a file cannot be read.
std::optional<TNameList> syncedRows(const QString &installedFile, const QString &scoreHistoryBackupFile, QString *error)
{
    TNameList installed;
    if (fileExists(installedFile) && !installed.loadFromFile(installedFile, error))
        return std::nullopt;
    if (!fileExists(scoreHistoryBackupFile))
        return installed;
    TNameList backup;
    if (!backup.loadFromFile(scoreHistoryBackupFile, error))
        return std::nullopt;
    return TScoreHistoryFile::Merge(backup, installed.lines());
}

// True when both copies hold what a sync would write. Read without the lock:
// every write replaces a file whole, so each read sees one whole version of
// it. Anything unread counts as "not written", for the locked sync to report.
bool syncIsWritten(const QString &installedFile, const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile)
{
    const std::optional<TNameList> rows = syncedRows(installedFile, scoreHistoryBackupFile, nullptr);
    return rows && textFileHolds(scoreHistoryBackupFile, rows->lines(), rows->encoding())
        && textFileHolds(scoreHistoryFile, rows->lines(), rows->encoding());
}

} // namespace

bool TScoreHistoryFile::Sync(const QString &installedFile, const QString &scoreHistoryFile,
                             const QString &scoreHistoryBackupFile, QString *error,
                             std::chrono::milliseconds lockWait)
{
    // Most starts merge to the very rows both copies hold already. That is
    // found without the lock, which spares making the lock file and syncing
    // it to the disk at every start, and waiting for a station that is
    // changing the file meanwhile: its change reaches this one as any other.
    if (syncIsWritten(installedFile, scoreHistoryFile, scoreHistoryBackupFile))
        return true;
    // Everything is read and merged before anything is written, and each file
    // is written once with its final rows (the backup first, as everywhere):
    // a start that dies or fails half-way leaves each file as it was or as it
    // should be, never the installed rows alone in the working copy.
    // Stations sharing the folder change the file at once: the read, the
    // change and the write hold the lock beside it.
    const std::optional<TFileLock> lock = lockScoreHistory(scoreHistoryFile, error, lockWait);
    if (!lock)
        return false;
    const std::optional<TNameList> rows = syncedRows(installedFile, scoreHistoryBackupFile, error);
    return rows && writeTextFileIfChanged(scoreHistoryBackupFile, rows->lines(), rows->encoding(), error)
        && writeTextFileIfChanged(scoreHistoryFile, rows->lines(), rows->encoding(), error);
}
