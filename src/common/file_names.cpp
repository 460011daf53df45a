/*
 * Tells file names apart by their text alone, without touching the disk. isPortableFileName checks
 * that a name is usable on every platform; three kind tests compare a prefix and an ending;
 * IsOwnTemporaryFileName matches QSaveFile's leftovers by hand. All functions except
 * isPortableFileName first cut the name from a path with fileNameOf, so folder parts never count.
 */
#include "file_names.h"

#include "file_system.h"

#include <QStringList>

bool isPortableFileName(const QString &name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return false;
    // The stem is the text before the first dot, trimmed and upper-cased, so "com1.txt" and "nul
    // .log" both give a reserved stem and are rejected.
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList reserved = {
        QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
        QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"), QStringLiteral("LPT7"),
        QStringLiteral("LPT8"), QStringLiteral("LPT9"),
    };
    return !reserved.contains(stem);
}

namespace {

bool isKind(const QString &path, QLatin1String prefix, Qt::CaseSensitivity prefixCase, QLatin1String ending)
{
    const QString name = fileNameOf(path);
    // The length check keeps the prefix and the ending from sharing letters.
    return name.size() >= prefix.size() + ending.size() && name.startsWith(prefix, prefixCase)
        && name.endsWith(ending, Qt::CaseInsensitive);
}

} // namespace

bool IsLogFileName(const QString &path)
{
    // With an empty prefix, every start matches and only the ".log" ending, in any case, decides.
    return isKind(path, QLatin1String(), Qt::CaseInsensitive, QLatin1String(".log"));
}

bool IsTimedScoreFileName(const QString &path)
{
    return isKind(path, QLatin1String("TS_"), Qt::CaseInsensitive, QLatin1String(".txt"));
}

bool IsReportFileName(const QString &path)
{
    // Only the "RP_" prefix is case-sensitive; ".CSV" still counts as the ending.
    return isKind(path, QLatin1String("RP_"), Qt::CaseSensitive, QLatin1String(".csv"));
}

// QSaveFile's temporary: the target's name and six random letters,
// "calls.txt.AbCdEf". Matched by hand, not with a regular expression: every
// listing of a folder asks this of each of its names, and the expression cost
// more than the listing itself.
bool IsOwnTemporaryFileName(const QString &path)
{
    constexpr qsizetype Letters = 6;
    constexpr qsizetype Extension = 4; // ".log"
    const QString name = fileNameOf(path);
    // For "calls.txt.AbCdEf" (16 characters), dot is 16 - 6 - 1 = 9, which is where the dot before
    // the letters sits.
    const qsizetype dot = name.size() - Letters - 1;
    // This needs at least one character before the four-character extension, so ".txt.AbCdEf"
    // fails; the check comes before at() so that a short name never indexes out of range.
    if (dot - Extension < 1 || name.at(dot) != u'.')
        return false;
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    // For the example, mid(5, 4) gives ".txt".
    const QStringView extension = QStringView(name).mid(dot - Extension, Extension);
    for (const char *kind : {".log", ".txt", ".csv", ".rst", ".wav", ".mp3"}) {
        if (extension.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
