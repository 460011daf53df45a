#include "timed_score.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

namespace {

struct TLineFields
{
    quint32 second = 0;
    quint32 calls = 0;
    quint32 chars = 0;
};

// Lines with fewer than three fields are passed over.
bool readFields(const QString &line, TLineFields *fields)
{
    const QStringList tokens = splitTokens(line, u",");
    if (tokens.size() < 3)
        return false;
    // Negative values read as the very large unsigned numbers they become.
    fields->second = static_cast<quint32>(wholeInteger(tokens.at(0)));
    fields->calls = static_cast<quint32>(wholeInteger(tokens.at(1)));
    fields->chars = static_cast<quint32>(wholeInteger(tokens.at(2)));
    return true;
}

} // namespace

TTimedScore::TTimedScore(const QString &fileName, const QStringList &lines)
{
    readName(fileName);
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            m_lines.append(line);
    }
    readTotals();
    fillTables();
}

std::unique_ptr<TTimedScore> TTimedScore::fromFile(const QString &path, QString *error)
{
    TTextFile file;
    if (!readTextFile(path, &file, error))
        return nullptr;
    return std::make_unique<TTimedScore>(path, file.lines);
}

void TTimedScore::readName(const QString &fileName)
{
    const QStringList parts = splitTokens(withoutExtension(fileNameOf(fileName)), u"_");
    m_call = parts.size() > 1 ? parts.at(1).toUpper().left(CallCapacity) : QStringLiteral(" ");
    m_timeStamp = parts.size() > 2 ? parts.at(2).left(TimeStampCapacity) : QStringLiteral("N/A");
}

void TTimedScore::readTotals()
{
    // The last line with characters holds the totals; lines after it (a
    // call with no characters) do not count.
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        TLineFields fields;
        if (!readFields(m_lines.at(i), &fields))
            continue;
        m_totalCalls = static_cast<qint32>(fields.calls);
        m_totalChars = static_cast<qint32>(fields.chars);
        if (fields.chars != 0)
            return;
    }
    m_totalCalls = 0;
    m_totalChars = 0;
}

void TTimedScore::fillTables()
{
    for (int t = 1; t < TimedScoreSeconds; ++t) {
        m_callsAt[static_cast<size_t>(t)] = static_cast<quint32>(m_totalCalls);
        m_charsAt[static_cast<size_t>(t)] = static_cast<quint32>(m_totalChars);
    }
    quint32 runningCalls = 0;
    quint32 runningChars = 0;
    quint32 fillStart = 0;
    for (const QString &line : std::as_const(m_lines)) {
        TLineFields fields;
        if (!readFields(line, &fields))
            continue;
        for (quint32 t = fillStart; t < fields.second && t < static_cast<quint32>(TimedScoreSeconds); ++t) {
            m_callsAt[t] = runningCalls;
            m_charsAt[t] = runningChars;
        }
        runningChars = std::max(runningChars, fields.chars);
        runningCalls = std::max(runningCalls, fields.calls);
        fillStart = fields.second;
    }
}

int TTimedScore::FirstScoringSecond() const
{
    for (int t = 5; t < TimedScoreSeconds; ++t) {
        if (CharsAt(t) != 0)
            return t;
    }
    return 0;
}

int CompareByCallsThenChars(const TTimedScore &a, const TTimedScore &b)
{
    if (a.GetTotalCalls() != b.GetTotalCalls())
        return a.GetTotalCalls() > b.GetTotalCalls() ? -1 : 1;
    if (a.GetTotalChars() != b.GetTotalChars())
        return a.GetTotalChars() > b.GetTotalChars() ? -1 : 1;
    return 0;
}

int CompareByCall(const TTimedScore &a, const TTimedScore &b)
{
    return compareNames(a.GetCall(), b.GetCall());
}

QStringList FindTimedScoreFiles(const QString &folder)
{
    QStringList found;
    for (const QString &path : listFiles(folder)) {
        if (IsTimedScoreFileName(path))
            found.append(path);
    }
    return found;
}

bool LoadTimedScores(const QString &folder, TTimedScoreList &list, const TTimedScoreCompare &order, QString *error)
{
    list.clear();
    for (const QString &path : FindTimedScoreFiles(folder)) {
        std::unique_ptr<TTimedScore> record = TTimedScore::fromFile(path, error);
        if (!record)
            return false;
        list.add(record.release());
    }
    list.sort(order);
    return true;
}
