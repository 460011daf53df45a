/*
 * Checks how ReadSettings turns the key=value lines of data/PracticeRestart.rst into
 * TUserSettings, with a TSettingsOutcome that reports whether the file was found, a style to
 * apply, the stored pileup and a sharedSeen record. WriteSettings writes seven CRLF lines in a
 * fixed order. Given sharedSeen, it writes the station's own file instead of the shared one when
 * another station changed the shared file since this one read it. AskToRunAgain asks through
 * message boxes, which FakeMessageBoxes answers and records.
 */
#include "app/app_folders.h"
#include "app/user_settings.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

class UserSettingsTest : public ::testing::Test
{
protected:
    // tree is declared before folders, so its paths are valid when folders is built.
    UserSettingsTest() : folders(TAppFolders::forFolders(tree.path("program"), tree.path("data")))
    {
        tree.makeFolder("data/QuorvexSavedReports");
        tree.makeFolder("data/QuorvexSavedScores");
    }

    // Replaces the settings file with the given lines and reads it into the fixture's settings.
    TSettingsOutcome read(const QStringList &lines)
    {
        tree.writeLines("data/PracticeRestart.rst", lines);
        return ReadSettings(folders, settings);
    }

    TempTree tree;
    TAppFolders folders;
    TUserSettings settings;
    // Records each box shown and gives the answers queued with answerNext.
    FakeMessageBoxes messages;
};

TEST_F(UserSettingsTest, MissingFileKeepsStartUpValues)
{
    // The value set here survives, so a missing file leaves fields as they were.
    settings.wantsSkipIntro = false;
    const TSettingsOutcome outcome = ReadSettings(folders, settings);
    EXPECT_FALSE(outcome.fileFound);
    EXPECT_TRUE(outcome.styleToApply.isEmpty());
    // The style shown from the start is the one the first close writes.
    EXPECT_EQ(settings.activeStyle, "Sapphire Kamri");
    EXPECT_FALSE(settings.wantsSkipIntro);
    EXPECT_FALSE(settings.wantsSkipOptions);
    EXPECT_TRUE(settings.savedReportsFolder.isEmpty());
    EXPECT_TRUE(settings.savedScoresFolder.isEmpty());
    EXPECT_TRUE(outcome.storedPileup.isEmpty());
}

// One settings line and the three flags expected after reading it. A line that sets nothing leaves
// skip-options off and the other two on.
struct FlagCase
{
    const char *line;
    bool skipOptions;
    bool skipIntro;
    bool computer;
};

class SettingsFlags : public UserSettingsTest, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(SettingsFlags, YesAndNoAreComparedExactly)
{
    const FlagCase &c = GetParam();
    read({c.line});
    EXPECT_EQ(settings.wantsSkipOptions, c.skipOptions) << c.line;
    EXPECT_EQ(settings.wantsSkipIntro, c.skipIntro) << c.line;
    EXPECT_EQ(settings.isComputerLogging, c.computer) << c.line;
}

// Keys match ignoring case, but values must be exactly YES or NO. "yes", "no", "NO " with a
// trailing space, and an empty value all leave the flag at its start value.
INSTANTIATE_TEST_SUITE_P(
    UserSettings, SettingsFlags,
    ::testing::Values(FlagCase{"WANTS_SKIP_OPTIONS=YES", true, true, true},
                      FlagCase{"WANTS_SKIP_OPTIONS=yes", false, true, true},
                      FlagCase{"wants_skip_options=YES", true, true, true},
                      FlagCase{"WANTS_SKIP_INTRO=NO", false, false, true},
                      FlagCase{"WANTS_SKIP_INTRO=no", false, true, true},
                      FlagCase{"WANTS_SKIP_INTRO=NO ", false, true, true},
                      FlagCase{"IS_COMPUTER_LOGGING=NO", false, true, false},
                      FlagCase{"IS_COMPUTER_LOGGING=", false, true, true},
                      FlagCase{"JUNK LINE", false, true, true}));

TEST_F(UserSettingsTest, FirstMatchingLineWinsAndValueIsUntrimmed)
{
    // The second line is ignored, and the leading space stays in the value.
    read({"ACTIVE_STYLE= Windows10", "ACTIVE_STYLE=Amethyst Kamri"});
    EXPECT_EQ(settings.activeStyle, " Windows10");
}

