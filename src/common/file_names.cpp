#include "file_names.h"

#include "file_system.h"

#include <QRegularExpression>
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
    return name.size() >= prefix.size() + ending.size() && name.startsWith(prefix, prefixCase)
        && name.endsWith(ending, Qt::CaseInsensitive);
}

} // namespace

bool IsLogFileName(const QString &path)
{
    return isKind(path, QLatin1String(), Qt::CaseInsensitive, QLatin1String(".log"));
}

bool IsTimedScoreFileName(const QString &path)
{
    return isKind(path, QLatin1String("TS_"), Qt::CaseInsensitive, QLatin1String(".txt"));
}

bool IsReportFileName(const QString &path)
{
    return isKind(path, QLatin1String("RP_"), Qt::CaseSensitive, QLatin1String(".csv"));
}

bool IsOwnTemporaryFileName(const QString &path)
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.(log|txt|csv|rst|wav|mp3)\\.[A-Za-z]{6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileNameOf(path)).hasMatch();
}
