/*
 * Checks the text-file layer: decoding bytes by their mark or by their content, splitting lines at
 * CRLF, LF or CR, writing CRLF-ended lines in a chosen encoding, and finding files on disk or
 * finding them gone. TNameList keeps the encoding it found on load for its save, except that a
 * Windows-1252 load is saved as UTF-8 with a mark. Tests that touch the disk each work in their
 * own TempTree.
 */
#include "common/name_list.h"
#include "common/text_file.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// One splitting case: name labels a failure, bytes are the raw file, and lines are what splitting
// must give.
struct LineEndCase
{
    const char *name;
    QByteArray bytes;
    QStringList lines;
};

class LineEnds : public ::testing::TestWithParam<LineEndCase>
{
};

TEST_P(LineEnds, SplitsLinesAsTheWindowsLoaderDoes)
{
    const LineEndCase &c = GetParam();
    EXPECT_EQ(splitTextLines(decodeText(c.bytes)), c.lines) << c.name;
}

// A final line end adds no empty line, so "A1\r\n" and "A1" both give one line. An empty file
// gives no lines, while "\r\n" alone gives one empty line. A CR right after an LF is not joined to
// it, so "A1\n\rB2" gives A1, an empty line, then B2.
INSTANTIATE_TEST_SUITE_P(
    TextFile, LineEnds,
    ::testing::Values(
        LineEndCase{"crlf", "A1\r\nB2\r\n", {"A1", "B2"}},
        LineEndCase{"lf", "A1\nB2\n", {"A1", "B2"}},
        LineEndCase{"cr", "A1\rB2\r", {"A1", "B2"}},
        LineEndCase{"mixed", "A1\r\nB2\nC3\rD4", {"A1", "B2", "C3", "D4"}},
        LineEndCase{"no last end", "A1\r\nB2", {"A1", "B2"}},
        LineEndCase{"empty file", "", {}},
        LineEndCase{"only an end", "\r\n", {""}},
        LineEndCase{"blank lines kept", "A1\r\n\r\n  \r\nB2\r\n", {"A1", "", "  ", "B2"}},
        LineEndCase{"lf then cr is two ends", "A1\n\rB2", {"A1", "", "B2"}}),
    CaseName());

struct EncodingCase
{
    const char *name;
    QByteArray bytes;
    TextEncoding encoding;
    QString text;
};

class Encodings : public ::testing::TestWithParam<EncodingCase>
{
};

TEST_P(Encodings, MarkOrContentSelectsTheEncoding)
{
    const EncodingCase &c = GetParam();
    TextEncoding found = TextEncoding::Utf8;
    EXPECT_EQ(decodeText(c.bytes, &found), c.text) << c.name;
    EXPECT_EQ(found, c.encoding) << c.name;
}

// Bytes that are not valid UTF-8 and carry no mark, such as a lone 0xD6, are read as Windows-1252,
// where 0x80 gives U+20AC and 0x9F gives U+0178. The UTF-16 arrays are given explicit lengths
// because they hold zero bytes.
INSTANTIATE_TEST_SUITE_P(
    TextFile, Encodings,
    ::testing::Values(
        EncodingCase{"ascii", "K1ABC", TextEncoding::Utf8, u"K1ABC"_s},
        EncodingCase{"utf8 without mark", "\xC3\x96H2A", TextEncoding::Utf8, u"\u00D6H2A"_s},
        EncodingCase{"utf8 mark", "\xEF\xBB\xBF\xC3\x96H2A", TextEncoding::Utf8Bom, u"\u00D6H2A"_s},
        EncodingCase{"utf16 le", QByteArray("\xFF\xFE" "A\0" "\xD6\0", 6), TextEncoding::Utf16LeBom, u"A\u00D6"_s},
        EncodingCase{"utf16 be", QByteArray("\xFE\xFF" "\0A" "\0\xD6", 6), TextEncoding::Utf16BeBom, u"A\u00D6"_s},
        EncodingCase{"windows 1252", "\xD6H2 \x80 \x9F", TextEncoding::Windows1252, u"\u00D6H2 \u20AC \u0178"_s}),
    CaseName());

