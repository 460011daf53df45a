/*
 * Tests reading, writing and finding a pileup's answer key, a CSV of timed transmissions under a
 * fixed seven-field header. parseBytes passes raw bytes through decodeText and splitTextLines
 * before TAnswerKey::parse, the same chain whatever the line ends. A parsed key reports whether a
 * header was found, the transmissions it could read and one problem text for each line it left
 * out. AnswerKeyFile finds the file in the pileup's program folder without regard to letter case,
 * and LoadAnswerKey and WriteAnswerKey move keys to and from disk. The last test checks that a
 * written key reads back equal.
 */
#include "store/answer_key.h"
#include "store/pileup_store.h"
#include "store/answer_key.h"
#include "common/text_encoding.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "support/case_name.h"
#include "support/pileup_tree.h"

#include <gtest/gtest.h>

namespace {

// Field order: start and end seconds, call, station kind, pitch in hertz, speed in words per
// minute, level in decibels.
const QByteArray kHeader = "Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb";

// A key as the generator writes it, with the line ends of each case.
QByteArray keyBytes(const char *end)
{
    // The header plus five transmissions; the last repeats DL1ABC in lower case, and the partial
    // call DL? still counts as a line.
    const QList<QByteArray> lines = {kHeader, "16.00,19.42,CQ TEST K9RS,running,600,28,0.0",
                                     "20.10,22.75,DL1ABC,caller,612,26,-12.5", "21.00,22.10,W1/K2XY,caller,598,31,-20",
                                     "25.30,26.00,DL?,partial,600,28,0.0", "31.50,34.05,dl1abc,caller,612,26,-12.5"};
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + end;
    return bytes;
}

TAnswerKey parseBytes(const QByteArray &bytes)
{
    return TAnswerKey::parse(splitTextLines(decodeText(bytes)));
}

struct LineEndCase
{
    const char *name;
    const char *end;
};

class AnswerKeyLineEnds : public ::testing::TestWithParam<LineEndCase>
{
};

TEST_P(AnswerKeyLineEnds, ReadsEveryTransmission)
{
    // Runs once for each of CRLF, LF and bare CR.
    const TAnswerKey key = parseBytes(keyBytes(GetParam().end));
    ASSERT_TRUE(key.isKey());
    EXPECT_TRUE(key.problems().isEmpty()) << key.problems().join(u'|').toStdString();
    ASSERT_EQ(key.lines().size(), 5);
    // Index 1 is the first caller; the header is not among the lines.
    const TAnswerKeyLine &caller = key.lines().at(1);
    EXPECT_DOUBLE_EQ(caller.second, 20.10);
    EXPECT_DOUBLE_EQ(caller.endSecond, 22.75);
    EXPECT_EQ(caller.call, "DL1ABC");
    EXPECT_EQ(caller.station, TKeyStation::Caller);
    EXPECT_DOUBLE_EQ(caller.pitchHz, 612);
    EXPECT_DOUBLE_EQ(caller.wpm, 26);
    EXPECT_DOUBLE_EQ(caller.levelDb, -12.5);
    EXPECT_EQ(key.lines().at(0).station, TKeyStation::Running);
    EXPECT_EQ(key.lines().at(3).station, TKeyStation::Partial);
}

INSTANTIATE_TEST_SUITE_P(AnswerKey, AnswerKeyLineEnds,
                         ::testing::Values(LineEndCase{"crlf", "\r\n"}, LineEndCase{"lf", "\n"},
                                           LineEndCase{"cr", "\r"}),
                         CaseName());

TEST(AnswerKey, AnEmptyTextIsNoKey)
{
    // A null array and one holding only blank and space-only lines both count as empty.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\r\n  \r\n")}) {
        const TAnswerKey key = parseBytes(bytes);
        EXPECT_FALSE(key.isKey());
        EXPECT_EQ(key.problems(), QStringList({"The answer key is empty"}));
        EXPECT_TRUE(key.lines().isEmpty());
    }
}

TEST(AnswerKey, TheHeaderAloneIsAKeyWithoutTransmissions)
{
    // The header is accepted with or without a final line end, in lower case, and with blank lines
    // around it.
    for (const QByteArray &bytes : {kHeader, kHeader + "\r\n", "\r\n" + kHeader.toLower() + "\r\n\r\n"}) {
        const TAnswerKey key = parseBytes(bytes);
        EXPECT_TRUE(key.isKey());
        EXPECT_TRUE(key.lines().isEmpty());
        EXPECT_TRUE(key.problems().isEmpty());
    }
}

