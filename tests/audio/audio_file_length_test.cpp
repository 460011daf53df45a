/*
 * Checks that AudioFileLengthMs measures WAV and MP3 files from their bytes. Parameterized cases
 * build files with wavBytes or mp3Bytes in a TempTree and compare the returned milliseconds with
 * values worked out from sample rate and frame count. Further tests use files whose extension does
 * not match their content, files with no audio, and paths that are not regular files. Those last
 * two groups expect -1 and a non-empty reason in the error string.
 */
#include "audio_test_files.h"
#include "audio/audio_file_length.h"
#include "common/file_system.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

struct WavCase
{
    const char *name;
    TWavShape shape;
    qint64 expectedMs;
};

// Lets gtest name a failing case by its name field rather than dumping the struct's raw bytes.
void PrintTo(const WavCase &c, std::ostream *os)
{
    *os << c.name;
}

class WavLength : public ::testing::TestWithParam<WavCase>
{
};

TEST_P(WavLength, ComesFromTheFormatAndTheDataThatIsThere)
{
    TempTree tree;
    const QString path = tree.writeBytes("a.wav", wavBytes(GetParam().shape));
    QString error;
    EXPECT_EQ(AudioFileLengthMs(path, &error), GetParam().expectedMs) << error.toStdString();
}

// Each expected length is frames divided by the sample rate, for example 20000 / 8000 Hz = 2500
// ms. DataCutShort declares 16000 data bytes but holds only 4000 frames (8000 bytes), so its 500
// ms comes from the bytes actually present. A declared size of 0xFFFFFFFF likewise gives 6000 /
// 8000 = 750 ms. 8004 / 8000 is 1000.5 ms, which rounds up to 1001.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WavLength,
    ::testing::Values(WavCase{"Mono8kHz", {8000, 1, 16, 20000, false, -1}, 2500},
                      WavCase{"Stereo44kHz", {44100, 2, 16, 44100, false, -1}, 1000},
                      WavCase{"EightBit11kHz", {11025, 1, 8, 3 * 11025, false, -1}, 3000},
                      WavCase{"ChunkOfOddSizeBeforeTheData", {8000, 1, 16, 12000, true, -1}, 1500},
                      WavCase{"DataCutShort", {8000, 1, 16, 4000, false, 16000}, 500},
                      WavCase{"StreamedWithoutSizes", {8000, 1, 16, 6000, false, 0xFFFFFFFF}, 750},
                      WavCase{"RoundedToTheNearestMillisecond", {8000, 1, 16, 8004, false, -1}, 1001}),
    [](const ::testing::TestParamInfo<WavCase> &info) { return std::string(info.param.name); });

struct Mp3Case
{
    const char *name;
    TMp3Shape shape;
    qint64 expectedMs;
};

void PrintTo(const Mp3Case &c, std::ostream *os)
{
    *os << c.name;
}

class Mp3Length : public ::testing::TestWithParam<Mp3Case>
{
};

TEST_P(Mp3Length, CountsEveryFrameOfAFileWithoutALengthHeader)
{
    TempTree tree;
    const QString path = tree.writeBytes("a.mp3", mp3Bytes(GetParam().shape));
    QString error;
    EXPECT_EQ(AudioFileLengthMs(path, &error), GetParam().expectedMs) << error.toStdString();
}

// Each frame holds 1152 samples, so at 48 kHz a frame lasts 24 ms and 50 frames after the tag give
// 1200 ms. At 44.1 kHz, 100 frames are 115200 samples, 2612.24 ms, which comes to 2612.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Mp3Length,
    ::testing::Values(Mp3Case{"At48kHz", {48000, 125, false}, 3000},      // 125 x 24 ms
                      Mp3Case{"At44kHz", {44100, 100, false}, 2612},      // 115200 / 44100 s
                      Mp3Case{"At32kHz", {32000, 250, false}, 9000},      // 250 x 36 ms
                      Mp3Case{"AfterAnId3Tag", {48000, 50, true}, 1200}),
    [](const ::testing::TestParamInfo<Mp3Case> &info) { return std::string(info.param.name); });

TEST(AudioFileLength, GoesByTheContentNotTheName)
{
    TempTree tree;
    // Each file gets the other format's extension. The lengths 16000 / 8000 Hz = 2000 ms and 250 x
    // 24 ms = 6000 ms show each was read by its bytes.
    const QString wavNamedMp3 = tree.writeBytes("really-a-wav.mp3", wavBytes({8000, 1, 16, 16000, false, -1}));
    const QString mp3NamedWav = tree.writeBytes("really-an-mp3.wav", mp3Bytes({48000, 250, false}));
    EXPECT_EQ(AudioFileLengthMs(wavNamedMp3), 2000);
    EXPECT_EQ(AudioFileLengthMs(mp3NamedWav), 6000);
}

TEST(AudioFileLength, FilesWithoutAudioGiveMinusOneAndAReason)
{
    TempTree tree;
    // With zero frames the data chunk is only its 8-byte header, so chopping 8 bytes leaves a file
    // that ends after the format chunk.
    QByteArray noData = wavBytes({8000, 1, 16, 0, false, -1});
    noData.chop(8); // the data chunk's header
    // A missing file, text under an audio extension, an empty file and a WAV without a data chunk
    // each fail in a different way.
    const QStringList paths = {
        tree.path("missing.wav"),
        tree.writeBytes("text.mp3", "K1ABC\r\nN2XYZ\r\n"),
        tree.writeBytes("empty.wav", QByteArray()),
        tree.writeBytes("nodata.wav", noData),
    };
    for (const QString &path : paths) {
        QString error;
        EXPECT_EQ(AudioFileLengthMs(path, &error), -1) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
}

TEST(AudioFileLength, OnlyARegularFileIsMeasured)
{
    // A FIFO would block the measuring, and /dev/zero would be scanned for
    // MPEG frames without end.
    TempTree tree;
    const QStringList paths = {tree.makeFifo("pipe.wav"), tree.makeLink("zero.mp3", "/dev/zero")};
    for (const QString &path : paths) {
        QString error;
        EXPECT_EQ(AudioFileLengthMs(path, &error), -1) << path.toStdString();
        // The reason must name the file that was refused.
        EXPECT_TRUE(error.contains(fileNameOf(path))) << error.toStdString();
    }
}

} // namespace
