/*
 * Tests the answer key's text form. A fixed key of six sendings is written as a header plus one
 * CSV line each, with seconds in hundredths and levels in tenths, then parsed back to equal lines
 * and written to and read from a pileup folder. A parameterized suite feeds parseText texts with
 * other line ends, blank lines or a byte-order mark, which must read, and malformed texts, which
 * must be refused with an error naming the line or field while leaving the key empty.
 */
#include "library/answer_key.h"
#include "library/pileup_store.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

const QString Header = QStringLiteral("Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb");

// Seconds are held in hundredths and levels in tenths, so 1365 is written "13.65" and -55 is
// written "-5.5". EA8/DL1ABC appears twice, beside a running station and a partial, so that
// callers() lists only callers, each once, in the order first sent.
TAnswerKey sampleKey()
{
    TAnswerKey key;
    key.lines = {
        {1365, 1936, "W1AW", TAnswerStation::Running, 600, 33, 0},
        {1945, 2181, "EA8/DL1ABC", TAnswerStation::Caller, 575, 33, -55},
        {1980, 2208, "K1XY", TAnswerStation::Caller, 546, 29, -25},
        {2461, 2690, "DL1", TAnswerStation::Partial, 600, 33, 0},
        {2700, 2950, "EA8/DL1ABC", TAnswerStation::Caller, 575, 33, -55},
        {3001, 3402, "G4ZZ", TAnswerStation::Caller, 610, 30, -250},
    };
    return key;
}

TEST(AnswerKey, IsWrittenAsItsHeaderAndOneLineASending)
{
    EXPECT_EQ(sampleKey().toLines(), QStringList({
                                         Header,
                                         "13.65,19.36,W1AW,running,600,33,0.0",
                                         "19.45,21.81,EA8/DL1ABC,caller,575,33,-5.5",
                                         "19.80,22.08,K1XY,caller,546,29,-2.5",
                                         "24.61,26.90,DL1,partial,600,33,0.0",
                                         "27.00,29.50,EA8/DL1ABC,caller,575,33,-5.5",
                                         "30.01,34.02,G4ZZ,caller,610,30,-25.0",
                                     }));
    EXPECT_EQ(sampleKey().callers(), QStringList({"EA8/DL1ABC", "K1XY", "G4ZZ"}));
    // Small values keep their leading zero and sign: 5 hundredths gives "0.05", and -5 tenths
    // gives "-0.5".
    EXPECT_EQ(FormatCentiseconds(5), "0.05");
    EXPECT_EQ(FormatTenths(-5), "-0.5");
    EXPECT_EQ(FormatTenths(7), "0.7");
}

TEST(AnswerKey, ReadsBackWhatItWrites)
{
    TAnswerKey read;
    QString error;
    ASSERT_TRUE(TAnswerKey::parse(sampleKey().toLines(), &read, &error)) << error.toStdString();
    EXPECT_EQ(read.lines, sampleKey().lines);

    TempTree tree;
    const TPileupStore store(tree.root(), tree.path("data/"));
    tree.makeFolder("Alpha");
    ASSERT_TRUE(WriteAnswerKey(AnswerKeyPath(store, "Alpha"), sampleKey(), &error)) << error.toStdString();
    const QByteArray bytes = tree.readBytes("Alpha/AnswerKey.csv");
    // The header and six lines each end in CRLF, giving 7 CRLFs and no bare LF.
    EXPECT_TRUE(bytes.startsWith(Header.toLatin1() + "\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 7);
    TAnswerKey fromFile;
    // The lowercase name still reaches the folder made as "Alpha".
    ASSERT_TRUE(ReadAnswerKey(AnswerKeyPath(store, "alpha"), &fromFile, &error)) << error.toStdString();
    EXPECT_EQ(fromFile.lines, sampleKey().lines);
}

struct TextCase
{
    const char *name;
    QString text;
    int lines; // -1: refused
    // Text the error must contain when the case is refused; accepted cases leave it empty.
    const char *errorPart;
};

// Lets gtest show a failing case by its name rather than by its text.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnswerKeyText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(AnswerKeyText, IsReadOrRefusedWithTheLine)
{
    TAnswerKey key;
    QString error;
    const bool ok = TAnswerKey::parseText(GetParam().text, &key, &error);
    if (GetParam().lines < 0) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.contains(QLatin1String(GetParam().errorPart))) << error.toStdString();
        // A refused text must leave the key without lines, not partly filled.
        EXPECT_TRUE(key.lines.isEmpty());
    } else {
        EXPECT_TRUE(ok) << error.toStdString();
        EXPECT_EQ(key.lines.size(), GetParam().lines);
    }
}

const QString Line1 = QStringLiteral("1.00,2.50,K1ABC,caller,610,28,-3.5");
const QString Line2 = QStringLiteral("3.00,4.00,W1AW,running,600,30,0.0");

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerKeyText,
    ::testing::Values(
        TextCase{"crlf", Header + "\r\n" + Line1 + "\r\n" + Line2 + "\r\n", 2, ""},
        TextCase{"lf", Header + "\n" + Line1 + "\n" + Line2 + "\n", 2, ""},
        TextCase{"cr", Header + "\r" + Line1 + "\r" + Line2 + "\r", 2, ""},
        TextCase{"no last line end", Header + "\r\n" + Line1 + "\r\n" + Line2, 2, ""},
        TextCase{"byte-order mark", QChar(0xFEFF) + Header + "\r\n" + Line1 + "\r\n", 1, ""},
        TextCase{"blank lines", "\r\n" + Header + "\r\n\r\n" + Line1 + "\r\n  \r\n", 1, ""},
        TextCase{"only the header", Header + "\r\n", 0, ""},
        TextCase{"whole seconds and one decimal", Header + "\n1,2.5,K1ABC,caller,610,28,-3\n", 1, ""},
        TextCase{"empty", "", -1, "header"},
        TextCase{"no header", Line1 + "\r\n", -1, "line 1"},
        TextCase{"short line", Header + "\n1.00,2.00,K1ABC,caller,610,28\n", -1, "line 2: 6 fields"},
        TextCase{"unknown station", Header + "\n1.00,2.00,K1ABC,nearby,610,28,0.0\n", -1, "line 2: Station"},
        TextCase{"end before start", Header + "\n" + Line1 + "\n3.00,2.00,K1ABC,caller,610,28,0.0\n", -1, "line 3"},
        TextCase{"three decimals", Header + "\n1.001,2.00,K1ABC,caller,610,28,0.0\n", -1, "Second"},
        TextCase{"negative second", Header + "\n-1.00,2.00,K1ABC,caller,610,28,0.0\n", -1, "Second"},
        TextCase{"pitch with a point", Header + "\n1.00,2.00,K1ABC,caller,610.5,28,0.0\n", -1, "PitchHz"},
        TextCase{"level in words", Header + "\n1.00,2.00,K1ABC,caller,610,28,loud\n", -1, "LevelDb"},
        TextCase{"empty call", Header + "\n1.00,2.00,,caller,610,28,0.0\n", -1, "Call"}),
    CaseName());

} // namespace