TEST_F(UserSettingsTest, EmptyStyleGivesTheDefaultStyle)
{
    // An empty style is replaced by the default style, both in settings and as the style to apply.
    const TSettingsOutcome outcome = read({"ACTIVE_STYLE="});
    EXPECT_EQ(settings.activeStyle, "Slate Classico");
    EXPECT_EQ(outcome.styleToApply, "Slate Classico");
}

TEST_F(UserSettingsTest, SavedFoldersFallBackToTheDefaultsWhenMissing)
{
    const QString kept = tree.makeFolder("elsewhere");
    // The existing folder is kept, and the folder that was never made falls back to the default.
    read({"SAVED_REPORTS_DIR=" + kept, "SAVED_SCORES_DIR=" + tree.path("deleted")});
    EXPECT_EQ(settings.savedReportsFolder, kept);
    EXPECT_EQ(settings.savedScoresFolder, folders.defaultScoresFolder);
}

TEST_F(UserSettingsTest, BlankSavedScoresFolderMeansTheDefault)
{
    // Empty and all-blank values both give the defaults.
    read({"SAVED_REPORTS_DIR=", "SAVED_SCORES_DIR=   "});
    EXPECT_EQ(settings.savedReportsFolder, folders.defaultReportsFolder);
    EXPECT_EQ(settings.savedScoresFolder, folders.defaultScoresFolder);
}

// The remembered pileup is read as written, and asking whether to run it
// again is left to the window (AskToRunAgain); a blank one is none.
TEST_F(UserSettingsTest, StoredPileupIsReadAsWritten)
{
    // Trailing spaces survive, but a value of only spaces counts as no pileup.
    EXPECT_EQ(read({"ACTIVE_PILEUP=Alpha "}).storedPileup, "Alpha ");
    EXPECT_TRUE(read({"ACTIVE_PILEUP="}).storedPileup.isEmpty());
    EXPECT_TRUE(read({"ACTIVE_PILEUP=   "}).storedPileup.isEmpty());
    // Reading alone shows no box.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(UserSettingsTest, OnlyYesRunsTheStoredPileupAgain)
{
    // Each answer is queued just before its question, so the three boxes get Yes, No and Cancel in
    // turn.
    for (TAnswer answer : {TAnswer::Yes, TAnswer::No, TAnswer::Cancel}) {
        messages.answerNext(answer);
        EXPECT_EQ(AskToRunAgain(messages, "Alpha "), answer == TAnswer::Yes);
    }
    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown().at(0).kind, FakeMessageBoxes::Kind::YesNoCancel);
    // The pileup name goes into the question as given, trailing space included.
    EXPECT_EQ(messages.shown().at(0).text, "Do you want to run another test with Alpha ");
}

TEST_F(UserSettingsTest, WritesTheSevenLinesInTheirOrder)
{
    settings.activeStyle = "Windows10";
    settings.wantsSkipOptions = true;
    settings.wantsSkipIntro = false;
    settings.isComputerLogging = true;
    settings.savedReportsFolder = "";
    settings.savedScoresFolder = "/tmp/scores";
    TSharedSettingsSeen seen;
    // The empty pileup is written as an empty ACTIVE_PILEUP, and the empty reports folder is
    // written empty rather than replaced by the default.
    ASSERT_TRUE(WriteSettings(folders, settings, "", seen));
    EXPECT_EQ(tree.readBytes("data/PracticeRestart.rst"),
              QByteArray("ACTIVE_STYLE=Windows10\r\nACTIVE_PILEUP=\r\nWANTS_SKIP_OPTIONS=YES\r\n"
                         "WANTS_SKIP_INTRO=NO\r\nIS_COMPUTER_LOGGING=YES\r\nSAVED_REPORTS_DIR=\r\n"
                         "SAVED_SCORES_DIR=/tmp/scores\r\n"));
}

