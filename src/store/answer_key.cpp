/*
 * Reads and writes a pileup's answer key as comma-separated text. parse() skips leading blank
 * lines, checks the header, then reads each later line through readLine(). It keeps good lines in
 * file order and records one numbered problem per bad line. LoadAnswerKey() adds the file checks
 * and fails only when the text is no key at all. toLines() writes times with two decimals, pitch
 * and speed rounded to whole numbers and level with one decimal, so a parsed key written again can
 * differ in those digits.
 */
#include "answer_key.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/pileup_store.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int FieldCount = 7;

// Parses in the C locale, so "12.5" is read the same on every system; infinities and NaN are
// refused.
std::optional<double> number(const QString &field)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(field.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<TKeyStation> station(const QString &field)
{
    // Case-insensitive and trimmed: " Caller " and "CALLER" both give TKeyStation::Caller.
    for (TKeyStation s : {TKeyStation::Caller, TKeyStation::Running, TKeyStation::Partial}) {
        if (field.trimmed().compare(KeyStationName(s), Qt::CaseInsensitive) == 0)
            return s;
    }
    return std::nullopt;
}

// The line's transmission, or why it is none.
std::optional<TAnswerKeyLine> readLine(const QString &text, QString *problem)
{
    const QStringList fields = text.split(u',');
    // Exactly seven fields. "1.00,2.50,K1ABC,caller,600,25,-3.0" passes; a call holding a comma
    // adds a field and fails.
    if (fields.size() != FieldCount) {
        *problem = QStringLiteral("%1 fields instead of %2").arg(fields.size()).arg(FieldCount);
        return std::nullopt;
    }
    TAnswerKeyLine line;
    const std::optional<double> second = number(fields.at(0));
    const std::optional<double> endSecond = number(fields.at(1));
    // A negative start is refused; an end equal to the start is accepted as a zero-length sending.
    // A negative end then cannot pass the next test.
    if (!second || !endSecond || *second < 0) {
        *problem = QStringLiteral("the times are not seconds from the start");
        return std::nullopt;
    }
    if (*endSecond < *second) {
        *problem = QStringLiteral("it ends before it starts");
        return std::nullopt;
    }
    line.second = *second;
    line.endSecond = *endSecond;
    // The call is stored with its surrounding control characters and blanks removed; nothing else
    // is checked about it.
    line.call = trimControls(fields.at(2));
    if (line.call.isEmpty()) {
        *problem = QStringLiteral("no call");
        return std::nullopt;
    }
    const std::optional<TKeyStation> who = station(fields.at(3));
    if (!who) {
        *problem = QStringLiteral("unknown station \"%1\"").arg(fields.at(3).trimmed());
        return std::nullopt;
    }
    line.station = *who;
    const std::optional<double> pitch = number(fields.at(4));
    const std::optional<double> wpm = number(fields.at(5));
    // Pitch, speed and level may be any finite number, negative or zero included.
    const std::optional<double> level = number(fields.at(6));
    if (!pitch || !wpm || !level) {
        *problem = QStringLiteral("pitch, speed or level is not a number");
        return std::nullopt;
    }
    line.pitchHz = *pitch;
    line.wpm = *wpm;
    line.levelDb = *level;
    return line;
}

} // namespace

TAnswerKey TAnswerKey::parse(const QStringList &lines)
{
    TAnswerKey key;
    qsizetype at = 0;
    while (at < lines.size() && lines.at(at).trimmed().isEmpty())
        ++at;
    // Only blank lines, or no lines, leaves m_isKey false with one problem.
    if (at == lines.size()) {
        key.m_problems.append(QStringLiteral("The answer key is empty"));
        return key;
    }
    if (lines.at(at).trimmed().compare(Header, Qt::CaseInsensitive) != 0) {
        // Problem line numbers count from 1 and include the blank lines skipped.
        key.m_problems.append(QStringLiteral("Line %1: not the answer-key header \"%2\"").arg(at + 1).arg(Header));
        return key;
    }
    // From here the text counts as a key even if every later line fails; a header alone gives a
    // key with no lines and no problems.
    key.m_isKey = true;
    for (++at; at < lines.size(); ++at) {
        const QString &text = lines.at(at);
        if (text.trimmed().isEmpty())
            continue;
        QString problem;
        if (const std::optional<TAnswerKeyLine> line = readLine(text, &problem))
            key.m_lines.append(*line);
        else
            key.m_problems.append(QStringLiteral("Line %1: %2").arg(at + 1).arg(problem));
    }
    return key;
}

