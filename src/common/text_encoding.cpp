/*
 * Recognises and converts the encodings of text files. A byte-order mark picks UTF-8 or UTF-16;
 * without one, valid UTF-8 is taken as such and anything else as Windows-1252. decodeText reports
 * what it found, encodeText writes text back in it, and encodingForWriting chooses what to write.
 */
#include "text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// Characters 0x80..0x9F of Windows-1252. The five unassigned bytes map to the
// code point of the same value, as Windows itself does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes are compared as unsigned, so prefixes above 0x7F match whatever the signedness of char.
// Input shorter than the prefix never matches.
bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < static_cast<qsizetype>(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : prefix) {
        if (static_cast<unsigned char>(bytes.at(i++)) != c)
            return false;
    }
    return true;
}

// The caller has taken off the one mark that selects the encoding. Qt's
// decoder would drop a second one as well, so a file that begins with several
// marks would lose one at each save; any further mark is text and is kept.
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes, bool *ok = nullptr)
{
    // Stateless means the whole input is decoded in one go, with nothing held back for a later
    // call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (ok)
        *ok = !decoder.hasError();
    return text;
}

// Empty text counts as ASCII. Any unit above 0x7F, surrogates included, makes the result false.
bool isAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace

// Each byte gives exactly one unit. Bytes below 0x80 and from 0xA0 keep their value, and only
// 0x80..0x9F go through the table, so 0x80 gives U+20AC.
QString decodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x80 && c <= 0x9F)
            text.append(QChar(kHighControls[c - 0x80]));
        else
            text.append(QChar(static_cast<char16_t>(c)));
    }
    return text;
}

// Works as the inverse of decodeWindows1252. Units below 0x80 or in 0xA0..0xFF are written as
// themselves, and a table unit becomes 0x80 plus its position, so U+20AC gives 0x80. Anything else
// becomes '?' and clears *lossless; a surrogate pair gives two '?'.
QByteArray encodeWindows1252(const QString &text, bool *lossless)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool allMapped = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        const auto *found = std::find(kHighControls.begin(), kHighControls.end(), u);
        if (found != kHighControls.end()) {
            bytes.append(static_cast<char>(0x80 + (found - kHighControls.begin())));
        } else {
            bytes.append('?');
            allMapped = false;
        }
    }
    if (lossless)
        *lossless = allMapped;
    return bytes;
}

QString decodeText(const QByteArray &bytes, TextEncoding *found)
{
    TextEncoding encoding = TextEncoding::Utf8;
    QString text;
    // Only the matched mark is sliced off before decoding; an FF FE prefix is always read as
    // UTF-16 LE.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        encoding = TextEncoding::Utf8Bom;
        text = decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    } else if (startsWith(bytes, {0xFF, 0xFE})) {
        encoding = TextEncoding::Utf16LeBom;
        text = decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    } else if (startsWith(bytes, {0xFE, 0xFF})) {
        encoding = TextEncoding::Utf16BeBom;
        text = decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    } else {
        // Without a mark, one invalid UTF-8 sequence anywhere switches the whole text to
        // Windows-1252, which accepts any bytes. Empty input stays Utf8.
        bool valid = false;
        text = decodeWith(QStringConverter::Utf8, bytes, &valid);
        if (!valid) {
            encoding = TextEncoding::Windows1252;
            text = decodeWindows1252(bytes);
        }
    }
    if (found)
        *found = encoding;
    return text;
}

QByteArray encodeText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8();
    case TextEncoding::Utf16LeBom: {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        // The encoder is not asked to write a mark, so it is prepended here.
        return QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text));
    }
    case TextEncoding::Utf16BeBom: {
        QStringEncoder encoder(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF", 2) + QByteArray(encoder.encode(text));
    }
    case TextEncoding::Windows1252:
        return encodeWindows1252(text);
    }
    // Reached only for a value outside the enumerators, which is written as plain UTF-8.
    return text.toUtf8();
}

bool hasByteOrderMark(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8Bom || encoding == TextEncoding::Utf16LeBom
        || encoding == TextEncoding::Utf16BeBom;
}

// A file read with a mark keeps it. Otherwise ASCII text is written as plain UTF-8 and any other
// text gains a UTF-8 mark, so a Windows-1252 file holding an "é" comes back as UTF-8 with a mark.
TextEncoding encodingForWriting(TextEncoding readAs, const QString &text)
{
    if (hasByteOrderMark(readAs))
        return readAs;
    return isAscii(text) ? TextEncoding::Utf8 : TextEncoding::Utf8Bom;
}