TEST_F(UserSettingsTest, ReadingAndWritingKeepsWhatTheWindowsProgramWrote)
{
    // An edited file in another order, in the ANSI code page, with a deleted folder.
    tree.writeBytes("data/PracticeRestart.rst",
                    "SAVED_SCORES_DIR=C:\\Users\\Public\\Documents\\Tavrik\\Quorvex\\QuorvexSavedScores\r\n"
                    "WANTS_SKIP_INTRO=NO\r\nACTIVE_STYLE=Smokey Quartz Kamri\r\nACTIVE_PILEUP=Caf\xE9\r\n");
    // The byte after "Caf" is read in the ANSI code page and comes back as its UTF-8 form.
    const TSettingsOutcome outcome = ReadSettings(folders, settings);
    EXPECT_EQ(outcome.storedPileup, QString::fromUtf8("Caf\xC3\xA9"));
    TSharedSettingsSeen seen = outcome.sharedSeen;
    ASSERT_TRUE(WriteSettings(folders, settings, outcome.storedPileup, seen));
    const QStringList lines = tree.readLines("data/PracticeRestart.rst");
    // Lines missing from the file are still written, so there are seven, in the fixed order and
    // not the file's order. The Windows path does not exist here, so the scores folder comes back
    // as the default.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0), "ACTIVE_STYLE=Smokey Quartz Kamri");
    EXPECT_EQ(lines.at(1), QString::fromUtf8("ACTIVE_PILEUP=Caf\xC3\xA9"));
    EXPECT_EQ(lines.at(3), "WANTS_SKIP_INTRO=NO");
    EXPECT_EQ(lines.at(6), "SAVED_SCORES_DIR=" + folders.defaultScoresFolder);
    // Not plain ASCII: written with a UTF-8 mark so the Windows program reads it right.
    EXPECT_TRUE(tree.readBytes("data/PracticeRestart.rst").startsWith("\xEF\xBB\xBF"));
}

// Two stations on one data folder: the first to close keeps the shared file,
// the other one, finding it changed, keeps a copy of its own and reads that
// from then on. Neither is asked to restart the other's pileup.
TEST_F(UserSettingsTest, StationWhoseSharedFileChangedKeepsItsOwnCopy)
{
    tree.writeLines("data/PracticeRestart.rst", {"ACTIVE_STYLE=Windows10", "ACTIVE_PILEUP="});
    // The two stations share the data folder and differ only in the name of their own settings
    // file.
    TAppFolders bench1 = folders;
    bench1.stationSettingsFile = tree.path("data/PracticeRestart-BENCH-1.rst");
    TAppFolders bench2 = folders;
    bench2.stationSettingsFile = tree.path("data/PracticeRestart-BENCH-2.rst");
    TUserSettings settings1;
    TUserSettings settings2;
    // Both read the same shared file and each keeps its own sharedSeen.
    TSettingsOutcome read1 = ReadSettings(bench1, settings1);
    TSettingsOutcome read2 = ReadSettings(bench2, settings2);

    // The shared file is as bench1 saw it, so bench1 writes it and makes no file of its own.
    ASSERT_TRUE(WriteSettings(bench1, settings1, "Alpha", read1.sharedSeen));
    settings2.activeStyle = "Slate Classico";
    // bench2 finds the shared file changed since its read, so it writes its own file and leaves
    // the shared one alone.
    ASSERT_TRUE(WriteSettings(bench2, settings2, "Bravo", read2.sharedSeen));
    EXPECT_TRUE(tree.readLines("data/PracticeRestart.rst").contains("ACTIVE_PILEUP=Alpha"));
    EXPECT_FALSE(tree.exists("data/PracticeRestart-BENCH-1.rst"));
    EXPECT_TRUE(tree.readLines("data/PracticeRestart-BENCH-2.rst").contains("ACTIVE_PILEUP=Bravo"));
    // The station that kept the shared file goes on writing it.
    ASSERT_TRUE(WriteSettings(bench1, settings1, "Charlie", read1.sharedSeen));
    EXPECT_TRUE(tree.readLines("data/PracticeRestart.rst").contains("ACTIVE_PILEUP=Charlie"));
    EXPECT_FALSE(tree.exists("data/PracticeRestart-BENCH-1.rst"));

    // bench2 now reads its own copy, keeping its pileup and style, while bench1 reads the shared
    // file.
    EXPECT_EQ(ReadSettings(bench2, settings2).storedPileup, "Bravo");
    EXPECT_EQ(settings2.activeStyle, "Slate Classico");
    EXPECT_EQ(ReadSettings(bench1, settings1).storedPileup, "Charlie");
    EXPECT_EQ(settings1.activeStyle, "Windows10");
}

TEST_F(UserSettingsTest, StationSettingsFileIsNamedAfterTheMachine)
{
    EXPECT_EQ(StationSettingsFileName("bench-2.club.lan"), "PracticeRestart-bench-2.club.lan.rst");
    // Space, slash, colon and the non-ASCII letter each become an underscore, which gives A_B_C__.
    EXPECT_EQ(StationSettingsFileName("A B/C:\u00e9"), "PracticeRestart-A_B_C__.rst");
}

} // namespace
