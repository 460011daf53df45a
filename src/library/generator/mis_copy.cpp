/*
 * Makes wrong copies of calls from the caller's TSeededRandom, so the same seed gives the same
 * mistakes. MisCopy rolls 0 to 99 and tries a neighbour swap (below 15) or a dropped character (15
 * to 34), else a look-alike substitution; when a step gives nothing it falls back to substitution,
 * then to an appended 'E'. LookAlikes reads the pair table both ways, PartialCopy trims the end,
 * and MergedCall joins one call's prefix and area with another's suffix.
 */
#include "mis_copy.h"

#include <array>

namespace {

// Pairs that differ by one dit or so; each works both ways.
constexpr std::array<const char *, 30> LookAlikePairs = {{
    "SH", "EI", "IS", "H5", "UV", "V4", "B6", "DB", "ND", "AW", "WJ", "J1", "RL", "GZ", "Z7",
    "KC", "MO", "TM", "KY", "FL", "PW", "XB", "12", "23", "34", "45", "67", "78", "89", "90",
}};

// Picks one position among those with look-alikes, then one of that character's look-alikes; empty
// when no character has any.
QString substituted(const QString &call, TSeededRandom &random)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < call.size(); ++i) {
        if (!LookAlikes(call.at(i)).isEmpty())
            positions.append(i);
    }
    if (positions.isEmpty())
        return {};
    const qsizetype at = positions.at(qsizetype(random.below(quint64(positions.size()))));
    const QString choices = LookAlikes(call.at(at));
    QString copy = call;
    copy[at] = choices.at(qsizetype(random.below(quint64(choices.size()))));
    return copy;
}

QString dropped(const QString &call, TSeededRandom &random)
{
    // Calls of three characters or fewer are left whole, so at least three remain.
    if (call.size() <= 3)
        return {};
    QString copy = call;
    copy.remove(qsizetype(random.below(quint64(call.size()))), 1);
    return copy;
}

QString swapped(const QString &call, TSeededRandom &random)
{
    const qsizetype at = qsizetype(random.below(quint64(call.size() - 1)));
    // Equal neighbours would swap back to the same call, so this gives empty and MisCopy falls
    // back to substitution.
    if (call.at(at) == call.at(at + 1))
        return {};
    QString copy = call;
    std::swap(copy[at], copy[at + 1]);
    return copy;
}

} // namespace

QString LookAlikes(QChar character)
{
    QString result;
    const char upper = char(character.toUpper().toLatin1());
    // A character in several pairs collects every partner in table order: 'B' gives "6DX".
    for (const char *pair : LookAlikePairs) {
        if (pair[0] == upper)
            result += QLatin1Char(pair[1]);
        else if (pair[1] == upper)
            result += QLatin1Char(pair[0]);
    }
    return result;
}

QString MisCopy(const QString &call, TSeededRandom &random)
{
    const int roll = int(random.below(100));
    QString copy;
    if (roll < 15)
        copy = swapped(call, random);
    else if (roll < 35)
        copy = dropped(call, random);
    // A swap or drop that gave nothing lands here. For "QQQ" the swap hits equal letters, the drop
    // refuses three characters, and Q has no look-alike, so the result is "QQQE".
    if (copy.isEmpty())
        copy = substituted(call, random);
    if (copy.isEmpty() || copy == call)
        copy = call + QLatin1Char('E'); // a stray dit after the call
    return copy;
}

QString PartialCopy(const QString &call, TSeededRandom &random)
{
    if (call.size() <= 3)
        return {};
    // Only calls longer than four characters may lose two, so at least three stay: K1ABC becomes
    // K1AB or K1A.
    const qsizetype lost = call.size() > 4 && random.chance(400) ? 2 : 1;
    return call.left(call.size() - lost);
}

namespace {

// Where a call's suffix begins: after the last digit of its home part.
qsizetype suffixStart(const QString &call)
{
    // Only the part before any '/' counts. "DL2XY/P" gives home "DL2XY", whose last digit is at 2,
    // so the suffix starts at 3; with no digit the result is 0.
    const QString home = call.section(u'/', 0, 0);
    qsizetype at = home.size() - 1;
    while (at >= 0 && !home.at(at).isDigit())
        --at;
    return at + 1;
}

} // namespace

QString MergedCall(const QString &first, const QString &second, TSeededRandom &random)
{
    const bool firstLeads = random.chance(500);
    const QString &head = firstLeads ? first : second;
    const QString &tail = firstLeads ? second : first;
    const qsizetype headEnd = suffixStart(head);
    const QString tailHome = tail.section(u'/', 0, 0);
    const qsizetype tailStart = suffixStart(tailHome);
    // A head without a digit, or a tail whose home part ends in a digit, has no part to join.
    if (headEnd == 0 || tailStart >= tailHome.size())
        return {};
    // K1ABC leading DL2XY: "K1" + "XY" gives "K1XY".
    const QString merged = head.left(headEnd) + tailHome.mid(tailStart);
    if (merged == first || merged == second || merged.size() < 3)
        return {};
    return merged;
}