// The lines are taken as given, without the checks readLine() applies.
TAnswerKey TAnswerKey::fromLines(const QList<TAnswerKeyLine> &lines)
{
    TAnswerKey key;
    key.m_isKey = true;
    key.m_lines = lines;
    return key;
}

QStringList TAnswerKey::callers() const
{
    QStringList calls;
    QStringList seen;
    for (const TAnswerKeyLine &line : m_lines) {
        // Duplicates are found by the upper-cased call, and the first spelling seen is the one
        // kept. For example, "k1abc" and then "K1ABC" give only "k1abc".
        if (line.station == TKeyStation::Caller && !seen.contains(line.call.toUpper())) {
            seen.append(line.call.toUpper());
            calls.append(line.call);
        }
    }
    return calls;
}

QStringList TAnswerKey::toLines() const
{
    // A level that rounds to nothing is written "0.0", never "-0.0".
    const auto decibels = [](double level) {
        const QString text = QString::number(level, 'f', 1);
        // For example, -0.04 formats as "-0.0" and is written "0.0".
        return text == QStringLiteral("-0.0") ? QStringLiteral("0.0") : text;
    };
    QStringList text = {Header};
    for (const TAnswerKeyLine &line : m_lines) {
        text.append(QStringList({KeySecondsText(line.second), KeySecondsText(line.endSecond), line.call,
                                 KeyStationName(line.station), QString::number(qRound(line.pitchHz)),
                                 QString::number(qRound(line.wpm)), decibels(line.levelDb)})
                        .join(u','));
    }
    return text;
}

QList<TAnswerKeyLine> TAnswerKey::sendingsOf(const QString &call) const
{
    const QString wanted = trimControls(call);
    QList<TAnswerKeyLine> sendings;
    for (const TAnswerKeyLine &line : m_lines) {
        if (line.station == TKeyStation::Caller && sameName(line.call, wanted))
            sendings.append(line);
    }
    // Stable, so sendings that start at the same second keep their file order.
    std::stable_sort(sendings.begin(), sendings.end(),
                     [](const TAnswerKeyLine &a, const TAnswerKeyLine &b) { return a.second < b.second; });
    return sendings;
}

QString KeyStationName(TKeyStation station)
{
    switch (station) {
    case TKeyStation::Caller:
        return QStringLiteral("caller");
    case TKeyStation::Running:
        return QStringLiteral("running");
    case TKeyStation::Partial:
        return QStringLiteral("partial");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QString KeySecondsText(double seconds)
{
    return QString::number(seconds, 'f', 2);
}

QString AnswerKeyFile(const TPileupStore &store, const TPileupName &pileup)
{
    return childPath(store.programPileupFolder(pileup), TAnswerKey::FileName);
}

bool LoadAnswerKey(const QString &file, TAnswerKey *key, QString *error)
{
    *key = TAnswerKey();
    if (!fileExists(file)) {
        if (error)
            *error = QStringLiteral("There is no answer key \"%1\"").arg(file);
        return false;
    }
    TTextFile text;
    if (!readTextFile(file, &text, error))
        return false;
    TAnswerKey parsed = TAnswerKey::parse(text.lines);
    if (!parsed.isKey()) {
        // A text that is no key always carries at least one problem from parse(), so the reason is
        // never empty here.
        if (error)
            *error = parsed.problems().value(0);
        return false;
    }
    *key = std::move(parsed);
    return true;
}

bool WriteAnswerKey(const QString &file, const TAnswerKey &key, QString *error)
{
    return writeTextFile(file, key.toLines(), TextEncoding::Utf8, error);
}
