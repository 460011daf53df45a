#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// A flag as the program's files write it: the score history's Test Data and
// Timed Scores fields and the settings files' YES/NO values.
inline QString yesNo(bool flag)
{
    return flag ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Calls `visit` with each token of the text, as a view into it, while it
// gives true. Tokens are cut at any of the separator characters; runs of
// separators count as one, leading separators are skipped and trailing ones
// give nothing, so empty fields vanish: ",a,,b," gives "a" and "b".
template <typename Visit>
void forEachToken(QStringView text, QStringView separators, Visit &&visit)
{
    // A loop of our own rather than QStringView::contains: it runs for every
    // character of every line of a timed-score file.
    const auto isSeparator = [separators](QChar c) {
        for (QChar separator : separators) {
            if (c == separator)
                return true;
        }
        return false;
    };
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isSeparator(text.at(i))) {
            if (start >= 0) {
                if (!visit(text.sliced(start, i - start)))
                    return;
                start = -1;
            }
        } else if (start < 0) {
            start = i;
        }
    }
    if (start >= 0)
        visit(text.sliced(start));
}

// The tokens of forEachToken as a list: ",a,,b," -> ["a", "b"].
QStringList splitTokens(QStringView text, QStringView separators);

// The first token of a comma-separated line (leading commas skipped); the whole
// line when it has no comma.
QString firstCommaField(const QString &line);

// The integer at the start of the text: leading white space and one sign are
// allowed, then decimal digits up to the first other character. No digits give
// 0; values beyond the 32-bit range are clamped.
qint64 leadingInteger(QStringView text);

// Removes characters whose code is at most that of the blank (control
// characters and blanks) from both ends.
QString trimControls(const QString &text);
// The same as a view into the text.
QStringView trimmedControls(QStringView text);

// The whole text as a decimal integer: blanks around it and one sign are
// allowed; anything else, or no digits, gives 0.
qint64 wholeInteger(QStringView text);
