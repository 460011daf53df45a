#include "text_file.h"

#include <QFile>
#include <QSaveFile>

#include "file_system.h"

#include <algorithm>

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QString joinTextLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool readTextFile(const QString &path, TTextFile *file, QString *error)
{
    QFile in;
    if (!openForReading(in, path, error))
        return false;
    // Read in the size the file says it has (a read allocates what it is
    // asked for), then on until its end or one byte beyond the limit, which
    // tells a file that is too big, also one that grows while it is read.
    QByteArray bytes = in.read(std::min(in.size(), MaxTextFileBytes) + 1);
    while (bytes.size() <= MaxTextFileBytes && in.error() == QFileDevice::NoError) {
        const QByteArray more = in.read(std::min<qint64>(64 * 1024, MaxTextFileBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (in.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Cannot read file \"%1\". %2").arg(QDir::toNativeSeparators(path), in.errorString());
        return false;
    }
    if (bytes.size() > MaxTextFileBytes) {
        if (error)
            *error = QStringLiteral("The file \"%1\" is larger than %2 MB, far more than any file of the program "
                                    "holds, and was not read.")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(MaxTextFileBytes / (1024 * 1024));
        return false;
    }
    file->lines = splitTextLines(decodeText(bytes, &file->encoding));
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile out(resolvePath(path));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (error)
            *error = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    return true;
}

bool writeTextFile(const QString &path, const QStringList &lines, TextEncoding readAs, QString *error)
{
    const QString text = joinTextLines(lines);
    return writeFileAtomically(path, encodeText(text, encodingForWriting(readAs, text)), error);
}
