#pragma once

#include "text_encoding.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Calls `visit` with each line of the text, in order, as a view into it: CR,
// LF or CR LF end a line. A last line without an end still counts; an ending
// after the last line adds no empty line. Reading a log copies no line.
template <typename Visit>
void forEachTextLine(QStringView text, Visit &&visit)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            visit(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < size)
        visit(text.sliced(start));
}

// The lines of forEachTextLine as a list.
QStringList splitTextLines(const QString &text);

// Joins lines with CR LF after every line.
QString joinTextLines(const QStringList &lines);

// No file of the program comes near this size; a bigger one is refused
// rather than read whole into memory.
constexpr qint64 MaxTextFileBytes = 64 * 1024 * 1024;

struct TTextFile
{
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads a whole text file. Gives false and an error text when it cannot be read.
bool readTextFile(const QString &path, TTextFile *file, QString *error = nullptr);
// The same, as one text with its line ends.
bool readText(const QString &path, QString *text, QString *error = nullptr, TextEncoding *encoding = nullptr);

enum class TReadOutcome { Read, Gone, Failed };
// readText for a file that another station may remove, or remove and write
// anew, at any moment (a run's log on a shared folder). Gone when there is no
// such file any more; a read that failed because the file went and came back
// meanwhile is tried again, so only a file that stays and cannot be read fails.
TReadOutcome readTextUnlessGone(const QString &path, QString *text, QString *error = nullptr);

// Writes the lines whole through a temporary file and an atomic rename, so a
// crash never leaves half a file. `readAs` is the encoding the lines were read
// in (see encodingForWriting).
bool writeTextFile(const QString &path, const QStringList &lines,
                   TextEncoding readAs = TextEncoding::Utf8, QString *error = nullptr);

// True when the file holds exactly the bytes writeTextFile would give it.
bool textFileHolds(const QString &path, const QStringList &lines, TextEncoding readAs = TextEncoding::Utf8);

// writeTextFile, except that a file that already holds exactly the bytes it
// would get is left alone: nothing is written or synced to the disk.
bool writeTextFileIfChanged(const QString &path, const QStringList &lines,
                            TextEncoding readAs = TextEncoding::Utf8, QString *error = nullptr);

// Writes raw bytes the same way.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// writeTextFile to a path whose letter case is already that on disk, as
// TFolderEntries gives it: the folder is not searched for the name again.
bool writeTextFileAsSpelt(const QString &path, const QStringList &lines,
                          TextEncoding readAs = TextEncoding::Utf8, QString *error = nullptr);
