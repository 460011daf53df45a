/*
 * Finds how many milliseconds an audio file plays, returning -1 and setting the error text when it
 * cannot. A file that starts with "RIFF", a size and "WAVE" is measured from its chunk headers
 * alone. Every other file's descriptor goes to mpg123, which scans the frames to count samples.
 * Both paths end in roundedDivision, so lengths round to the nearest millisecond.
 */
#include "audio_file_length.h"

#include "common/file_system.h"

#include <QDir>
#include <QFile>

#include <mpg123.h>

#include <algorithm>
#include <memory>

namespace {

quint32 littleEndian32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    // The bytes are made unsigned first, so a byte of 0x80 or more adds its own value instead of
    // sign-extending into the higher bits.
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 littleEndian16(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return quint16(b[0] | b[1] << 8);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

qint64 roundedDivision(qint64 numerator, qint64 denominator)
{
    // Half the denominator is added before truncating, so the quotient rounds half up: 1500/1000
    // gives 2 and 1499/1000 gives 1. Every caller here checks that its denominator is positive.
    return (numerator + denominator / 2) / denominator;
}

struct TWavFormat
{
    bool found = false;
    quint16 tag = 0;
    quint16 blockAlign = 0;
    quint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
};

bool isWavFile(QFile &file)
{
    const QByteArray head = file.peek(12);
    // Twelve bytes are needed, so a shorter file is never taken for WAV.
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Walks the chunks of a RIFF file. A data chunk that claims more bytes than
// the file holds (a recording cut short, or a streamed file whose sizes were
// never filled in) counts with the bytes that are really there.
qint64 wavLengthMs(QFile &file, const QString &path, QString *error)
{
    const qint64 fileSize = file.size();
    qint64 at = 12;
    TWavFormat format;
    while (at + 8 <= fileSize) {
        file.seek(at);
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const QByteArray id = header.left(4);
        const qint64 size = littleEndian32(header.constData() + 4);
        const qint64 body = at + 8;
        // Only the first 16 bytes of a fmt chunk are read, and any extension is skipped by the
        // jump to the next chunk. A later fmt chunk would replace these values.
        if (id == "fmt " && size >= 16) {
            const QByteArray fmt = file.read(16);
            if (fmt.size() < 16)
                break;
            format.found = true;
            format.tag = littleEndian16(fmt.constData());
            format.sampleRate = littleEndian32(fmt.constData() + 4);
            format.bytesPerSecond = littleEndian32(fmt.constData() + 8);
            format.blockAlign = littleEndian16(fmt.constData() + 12);
        } else if (id == "data") {
            // The data chunk must come after the fmt chunk; one met first ends the walk with an
            // error even if a format follows.
            if (!format.found) {
                setError(error, QStringLiteral("\"%1\" is a WAV file without a format").arg(shown(path)));
                return -1;
            }
            // The body is bounded by what the file really holds: a 1000-byte file whose data body
            // starts at 44 and claims 0xFFFFFFFF bytes counts 956.
            const qint64 dataBytes = std::clamp(fileSize - body, qint64(0), size);
            // PCM, float and extensible formats: whole sample frames; anything
            // compressed: the average byte rate is all the header offers.
            const bool framed = format.tag == 1 || format.tag == 3 || format.tag == 0xFFFE;
            if (framed && format.blockAlign > 0 && format.sampleRate > 0)
                return roundedDivision((dataBytes / format.blockAlign) * 1000, format.sampleRate);
            if (format.bytesPerSecond > 0)
                return roundedDivision(dataBytes * 1000, format.bytesPerSecond);
            setError(error, QStringLiteral("\"%1\" is a WAV file with an unusable format").arg(shown(path)));
            return -1;
        }
        // Chunk bodies are padded to an even length, so a chunk at 12 with size 5 puts the next
        // header at 12 + 8 + 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    setError(error, QStringLiteral("\"%1\" is a WAV file without sample data").arg(shown(path)));
    return -1;
}

struct TMpg123Deleter
{
    void operator()(mpg123_handle *handle) const
    {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

qint64 mpegLengthMs(int fd, const QString &path, QString *error)
{
    const QString notAudio = QStringLiteral("\"%1\" is neither a WAV nor an MP3 file").arg(shown(path));
    mpg123_init();
    int code = MPG123_OK;
    // The deleter closes and deletes the handle on each return below.
    std::unique_ptr<mpg123_handle, TMpg123Deleter> handle(mpg123_new(nullptr, &code));
    if (!handle) {
        setError(error, QString::fromUtf8(mpg123_plain_strerror(code)));
        return -1;
    }
    // MPG123_QUIET stops the library from printing its own messages to standard error.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    if (mpg123_open_fd(handle.get(), fd) != MPG123_OK) {
        setError(error, QStringLiteral("Cannot open \"%1\"").arg(shown(path)));
        return -1;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // Scanning counts every frame, so the length is exact even without a
    // Xing or Info header.
    if (mpg123_scan(handle.get()) != MPG123_OK
        || mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
        setError(error, notAudio);
        return -1;
    }
    const qint64 samples = mpg123_length(handle.get());
    if (samples <= 0) {
        setError(error, notAudio);
        return -1;
    }
    // For example, 441000 samples at a rate of 44100 give 10000 ms.
    return roundedDivision(samples * 1000, rate);
}

} // namespace

qint64 AudioFileLengthMs(const QString &path, QString *error)
{
    QFile file;
    if (!openForReading(file, path, error))
        return -1;
    if (isWavFile(file))
        return wavLengthMs(file, path, error);
    // The descriptor that was checked to be a regular file is the one read.
    return mpegLengthMs(file.handle(), path, error);
}