// With no encoding given, the file is UTF-8 without a mark, and the last line gets its CRLF too.
TEST(TextFile, WritesCrLfAfterEveryLineAsPlainUtf8)
{
    TempTree tree;
    const QString path = tree.path("out.txt");
    ASSERT_TRUE(writeTextFile(path, {"K1ABC", "", "W2XYZ"}));
    EXPECT_EQ(tree.readBytes("out.txt"), QByteArray("K1ABC\r\n\r\nW2XYZ\r\n"));
}

TEST(TextFile, EmptyListWritesEmptyFile)
{
    TempTree tree;
    ASSERT_TRUE(writeTextFile(tree.path("empty.txt"), {}));
    EXPECT_TRUE(tree.exists("empty.txt"));
    EXPECT_EQ(tree.readBytes("empty.txt"), QByteArray());
}

TEST(TextFile, NonAsciiWithoutMarkIsWrittenWithAUtf8Mark)
{
    TempTree tree;
    // Read as Windows-1252: the Windows program wrote it.
    tree.writeBytes("in.txt", "\xD6H2A\r\n");
    TNameList list;
    ASSERT_TRUE(list.loadFromFile(tree.path("in.txt")));
    ASSERT_EQ(list.at(0), u"\u00D6H2A"_s);
    // The save writes the UTF-8 mark EF BB BF, and the U+00D6 that was read from byte 0xD6 comes
    // out as C3 96.
    ASSERT_TRUE(list.saveToFile(tree.path("out.txt")));
    EXPECT_EQ(tree.readBytes("out.txt"), QByteArray("\xEF\xBB\xBF\xC3\x96H2A\r\n"));
}

TEST(TextFile, ListReadWithAMarkIsWrittenBackInThatEncoding)
{
    TempTree tree;
    // Ten bytes: the mark, then A, CR, LF and B as two-byte little-endian units. The save keeps
    // the mark and the 16-bit units, so three lines of three units each plus the mark make 20
    // bytes.
    const QByteArray utf16 = QByteArray("\xFF\xFE" "A\0" "\r\0\n\0" "B\0", 10);
    tree.writeBytes("calls.txt", utf16);
    TNameList list;
    ASSERT_TRUE(list.loadFromFile(tree.path("calls.txt")));
    EXPECT_EQ(list.lines(), QStringList({"A", "B"}));
    list.add("C");
    ASSERT_TRUE(list.saveToFile(tree.path("calls.txt")));
    EXPECT_EQ(tree.readBytes("calls.txt"),
              QByteArray("\xFF\xFE" "A\0\r\0\n\0" "B\0\r\0\n\0" "C\0\r\0\n\0", 20));
}

TEST(TextFile, WriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    TempTree tree;
    tree.writeBytes("log.log", "OLD1\r\nOLD2\r\nOLD3\r\n");
    ASSERT_TRUE(writeTextFile(tree.path("log.log"), {"NEW"}));
    EXPECT_EQ(tree.readBytes("log.log"), QByteArray("NEW\r\n"));
    // Only the target file is left in the folder once the write returns.
    EXPECT_EQ(QDir(tree.root()).entryList(QDir::Files), QStringList({"log.log"}));
}

TEST(TextFile, WritingAsSpeltTakesThePathAsItIs)
{
    TempTree tree;
    tree.writeBytes("rp_a.csv", "OLD\r\n");
    // On a case-sensitive file system the two spellings are two files, and only the one spelt as
    // given is written.
    ASSERT_TRUE(writeTextFileAsSpelt(tree.path("RP_A.csv"), {"NEW"}));
    EXPECT_EQ(tree.readBytes("RP_A.csv"), QByteArray("NEW\r\n"));
    EXPECT_EQ(tree.readBytes("rp_a.csv"), QByteArray("OLD\r\n"));
}

TEST(TextFile, ReadingFindsTheFileInOtherLetterCase)
{
    TempTree tree;
    tree.writeBytes("Logs/K1ABC.log", "Q1ABC\r\n");
    QString text;
    // Both the folder and the file name differ in case from what is on disk, and the file is still
    // found.
    ASSERT_TRUE(readText(tree.path("logs/k1abc.LOG"), &text));
    EXPECT_EQ(text, "Q1ABC\r\n");
}

