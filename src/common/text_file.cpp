/*
 * Reads and writes whole text files as lists of lines, keeping the encoding found on reading for
 * writing back. readText caps the bytes it reads and decodes them, the line readers split that
 * text, and readTextUnlessGone retries when the file vanished meanwhile. Writing joins lines with
 * CR LF, picks the encoding through encodingForWriting and commits through QSaveFile.
 * textFileHolds and writeTextFileIfChanged build the same bytes to compare with what is on disk.
 */
#include "text_file.h"

#include <QFile>
#include <QSaveFile>

#include "file_system.h"

#include <algorithm>

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    forEachTextLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString joinTextLines(const QStringList &lines)
{
    // Reserving each line plus its CR LF up front avoids regrowing: ["a", "bc"] reserves 1+2 + 2+2
    // = 7 characters and gives "a\r\nbc\r\n".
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
    QFile in;
    if (!openForReading(in, path, error))
        return false;
    // Read in the size the file says it has (a read allocates what it is
    // asked for), then on until its end or one byte beyond the limit, which
    // tells a file that is too big, also one that grows while it is read.
    QByteArray bytes = in.read(std::min(in.size(), MaxTextFileBytes) + 1);
    // A 10-byte file: the first read asks for 11 and gets 10, then the next read gives nothing and
    // the loop ends. A file past the limit stops at MaxTextFileBytes + 1 bytes, which the size
    // check below refuses.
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
    *text = decodeText(bytes, encoding);
    return true;
}

TReadOutcome readTextUnlessGone(const QString &path, QString *text, QString *error)
{
    // A few tries: each failed one saw the file go, and the next sees it
    // there or not; a file that stays and still cannot be read is a failure.
    constexpr int Tries = 3;
    for (int tried = 1;; ++tried) {
        if (readText(path, text, error))
            return TReadOutcome::Read;
        if (entryGone(path))
            return TReadOutcome::Gone;
        if (tried == Tries)
            return TReadOutcome::Failed;
    }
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
    // QSaveFile writes to a temporary file and puts it in place of realPath only on commit, so a
    // failed open, a short write or a failed commit leaves the old file as it was. The message
    // names path as the caller spelt it, not realPath.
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
    // The encoding written depends on the joined text as well as on readAs, so a file read as
    // unmarked UTF-8 is written back with a mark once its text holds non-ASCII characters.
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

namespace {

bool fileHoldsBytes(const QString &path, const QByteArray &bytes)
{
    QFile in;
    // Sizes are compared first so that a file of another length is not read whole; a file that
    // cannot be opened counts as different.
    return openForReading(in, path) && in.size() == bytes.size() && in.readAll() == bytes;
}

} // namespace

bool textFileHolds(const QString &path, const QStringList &lines, TextEncoding readAs)
{
    return fileHoldsBytes(path, textFileBytes(lines, readAs));
}

bool writeTextFileIfChanged(const QString &path, const QStringList &lines, TextEncoding readAs, QString *error)
{
    const QByteArray bytes = textFileBytes(lines, readAs);
    return fileHoldsBytes(path, bytes) || writeFileAtomically(path, bytes, error);
}

bool writeTextFileAsSpelt(const QString &path, const QStringList &lines, TextEncoding readAs, QString *error)
{
    // The path goes in as realPath unchanged, skipping the resolvePath that writeFileAtomically
    // applies.
    return writeBytesTo(path, path, textFileBytes(lines, readAs), error);
}
