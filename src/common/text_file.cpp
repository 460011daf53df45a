#include "text_file.h"

#include <QFile>
#include <QSaveFile>

#include "file_system.h"

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    forEachTextLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString joinTextLines(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool readText(const QString &path, QString *text, QString *error, TextEncoding *encoding)
{
    // The path as spelt is tried first: nearly always it is right (listings
    // give real names), and searching its folder for the letter case costs a
    // look at the disk for every file of a pileup.
    QFile in(path);
    bool opened = in.open(QIODevice::ReadOnly);
    if (!opened) {
        const QString real = resolvePath(path);
        if (real != path) {
            in.setFileName(real);
            opened = in.open(QIODevice::ReadOnly);
        }
    }
    if (!opened) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), in.errorString());
        return false;
    }
    *text = decodeText(in.readAll(), encoding);
    return true;
}

bool readTextFile(const QString &path, TTextFile *file, QString *error)
{
    QString text;
    if (!readText(path, &text, error, &file->encoding))
        return false;
    file->lines = splitTextLines(text);
    return true;
}

namespace {

bool writeBytesTo(const QString &realPath, const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile out(realPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (error)
            *error = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    return true;
}

QByteArray textFileBytes(const QStringList &lines, TextEncoding readAs)
{
    const QString text = joinTextLines(lines);
    return encodeText(text, encodingForWriting(readAs, text));
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeBytesTo(resolvePath(path), path, bytes, error);
}

bool writeTextFile(const QString &path, const QStringList &lines, TextEncoding readAs, QString *error)
{
    return writeFileAtomically(path, textFileBytes(lines, readAs), error);
}

bool writeTextFileAsSpelt(const QString &path, const QStringList &lines, TextEncoding readAs, QString *error)
{
    return writeBytesTo(path, path, textFileBytes(lines, readAs), error);
}