TEST(TextFile, WriteIntoMissingFolderFailsWithAMessage)
{
    TempTree tree;
    QString error;
    EXPECT_FALSE(writeTextFile(tree.path("nowhere/out.txt"), {"X"}, TextEncoding::Utf8, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextFile, ReadingAMissingFileFails)
{
    TempTree tree;
    TTextFile file;
    QString error;
    EXPECT_FALSE(readTextFile(tree.path("missing.txt"), &file, &error));
    EXPECT_TRUE(error.contains("missing.txt"));
}

TEST(TextFile, ReadingAFileThatMayGoTellsGoneFromFailed)
{
    TempTree tree;
    tree.writeBytes("there.log", "K1ABC\r\n");
    // A folder with a log's name exists but cannot be read as a file, so it counts as Failed
    // rather than Gone, and the error names it.
    QDir().mkpath(tree.path("folder.log"));
    QString text;
    QString error;
    EXPECT_EQ(readTextUnlessGone(tree.path("there.log"), &text, &error), TReadOutcome::Read);
    EXPECT_EQ(text, "K1ABC\r\n");
    EXPECT_EQ(readTextUnlessGone(tree.path("missing.log"), &text, &error), TReadOutcome::Gone);
    EXPECT_EQ(readTextUnlessGone(tree.path("folder.log"), &text, &error), TReadOutcome::Failed);
    EXPECT_TRUE(error.contains("folder.log")) << error.toStdString();
}

// Another station clears a run and a new one ends under the same name, over
// and over: a reader finds the log or finds it gone, and never fails on it.
TEST(TextFile, AFileRemovedAndWrittenAgainMeanwhileIsNeverAFailure)
{
    TempTree tree;
    const QString log = tree.path("K1ABC.log");
    std::atomic<bool> stop = false;
    // The writer stops at its own first failure, and the reader stops at its first Failed and
    // reports its error, so failed ends as 0 or 1.
    std::thread other([&] {
        while (!stop) {
            if (!writeTextFile(log, {"K1ABC"}) || !QFile::remove(log))
                break;
        }
    });
    int failed = 0;
    for (int read = 0; read < 5000; ++read) {
        QString text;
        QString error;
        if (readTextUnlessGone(log, &text, &error) == TReadOutcome::Failed) {
            ++failed;
            ADD_FAILURE() << error.toStdString();
            break;
        }
    }
    stop = true;
    other.join();
    EXPECT_EQ(failed, 0);
}

struct RoundTripCase
{
    const char *name;
    QByteArray bytes;
};

class ReadThenWrite : public ::testing::TestWithParam<RoundTripCase>
{
};

// Only the first mark says how the file is encoded; any mark after it is a
// character of the text and must survive a save. Each case is what the writer
// itself would give for its text, so the bytes come back unchanged.
TEST_P(ReadThenWrite, GivesBackTheSameText)
{
    const RoundTripCase &c = GetParam();
    TempTree tree;
    tree.writeBytes("in.txt", c.bytes);
    TNameList list;
    ASSERT_TRUE(list.loadFromFile(tree.path("in.txt")));
    ASSERT_TRUE(list.saveToFile(tree.path("out.txt")));
    EXPECT_EQ(tree.readBytes("out.txt"), c.bytes) << c.name;
}

// In the three-mark case, the first mark selects UTF-8 with a mark and the other two stay as text.
// The writer's mark plus those two give back the same nine bytes.
INSTANTIATE_TEST_SUITE_P(
    TextFile, ReadThenWrite,
    ::testing::Values(
        RoundTripCase{"three utf8 marks", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" "A\r\n"},
        RoundTripCase{"two utf16 le marks", QByteArray("\xFF\xFE\xFF\xFE" "A\0\r\0\n\0", 10)},
        RoundTripCase{"two utf16 be marks", QByteArray("\xFE\xFF\xFE\xFF" "\0A\0\r\0\n", 10)},
        RoundTripCase{"mark inside a line", "\xEF\xBB\xBF" "A\xEF\xBB\xBF" "B\r\n"}),
    CaseName());

TEST(TextFile, Windows1252RoundTripsEveryMappedByte)
{
    QByteArray all;
    // The 224 bytes from 0x20 to 0xFF must survive a decode and re-encode, and lossless must be
    // set.
    for (int b = 0x20; b <= 0xFF; ++b)
        all.append(static_cast<char>(b));
    bool lossless = false;
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(all), &lossless), all);
    EXPECT_TRUE(lossless);
}

} // namespace
