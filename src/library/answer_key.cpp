/*
 * Reads and writes the answer key as CSV text. parse checks the header, then hands each later line
 * to parseLine, which splits it into seven fields and turns times and levels into whole hundredths
 * or tenths through parseFixed; toLines turns them back with FormatCentiseconds and FormatTenths.
 * StationNames maps the enum to its text both ways, so its order must match TAnswerStation.
 */
#include "answer_key.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "library/pileup_store.h"

#include <QSet>

namespace {

const QString StationNames[] = {QStringLiteral("caller"), QStringLiteral("running"), QStringLiteral("partial")};

// A decimal number with at most `decimals` digits after the point, as a
// whole number of 10^-decimals. No exponent, no thousands separators.
bool parseFixed(const QString &text, int decimals, bool allowNegative, int *value)
{
    QString digits = text;
    bool negative = false;
    if (digits.startsWith(u'-')) {
        if (!allowNegative)
            return false;
        negative = true;
        digits.remove(0, 1);
    }
    // With two decimals "12.5" splits into "12" and "5", padded below to "1250"; "1.234", "12.",
    // ".5" and a bare "-" are refused.
    const QStringList parts = digits.split(u'.');
    if (parts.size() > 2 || parts.first().isEmpty() || (parts.size() == 2 && (parts.last().isEmpty() || parts.last().size() > decimals)))
        return false;
    QString whole = parts.first();
    QString fraction = parts.size() == 2 ? parts.last() : QString();
    while (fraction.size() < decimals)
        fraction += u'0';
    const QString all = whole + fraction;
    // Nine digits at most keep the value below 10^9, inside an int; with two decimals the largest
    // is 9999999.99 seconds.
    if (all.size() > 9 || !std::all_of(all.cbegin(), all.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    *value = all.toInt() * (negative ? -1 : 1);
    return true;
}

bool parseWhole(const QString &text, int *value)
{
    // Six digits at most, so 999999 is the largest pitch or speed; no sign is accepted.
    if (text.isEmpty() || text.size() > 6 || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    *value = text.toInt();
    return true;
}

QString parseLine(const QString &line, TAnswerKeyLine *entry)
{
    // A call holding a comma gives eight fields and is refused.
    QStringList fields = line.split(u',');
    if (fields.size() != 7)
        return QStringLiteral("%1 fields instead of 7").arg(fields.size());
    for (QString &field : fields)
        field = field.trimmed();
    if (!parseFixed(fields.at(0), 2, false, &entry->startCentis))
        return QStringLiteral("Second is not a number of seconds");
    if (!parseFixed(fields.at(1), 2, false, &entry->endCentis) || entry->endCentis < entry->startCentis)
        return QStringLiteral("EndSecond is not a number of seconds from Second on");
    entry->call = fields.at(2);
    if (entry->call.isEmpty())
        return QStringLiteral("Call is empty");
    // The station must match a lower-case name exactly after trimming; a miss gives the array's
    // size, 3.
    const qsizetype station = std::find(std::begin(StationNames), std::end(StationNames), fields.at(3)) - std::begin(StationNames);
    if (station >= qsizetype(std::size(StationNames)))
        return QStringLiteral("Station is \"%1\", not caller, running or partial").arg(fields.at(3));
    entry->station = TAnswerStation(station);
    if (!parseWhole(fields.at(4), &entry->pitchHz))
        return QStringLiteral("PitchHz is not a whole number");
    if (!parseWhole(fields.at(5), &entry->wpm))
        return QStringLiteral("Wpm is not a whole number");
    if (!parseFixed(fields.at(6), 1, true, &entry->levelTenthsDb))
        return QStringLiteral("LevelDb is not a number of decibels");
    return {};
}

} // namespace

QString AnswerStationName(TAnswerStation station)
{
    return StationNames[int(station)];
}

QString FormatCentiseconds(int centis)
{
    // 1234 gives "12.34" and 5 gives "0.05", the hundredths padded to two digits.
    return QStringLiteral("%1.%2").arg(centis / 100).arg(centis % 100, 2, 10, QLatin1Char('0'));
}

QString FormatTenths(int tenths)
{
    // The sign is written apart because -5 / 10 is 0 in C++: -5 tenths gives "-0.5", not "0.-5".
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return QStringLiteral("%1%2.%3").arg(tenths < 0 ? QStringLiteral("-") : QString()).arg(magnitude / 10).arg(magnitude % 10);
}

QStringList TAnswerKey::callers() const
{
    QStringList calls;
    QSet<QString> seen;
    for (const TAnswerKeyLine &line : lines) {
        // Calls are compared upper-cased, so "k1abc" after "K1ABC" is passed over and the first
        // spelling is kept.
        if (line.station == TAnswerStation::Caller && !seen.contains(line.call.toUpper())) {
            seen.insert(line.call.toUpper());
            calls.append(line.call);
        }
    }
    return calls;
}

QStringList TAnswerKey::toLines() const
{
    QStringList text = {AnswerKeyTexts::Header};
    for (const TAnswerKeyLine &line : lines) {
        text.append(QStringList({FormatCentiseconds(line.startCentis), FormatCentiseconds(line.endCentis), line.call,
                                 AnswerStationName(line.station), QString::number(line.pitchHz),
                                 QString::number(line.wpm), FormatTenths(line.levelTenthsDb)})
                        .join(u','));
    }
    return text;
}

bool TAnswerKey::parse(const QStringList &lines, TAnswerKey *key, QString *error)
{
    key->lines.clear();
    bool headerSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Line numbers in messages count from 1 and include blank lines, so they match the file as
        // an editor shows it.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (!headerSeen) {
            // Blank lines before the header are allowed and the header's letter case is ignored;
            // any other first line fails at once.
            if (line.compare(AnswerKeyTexts::Header, Qt::CaseInsensitive) != 0) {
                *error = QStringLiteral("line %1: the header must be \"%2\"").arg(i + 1).arg(AnswerKeyTexts::Header);
                return false;
            }
            headerSeen = true;
            continue;
        }
        TAnswerKeyLine entry;
        const QString problem = parseLine(line, &entry);
        if (!problem.isEmpty()) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(problem);
            // Clearing keeps the rule that a failed parse leaves key empty, even after good lines
            // were added.
            key->lines.clear();
            return false;
        }
        key->lines.append(entry);
    }
    // Reached on empty or all-blank input; nothing was added, so key is already empty.
    if (!headerSeen) {
        *error = QStringLiteral("the header \"%1\" is missing").arg(AnswerKeyTexts::Header);
        return false;
    }
    return true;
}

bool TAnswerKey::parseText(const QString &text, TAnswerKey *key, QString *error)
{
    // A byte-order mark left in decoded text is not part of the header.
    return parse(splitTextLines(text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text), key, error);
}

QString AnswerKeyPath(const TPileupStore &store, const QString &pileup)
{
    return childPath(store.programPileupFolder(pileup), AnswerKeyTexts::FileName);
}

bool ReadAnswerKey(const QString &path, TAnswerKey *key, QString *error)
{
    TTextFile file;
    QString problem;
    // A read failure and a parse failure give the same message: the file's path, then the reason.
    if (!readTextFile(path, &file, &problem) || !TAnswerKey::parse(file.lines, key, &problem)) {
        *error = QStringLiteral("The answer key \"%1\": %2").arg(path, problem);
        return false;
    }
    return true;
}

bool WriteAnswerKey(const QString &path, const TAnswerKey &key, QString *error)
{
    return writeTextFile(path, key.toLines(), TextEncoding::Utf8, error);
}
