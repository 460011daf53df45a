#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Splits text at any of the separator characters. Runs of separators count as
// one, leading separators are skipped and trailing ones give nothing, so empty
// fields vanish: ",a,,b," -> ["a", "b"].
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
