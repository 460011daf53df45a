#include "score_history.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/pileup_name.h"

#include <QUrl>

#include <algorithm>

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

bool LoadScoreHistory(const QString &scoreHistoryFile, THistoryList &history, QString *error)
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
