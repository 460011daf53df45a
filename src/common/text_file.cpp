#include "text_file.h"

#include <QFile>
#include <QSaveFile>

#include "file_system.h"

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
    QFile in(resolvePath(path));
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), in.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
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
