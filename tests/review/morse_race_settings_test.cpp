/*
 * Tests reading and writing the Morse Race settings file, which holds KEY=YES or NO lines for
 * double speed, normal speed and the audio track. TMorseRaceSettings keeps these three flags in
 * that order. Reading accepts any key case and order, any line ending and a UTF-8 byte-order mark,
 * and writing replaces the file with three CRLF lines.
 */
#include "review/morse_race_settings.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(MorseRaceSettings, AMissingFileGivesNormalSpeedWithoutAudio)
{
    TempTree tree;
    // A missing file or an empty path falls back to normal speed only. An existing empty file
    // instead clears all three flags, as a case below shows.
    EXPECT_EQ(ReadMorseRaceSettings(tree.path("MorseRaceRestart.rst")), (TMorseRaceSettings{false, true, false}));
    EXPECT_EQ(ReadMorseRaceSettings(QString()), (TMorseRaceSettings{false, true, false}));
}

struct ReadCase
{
    const char *name;
    QByteArray bytes;
    TMorseRaceSettings expected;
};

TEST(MorseRaceSettings, KeysInAnyCaseAndOrderAndYesInAnyCase)
{
    // Only the exact value YES, in any case, sets a flag; a trailing space, Y or an empty value
    // leaves it clear. Lines that are not KEY=value are ignored.
    const ReadCase cases[] = {
        {"as written", "WANTS_DOUBLE_SPEED=NO\r\nWANTS_NORMAL_SPEED=YES\r\nWANTS_AUDIO_TRACK=YES\r\n", {false, true, true}},
        {"only double in lower case", "wants_double_speed=yes\r\n", {true, false, false}},
        {"any order, LF", "Wants_Audio_Track=Yes\nwants_normal_speed=YES\nWANTS_DOUBLE_SPEED=no\n", {false, true, true}},
        {"CR only, no last end", "WANTS_NORMAL_SPEED=YES\rWANTS_AUDIO_TRACK=yEs", {false, true, true}},
        {"byte-order mark", "\xEF\xBB\xBFWANTS_NORMAL_SPEED=YES\r\nWANTS_AUDIO_TRACK=NO\r\n", {false, true, false}},
        {"values other than YES are clear", "WANTS_NORMAL_SPEED=Y\r\nWANTS_AUDIO_TRACK=YES \r\nWANTS_DOUBLE_SPEED=\r\n",
         {false, false, false}},
        {"empty file: every key missing", "", {false, false, false}},
        {"blank and odd lines", "\r\n\r\nnonsense\r\nWANTS_DOUBLE_SPEED=YES\r\n", {true, false, false}},
    };
    for (const ReadCase &c : cases) {
        TempTree tree;
        const QString path = tree.writeBytes("MorseRaceRestart.rst", c.bytes);
        // Each case writes its own file in a fresh tree, and the case name is printed on failure.
        EXPECT_EQ(ReadMorseRaceSettings(path), c.expected) << c.name;
    }
}

TEST(MorseRaceSettings, WritesThreeLinesInOrderWithCrLfReplacingTheFile)
{
    TempTree tree;
    const QString path = tree.writeBytes("MorseRaceRestart.rst", "old contents that are longer than the new ones\r\n");
    // The new contents are shorter than the old, so any leftover tail would show in the
    // comparison.
    ASSERT_TRUE(WriteMorseRaceSettings(path, {true, false, false}));
    EXPECT_EQ(tree.readBytes("MorseRaceRestart.rst"),
              QByteArray("WANTS_DOUBLE_SPEED=YES\r\nWANTS_NORMAL_SPEED=NO\r\nWANTS_AUDIO_TRACK=NO\r\n"));
    // Round trip: each written setting reads back equal to what was written.
    for (const TMorseRaceSettings &s : {TMorseRaceSettings{false, true, true}, TMorseRaceSettings{false, true, false}}) {
        ASSERT_TRUE(WriteMorseRaceSettings(path, s));
        EXPECT_EQ(ReadMorseRaceSettings(path), s);
    }
}

TEST(MorseRaceSettings, AFolderThatCannotHoldTheFileFails)
{
    TempTree tree;
    tree.writeBytes("file", "x");
    QString error;
    // A regular file where a folder is needed makes the write fail and fill the error text.
    EXPECT_FALSE(WriteMorseRaceSettings(tree.path("file/MorseRaceRestart.rst"), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