TEST(AnswerKey, WithoutItsHeaderATextIsNoKey)
{
    const TAnswerKey key = parseBytes("20.10,22.75,DL1ABC,caller,612,26,-12.5\r\n");
    EXPECT_FALSE(key.isKey());
    EXPECT_TRUE(key.lines().isEmpty());
    ASSERT_EQ(key.problems().size(), 1);
    EXPECT_TRUE(key.problems().first().startsWith("Line 1: not the answer-key header")) << key.problems().first().toStdString();
}

TEST(AnswerKey, LinesThatCannotBeReadAreLeftOutAndNamed)
{
    const TAnswerKey key = parseBytes(kHeader + "\r\n"
                                                "20.10,22.75,DL1ABC,caller,612,26,-12.5\r\n"
                                                "21.00,22.10,K2XY,caller,598\r\n"
                                                "abc,22.10,K2XY,caller,598,31,-20\r\n"
                                                "-1.00,2.10,K2XY,caller,598,31,-20\r\n"
                                                "30.00,29.00,K2XY,caller,598,31,-20\r\n"
                                                "30.00,31.00,K2XY,listener,598,31,-20\r\n"
                                                "30.00,31.00, ,caller,598,31,-20\r\n"
                                                "30.00,31.00,K2XY,caller,loud,31,-20\r\n"
                                                "\r\n"
                                                "40.00,41.50,K2XY,caller,598,31,-20\r\n");
    ASSERT_TRUE(key.isKey());
    ASSERT_EQ(key.lines().size(), 2);
    EXPECT_EQ(key.lines().at(0).call, "DL1ABC");
    EXPECT_EQ(key.lines().at(1).call, "K2XY");
    // A negative start is reported like a time that is not a number; each bad line is named once,
    // and the key stays a key.
    EXPECT_EQ(key.problems(), QStringList({"Line 3: 5 fields instead of 7",
                                           "Line 4: the times are not seconds from the start",
                                           "Line 5: the times are not seconds from the start",
                                           "Line 6: it ends before it starts", "Line 7: unknown station \"listener\"",
                                           "Line 8: no call", "Line 9: pitch, speed or level is not a number"}));
}

TEST(AnswerKey, SendingsOfACallAreItsCallersTransmissionsInTimeOrder)
{
    // DL1ABC appears twice as caller, out of time order and in mixed case, and also as partial and
    // as running; DL1ABD differs by one letter.
    const TAnswerKey key = parseBytes(kHeader + "\r\n"
                                                "31.50,34.05,dl1abc,caller,612,26,-12.5\r\n"
                                                "20.10,22.75,DL1ABC,caller,612,26,-12.5\r\n"
                                                "25.30,26.00,DL1ABC,partial,600,28,0.0\r\n"
                                                "27.00,29.00,DL1ABC,running,600,28,0.0\r\n"
                                                "28.00,30.00,DL1ABD,caller,600,28,0.0\r\n");
    // The call asked for is trimmed and compared without letter case; only caller lines match,
    // sorted by start second.
    const QList<TAnswerKeyLine> sendings = key.sendingsOf(" Dl1Abc ");
    ASSERT_EQ(sendings.size(), 2);
    // KeySecondsText prints seconds with two decimals.
    EXPECT_EQ(KeySecondsText(sendings.at(0).second), "20.10");
    EXPECT_EQ(KeySecondsText(sendings.at(1).second), "31.50");
    // A call with no caller line gives an empty list.
    EXPECT_TRUE(key.sendingsOf("K9RS").isEmpty());
}

