/*
 * Reads a timed score file, whose lines are second, calls and chars separated by commas, into
 * per-second counts, and loads and orders the records of a folder. The constructor keeps the raw
 * text, takes the call and time stamp from the file name, and readTables turns the lines into
 * totals and the m_callsAt and m_charsAt series. LoadTimedScores lists a folder's timed score
 * files, reads each one through fromFile and sorts the list; its two-list form also fills a second
 * list of copies in another order.
 */
#include "timed_score.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

#include <QVarLengthArray>

namespace {

struct TLineFields
{
    quint32 second = 0;
    quint32 calls = 0;
    quint32 chars = 0;
};

// Lines with fewer than three fields are passed over.
bool readFields(QStringView line, TLineFields *fields)
{
    std::array<QStringView, 3> tokens;
    size_t count = 0;
    forEachToken(line, u",", [&](QStringView token) {
        // The callback returns false after the third token, asking the split to stop, so fields
        // beyond the third are not read.
        tokens[count++] = token;
        return count < tokens.size();
    });
    if (count < tokens.size())
        return false;
    // Negative values read as the very large unsigned numbers they become.
    fields->second = static_cast<quint32>(wholeInteger(tokens[0]));
    fields->calls = static_cast<quint32>(wholeInteger(tokens[1]));
    fields->chars = static_cast<quint32>(wholeInteger(tokens[2]));
    return true;
}

} // namespace

TTimedScore::TTimedScore(const QString &fileName, const QStringList &lines)
    : TTimedScore(fileName, lines.join(u'\n'), TFromText())
{
}

TTimedScore::TTimedScore(const QString &fileName, const QString &text, TFromText) : m_text(text)
{
    readName(fileName);
    readTables();
}

std::unique_ptr<TTimedScore> TTimedScore::fromFile(const QString &path, QString *error)
{
    QString text;
    if (!readText(path, &text, error))
        return nullptr;
    // Gives nullptr when readText fails, with error handed on to it; the full path is used for the
    // name as well.
    return std::unique_ptr<TTimedScore>(new TTimedScore(path, text, TFromText()));
}

QStringList TTimedScore::Lines() const
{
    QStringList lines;
    // Blank and whitespace-only lines are left out; kept lines are not trimmed.
    forEachTextLine(m_text, [&lines](QStringView line) {
        if (!line.trimmed().isEmpty())
            lines.append(line.toString());
    });
    return lines;
}

void TTimedScore::readName(const QString &fileName)
{
    // A name such as A_k1abc_0101.txt gives call K1ABC and time stamp 0101. With too few parts,
    // the call is a single space and the time stamp is N/A.
    const QStringList parts = splitTokens(withoutExtension(fileNameOf(fileName)), u"_");
    m_call = parts.size() > 1 ? parts.at(1).toUpper().left(CallCapacity) : QStringLiteral(" ");
    m_timeStamp = parts.size() > 2 ? parts.at(2).left(TimeStampCapacity) : QStringLiteral("N/A");
}

void TTimedScore::readTables()
{
    QVarLengthArray<TLineFields, 64> rows;
    forEachTextLine(m_text, [&rows](QStringView line) {
        TLineFields fields;
        if (readFields(line, &fields))
            rows.append(fields);
    });
    // The last line with characters holds the totals; lines after it (a
    // call with no characters) do not count.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (rows.at(i).chars != 0) {
            m_totalCalls = static_cast<qint32>(rows.at(i).calls);
            m_totalChars = static_cast<qint32>(rows.at(i).chars);
            break;
        }
    }
    // Every second from 1 on starts at the totals, so seconds after the last line keep them;
    // second 0 gets a value only from the fill below.
    for (int t = 1; t < TimedScoreSeconds; ++t) {
        m_callsAt[static_cast<size_t>(t)] = static_cast<quint32>(m_totalCalls);
        m_charsAt[static_cast<size_t>(t)] = static_cast<quint32>(m_totalChars);
    }
    quint32 runningCalls = 0;
    quint32 runningChars = 0;
    quint32 fillStart = 0;
    for (const TLineFields &fields : std::as_const(rows)) {
        // Each line's counts take effect from its own second. Lines (10, 1, 5) and (25, 2, 11)
        // give 0 and 0 for seconds 0 to 9, 1 and 5 for seconds 10 to 24, and the totals 2 and 11
        // from 25 on. A line whose second is not above the previous one fills nothing, and seconds
        // from TimedScoreSeconds on are never written.
        for (quint32 t = fillStart; t < fields.second && t < static_cast<quint32>(TimedScoreSeconds); ++t) {
            m_callsAt[t] = runningCalls;
            m_charsAt[t] = runningChars;
        }
        // These are running maxima, so a line with lower counts never lowers the seconds after it.
        runningChars = std::max(runningChars, fields.chars);
        runningCalls = std::max(runningCalls, fields.calls);
        fillStart = fields.second;
    }
}

int TTimedScore::FirstScoringSecond() const
{
    // Seconds 0 to 4 are not searched, and 0 is also the answer when no later second has
    // characters.
    for (int t = 5; t < TimedScoreSeconds; ++t) {
        if (CharsAt(t) != 0)
            return t;
    }
    return 0;
}

int CompareByCallsThenChars(const TTimedScore &a, const TTimedScore &b)
{
    // A negative result puts a first: more calls come first, then more chars, and equal values on
    // both give 0.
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

namespace {

// Adds the folder's records to the list in listing order.
bool readTimedScores(const QString &folder, TTimedScoreList &list, QString *error)
{
    // Stops at the first file that cannot be read and returns false; the records read before it
    // stay in the list.
    for (const QString &path : FindTimedScoreFiles(folder)) {
        std::unique_ptr<TTimedScore> record = TTimedScore::fromFile(path, error);
        if (!record)
            return false;
        list.add(record.release());
    }
    return true;
}

} // namespace

bool LoadTimedScores(const QString &folder, TTimedScoreList &list, const TTimedScoreCompare &order, QString *error)
{
    list.clear();
    if (!readTimedScores(folder, list, error))
        return false;
    list.sort(order);
    return true;
}

bool LoadTimedScores(const QString &folder, TTimedScoreList &first, const TTimedScoreCompare &firstOrder,
                     TTimedScoreList &second, const TTimedScoreCompare &secondOrder, QString *error)
{
    first.clear();
    second.clear();
    // On failure the first list is emptied as well; the second one has not been filled yet.
    if (!readTimedScores(folder, first, error)) {
        first.clear();
        return false;
    }
    // Copies in listing order, so that records equal in an order keep the
    // order they would have had if read again.
    for (const TTimedScore *record : first)
        second.add(new TTimedScore(*record));
    // Sorting happens only after copying, so both lists start from the same listing order.
    first.sort(firstOrder);
    second.sort(secondOrder);
    return true;
}
