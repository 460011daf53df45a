#pragma once

#include "text_encoding.h"

#include <QString>
#include <QStringList>

// Splits text into lines: CR, LF or CR LF end a line. A last line without an
// end still counts; an ending after the last line adds no empty line.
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

// Writes the lines whole through a temporary file and an atomic rename, so a
// crash never leaves half a file. `readAs` is the encoding the lines were read
// in (see encodingForWriting).
bool writeTextFile(const QString &path, const QStringList &lines,
                   TextEncoding readAs = TextEncoding::Utf8, QString *error = nullptr);

// Writes raw bytes the same way.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
