// Text decoding: byte-order marks, UTF-8, UTF-16 and Windows-1252, line ends.

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);

    TextEncoding found = TextEncoding::Utf8;
    const QStringList lines = splitTextLines(decodeText(input, &found));

    // What one save writes reads back as the same lines, in the encoding it
    // was written in, and a second save writes the same bytes.
    const QString text = joinTextLines(lines);
    const TextEncoding writeAs = encodingForWriting(found, text);
    const QByteArray saved = encodeText(text, writeAs);
    TextEncoding again = TextEncoding::Utf8;
    const QStringList reread = splitTextLines(decodeText(saved, &again));
    FUZZ_CHECK(reread == lines);
    FUZZ_CHECK(again == writeAs);
    const QString textAgain = joinTextLines(reread);
    FUZZ_CHECK(encodeText(textAgain, encodingForWriting(again, textAgain)) == saved);

    // Every byte has a Windows-1252 character and comes back from it.
    bool lossless = false;
    FUZZ_CHECK(encodeWindows1252(decodeWindows1252(input), &lossless) == input);
    FUZZ_CHECK(lossless);
    return 0;
}
