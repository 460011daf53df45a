#pragma once

#include <QByteArray>
#include <QString>

// How a text file was (or is to be) stored on disk.
enum class TextEncoding {
    Utf8,        // no byte-order mark
    Utf8Bom,
    Utf16LeBom,
    Utf16BeBom,
    Windows1252, // what the Windows program writes: the ANSI code page, no mark
};

// Decodes a whole file. A UTF-8 or UTF-16 byte-order mark selects that encoding;
// without one, bytes that are valid UTF-8 are read as UTF-8, anything else as
// Windows-1252.
QString decodeText(const QByteArray &bytes, TextEncoding *found = nullptr);

QByteArray encodeText(const QString &text, TextEncoding encoding);

// The encoding a list read in `readAs` is written back in. Text that carries a
// mark keeps it. Text without one is written as UTF-8 without a mark when it is
// plain ASCII (byte for byte what the Windows program writes), and as UTF-8 with
// a mark otherwise, so that the Windows program, which reads unmarked files in
// its ANSI code page, sees the same characters we do.
TextEncoding encodingForWriting(TextEncoding readAs, const QString &text);

bool hasByteOrderMark(TextEncoding encoding);

QString decodeWindows1252(const QByteArray &bytes);
QByteArray encodeWindows1252(const QString &text, bool *lossless = nullptr);
