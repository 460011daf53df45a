/*
 * Cuts and reads the fields of the program's text lines. splitTokens and firstCommaField drive
 * forEachToken, the first copying every token and the second stopping after one. The integer
 * readers clamp to the 32-bit range as they read; wholeInteger accepts only a fully numeric field
 * and hands it to leadingInteger once checked.
 */
#include "text_tokens.h"

#include <limits>

QStringList splitTokens(QStringView text, QStringView separators)
{
    QStringList tokens;
    forEachToken(text, separators, [&tokens](QStringView token) {
        tokens.append(token.toString());
        return true;
    });
    return tokens;
}

QString firstCommaField(const QString &line)
{
    QString first;
    forEachToken(line, u",", [&first](QStringView token) {
        first = token.toString();
        // Returning false stops forEachToken after the first token; a line of commas alone leaves
        // the field empty.
        return false;
    });
    return first;
}

qint64 leadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    qint64 value = 0;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') {
        // Capping at limit + 1 after each digit keeps value from overflowing on long digit runs
        // while still marking it as out of range: "-99999999999" stops at 2147483648 and gives
        // -2147483648, "99999999999" gives 2147483647.
        value = std::min<qint64>(value * 10 + (text.at(i).unicode() - u'0'), limit + 1);
        ++i;
    }
    if (negative)
        return std::max<qint64>(-value, std::numeric_limits<qint32>::min());
    return std::min(value, limit);
}

QStringView trimmedControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QString trimControls(const QString &text)
{
    const QStringView trimmed = trimmedControls(text);
    // A text without blanks at its ends is shared, not copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

qint64 wholeInteger(QStringView text)
{
    // Digits alone, by far the most common field, are read in one pass.
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    qint64 value = 0;
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits) >= u'0' && text.at(digits) <= u'9') {
        value = std::min<qint64>(value * 10 + (text.at(digits).unicode() - u'0'), limit + 1);
        ++digits;
    }
    // Empty text falls through and gets 0 from the checks below.
    if (digits > 0 && digits == text.size())
        return std::min(value, limit);

    const QStringView trimmed = text.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed.at(i) == u'-' || trimmed.at(i) == u'+'))
        ++i;
    if (i == trimmed.size())
        return 0;
    for (qsizetype j = i; j < trimmed.size(); ++j) {
        if (trimmed.at(j) < u'0' || trimmed.at(j) > u'9')
            return 0;
    }
    // By now trimmed is at most a sign followed by digits, so leadingInteger reads all of it: " -7
    // " gives -7, while "12a" and "-" gave 0 above.
    return leadingInteger(trimmed);
}
