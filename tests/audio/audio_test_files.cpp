/*
 * Builds the tests' audio files byte by byte. The WAV is a PCM file with an optional padded LIST
 * chunk and an overridable declared data size. The MP3 is a run of identical MPEG-1 Layer III
 * frames behind an optional ID3v2 tag. The WAV header's numeric fields are written through
 * appendLittleEndian.
 */
#include "audio_test_files.h"

namespace {

// Writes the low size bytes of value, least significant first, as RIFF headers need; 16 over 4
// bytes gives 10 00 00 00.
void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray wavBytes(const TWavShape &shape)
{
    const int blockAlign = shape.channels * shape.bitsPerSample / 8;
    const qint64 dataBytes = shape.frames * blockAlign;
    QByteArray extra;
    if (shape.extraChunk) {
        extra = "LIST";
        appendLittleEndian(extra, 5, 4);
        extra.append("INFOx", 5);
        extra.append('\0');
    }
    QByteArray bytes("RIFF");
    // The RIFF size counts everything after its own field: "WAVE" (4), the fmt chunk with its
    // header (24), the extra chunk, the data header (8) and the samples. Mono 16-bit at 20000
    // frames gives 40036.
    appendLittleEndian(bytes, quint32(4 + 24 + extra.size() + 8 + dataBytes), 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, quint32(shape.channels), 2);
    appendLittleEndian(bytes, quint32(shape.sampleRate), 4);
    appendLittleEndian(bytes, quint32(shape.sampleRate * blockAlign), 4);
    appendLittleEndian(bytes, quint32(blockAlign), 2);
    appendLittleEndian(bytes, quint32(shape.bitsPerSample), 2);
    bytes.append(extra);
    bytes.append("data");
    appendLittleEndian(bytes, quint32(shape.declaredDataBytes >= 0 ? shape.declaredDataBytes : dataBytes), 4);
    // 8-bit PCM is unsigned with 0x80 as its midpoint, while 16-bit is signed with zero as
    // silence.
    const char silence = shape.bitsPerSample == 8 ? char(0x80) : '\0';
    bytes.append(QByteArray(dataBytes, silence));
    return bytes;
}

QByteArray mp3Bytes(const TMp3Shape &shape)
{
    // Index into the MPEG-1 sample-rate table: 0 for 44100, 1 for 48000, 2 for 32000. Any other
    // rate keeps 48000's index.
    int rateIndex = 1;
    if (shape.sampleRate == 44100)
        rateIndex = 0;
    else if (shape.sampleRate == 32000)
        rateIndex = 2;
    const int bitRateIndex = 9; // 128 kbit/s
    // A Layer III frame without padding is 144 x bit rate / sample rate bytes. That is 384 at 48
    // kHz, 576 at 32 kHz, and 417 at 44.1 kHz after integer division.
    const int frameBytes = 144 * 128000 / shape.sampleRate;

    QByteArray frame(frameBytes, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB); // MPEG-1, Layer III, no CRC
    frame[2] = char(bitRateIndex << 4 | rateIndex << 2);
    frame[3] = char(0xC0); // mono

    QByteArray bytes;
    if (shape.id3Tag) {
        bytes.append("ID3\x03\x00\x00", 6);
        bytes.append("\x00\x00\x00\x64", 4); // 100 bytes, as a syncsafe size
        bytes.append(QByteArray(100, '\0'));
    }
    for (int i = 0; i < shape.frames; ++i)
        bytes.append(frame);
    return bytes;
}