TEST(AnswerKey, LoadsTheKeyBesideThePileupsWavesAndChecks)
{
    PileupTree tree;
    // With no file present, the expected name is AnswerKey.csv in the pileup's folder under the
    // program folder.
    const QString file = AnswerKeyFile(tree.store, "Evening");
    EXPECT_EQ(file, tree.programFolder() + "/Evening/AnswerKey.csv");
    TAnswerKey key;
    QString error;
    // Loading a missing file fails and fills in the error.
    EXPECT_FALSE(LoadAnswerKey(file, &key, &error));
    EXPECT_FALSE(error.isEmpty());

    // Looked up without regard to letter case, as every file of a pileup is.
    tree.tree.writeBytes("program/Evening/answerkey.CSV", keyBytes("\r\n"));
    const QString found = AnswerKeyFile(tree.store, "Evening");
    // The found path keeps the name exactly as it is on disk.
    EXPECT_EQ(fileNameOf(found), "answerkey.CSV");
    ASSERT_TRUE(LoadAnswerKey(found, &key, &error)) << error.toStdString();
    EXPECT_EQ(key.lines().size(), 5);

    // A header split by semicolons is not the header, so loading fails with the first problem as
    // its error and leaves the key without a header.
    tree.tree.writeBytes("program/Evening/answerkey.CSV", "Second;EndSecond\r\n");
    EXPECT_FALSE(LoadAnswerKey(found, &key, &error));
    EXPECT_TRUE(error.startsWith("Line 1: not the answer-key header")) << error.toStdString();
    EXPECT_FALSE(key.isKey());
}

// The key of a generated pileup, as the generator makes it.
TAnswerKey writtenKey()
{
    // Two sendings of EA8/DL1ABC plus one running and one partial line, so callers has lines to
    // leave out and a repeat to merge.
    return TAnswerKey::fromLines({
        {13.65, 19.36, "W1AW", TKeyStation::Running, 600, 33, 0},
        {19.45, 21.81, "EA8/DL1ABC", TKeyStation::Caller, 575, 33, -5.5},
        {19.80, 22.08, "K1XY", TKeyStation::Caller, 546, 29, -2.5},
        {24.61, 26.90, "DL1", TKeyStation::Partial, 600, 33, 0},
        {27.00, 29.50, "EA8/DL1ABC", TKeyStation::Caller, 575, 33, -5.5},
        {30.01, 34.02, "G4ZZ", TKeyStation::Caller, 610, 30, -25},
    });
}

TEST(AnswerKey, IsWrittenAsItsHeaderAndOneLineATransmission)
{
    const TAnswerKey key = writtenKey();
    EXPECT_TRUE(key.isKey());
    // Seconds get two decimals, pitch and speed none, and level one, so 0 is written 0.0 and -25
    // as -25.0.
    EXPECT_EQ(key.toLines(), QStringList({
                                 "Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb",
                                 "13.65,19.36,W1AW,running,600,33,0.0",
                                 "19.45,21.81,EA8/DL1ABC,caller,575,33,-5.5",
                                 "19.80,22.08,K1XY,caller,546,29,-2.5",
                                 "24.61,26.90,DL1,partial,600,33,0.0",
                                 "27.00,29.50,EA8/DL1ABC,caller,575,33,-5.5",
                                 "30.01,34.02,G4ZZ,caller,610,30,-25.0",
                             }));
    // callers lists caller calls in first-seen order, each once, leaving out the running and
    // partial lines.
    EXPECT_EQ(key.callers(), QStringList({"EA8/DL1ABC", "K1XY", "G4ZZ"}));
    // A level that rounds to nothing has no sign.
    EXPECT_EQ(TAnswerKey::fromLines({{1, 2, "K1A", TKeyStation::Caller, 600, 20, -0.04}}).toLines().last(),
              "1.00,2.00,K1A,caller,600,20,0.0");
}

TEST(AnswerKey, AWrittenKeyReadsBackTheSame)
{
    PileupTree tree;
    tree.tree.makeFolder("program/Evening");
    QString error;
    // The Evening folder is made beforehand, and the key goes to the default AnswerKey.csv inside
    // it.
    ASSERT_TRUE(WriteAnswerKey(AnswerKeyFile(tree.store, "Evening"), writtenKey(), &error)) << error.toStdString();
    const QByteArray bytes = tree.tree.readBytes("program/Evening/AnswerKey.csv");
    EXPECT_TRUE(bytes.startsWith(kHeader + "\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // Seven CRLF ends, one each for the header and the six transmissions, and no bare LF.
    EXPECT_EQ(bytes.count("\r\n"), 7);
    TAnswerKey read;
    // Asked for as "evening", the file is still found, since letter case is ignored.
    ASSERT_TRUE(LoadAnswerKey(AnswerKeyFile(tree.store, "evening"), &read, &error)) << error.toStdString();
    EXPECT_TRUE(read.problems().isEmpty());
    // Both the parsed lines and their written text match the key that was written.
    EXPECT_EQ(read.lines(), writtenKey().lines());
    EXPECT_EQ(read.toLines(), writtenKey().toLines());
}

} // namespace
