/*
 * Tests defining a new pileup: checking the typed name against the names already taken, asking
 * whether the program runs as admin, checking the chosen files, and then making both folder trees,
 * copying the files and appending a row to the score history. Name checks compare against a list
 * built from the data-side pileups, the folders beside the program and the names already scanned,
 * ignoring case and surrounding spaces. Definition runs through a store over a temporary tree with
 * program and data folders; problems come back in an outcome and are shown through fake message
 * boxes. The name is checked before the files, the folders are made before any copy, and no
 * history row is written when copying fails.
 */
#include "library/admin_question.h"
#include "library/pileup_definition.h"
#include "store/pileup_name_check.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// --- Names ---------------------------------------------------------------

struct NameCase
{
    // The name is kept as UTF-8 bytes so the non-ASCII case reaches the check intact through
    // fromUtf8.
    const char *typed;
    // This is empty when the name is accepted.
    QString expected;
};

class PileupNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(PileupNameTest, GivesTheErrorBoxText)
{
    TNameList taken = TNameList::sortedUnique();
    // Besides Alpha, two other folder names are taken, so any letter case of them is refused as
    // well.
    taken.addLines({"Alpha", "QuorvexSavedReports", "QuorvexSavedScores"});
    EXPECT_EQ(PileupNameProblem(QString::fromUtf8(GetParam().typed), taken), GetParam().expected);
}

// Blank names, whitespace-only names and the placeholder prompt count as no name; taken names
// match whatever their case or surrounding spaces. A slash, ?, a comma, a trailing dot, a reserved
// device name, a parent reference and an over-long name cannot become folder names. Spaces,
// digits, an inner dot and a non-ASCII letter are all allowed.
INSTANTIATE_TEST_SUITE_P(
    Names, PileupNameTest,
    ::testing::Values(NameCase{"", PileupNameTexts::NoName}, NameCase{"    ", PileupNameTexts::NoName},
                      NameCase{"\t \t", PileupNameTexts::NoName},
                      NameCase{"Type name of pileup here", PileupNameTexts::NoName},
                      NameCase{"ALPHA", PileupNameTexts::Taken}, NameCase{"  alpha  ", PileupNameTexts::Taken},
                      NameCase{"quorvexsavedscores", PileupNameTexts::Taken},
                      NameCase{"Alpha/Beta", PileupNameTexts::NotFolderName},
                      NameCase{"What?", PileupNameTexts::NotFolderName},
                      NameCase{"Sprint, 2019", PileupNameTexts::NotFolderName},
                      NameCase{"Sprint.", PileupNameTexts::NotFolderName},
                      NameCase{"con", PileupNameTexts::NotFolderName},
                      NameCase{"../Alpha", PileupNameTexts::NotFolderName},
                      NameCase{"Eighty-one characters are one too many for a pileup name that becomes two folders",
                               PileupNameTexts::NotFolderName},
                      NameCase{"  Beta  ", QString()},
                      NameCase{"Alpha 2", QString()}, NameCase{"CQ WW 2019.1", QString()},
                      NameCase{"Ünterwald", QString()}));

TEST(PileupNameTexts, AreTheProgramsOwn)
{
    // Other tests compare shown boxes against these constants, so fixing their exact wording here
    // catches any change to the text users see.
    EXPECT_EQ(PileupNameTexts::Taken, "A pileup of this name already exists - Please try anothter");
    EXPECT_EQ(PileupNameTexts::NoName, "Please give the pileup a name - try again");
}

TEST(TakenPileupNames, AreTheDataSideNamesAndTheFoldersBesideTheProgram)
{
    PileupTree pileups;
    // Demo Gentle exists only on the data side and Logs only as a folder beside the program; both
    // must join the scanned names.
    pileups.addValidCalls("Demo Gentle", {"K1ABC"});
    pileups.tree.makeFolder("program/Logs");
    TNameList scanned = TNameList::sortedUnique();
    scanned.addLines({"Alpha", "QuorvexSavedReports"});

    const TNameList taken = TakenPileupNames(pileups.store, scanned);

    // The scanned names and the found names come back merged into one sorted list.
    EXPECT_EQ(taken.lines(), QStringList({"Alpha", "Demo Gentle", "Logs", "QuorvexSavedReports"}));
    // A data-side name typed in other letter case is refused.
    EXPECT_EQ(PileupNameProblem("demo gentle", taken), PileupNameTexts::Taken);
}

// --- The admin question --------------------------------------------------

TEST(AdminQuestion, YesGoesOnWhenTheProgramFolderCanBeWritten)
{
    TempTree tree;
    FakeMessageBoxes messages;
    messages.answerNext(TAnswer::Yes);
    // With Yes and a writable program folder, the question is the only box shown and the check
    // lets definition go on.
    EXPECT_TRUE(ConfirmRunningAsAdmin(messages, tree.makeFolder("program")));
    EXPECT_EQ(messages.textsOf(Kind::YesNoCancel), QStringList({"Is the program running as admin?"}));
    EXPECT_EQ(messages.shown().size(), 1);
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(tree.path("program")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// Each case holds the answer to the admin question, whether the program folder can be written, and
// whether the restart advice should follow.
struct AdminCase
{
    TAnswer answer;
    bool folderWritable;
    bool restartShown;
};

class AdminQuestionStopTest : public ::testing::TestWithParam<AdminCase>
{
};

TEST_P(AdminQuestionStopTest, StopsAndSaysWhatToDo)
{
    TempTree tree;
    // A program "folder" that is a file can never be written into.
    const QString program =
        GetParam().folderWritable ? tree.makeFolder("program") : tree.writeBytes("program", "not a folder");
    FakeMessageBoxes messages;
    messages.answerNext(GetParam().answer);
    // The second queued answer dismisses the restart advice when it appears; otherwise it is never
    // used.
    messages.answerNext(TAnswer::Ok);

    EXPECT_FALSE(ConfirmRunningAsAdmin(messages, program));
    // Cancel never gets the advice, No gets it even with a writable folder, and Yes gets it only
    // when the folder cannot be written.
    EXPECT_EQ(messages.textsOf(Kind::OkCancel),
              GetParam().restartShown ? QStringList({"You will need to restart the program running as admin"})
                                      : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Answers, AdminQuestionStopTest,
                         ::testing::Values(AdminCase{TAnswer::No, true, true}, AdminCase{TAnswer::Cancel, true, false},
                                           AdminCase{TAnswer::Yes, false, true},
                                           AdminCase{TAnswer::Cancel, false, false}));

TEST(AdminQuestion, AMissingProgramFolderCannotBeWritten)
{
    TempTree tree;
    // A folder that does not exist counts as not writable, while the existing temporary root does.
    EXPECT_FALSE(CanWriteInFolder(tree.path("missing")));
    EXPECT_TRUE(CanWriteInFolder(tree.root()));
}

// --- Defining ------------------------------------------------------------

class DefinePileupTest : public ::testing::Test
{
protected:
    DefinePileupTest()
    {
        // Both roots are made up front, so only the pileup's own folders are left for definition
        // to create.
        pileups.tree.makeFolder("program");
        pileups.tree.makeFolder("data");
        // Two blank lines follow the 100 calls, and the copy tests compare bytes, so those lines
        // must survive the copy.
        calls = pileups.tree.writeLines("picked/Sprint Calls.txt", PileupTree::calls(100) + QStringList{"", "   "});
        // Giving the size 16 explicitly keeps the embedded zero bytes, which construction from a
        // plain C string would cut off.
        audio = pileups.tree.writeBytes("picked/sprint.wav", QByteArray("RIFF\x10\x00\x00\x00WAVEdata", 16));
        // The working history and its backup start with the same single row, so appending can be
        // checked in both files.
        pileups.setScoreHistory({"Demo Gentle,N/A,0,0,0,YES,NO,10"});
        backup = pileups.tree.path("data/ScoreHistoryBackUp.csv");
        pileups.tree.writeLines("data/ScoreHistoryBackUp.csv", {"Demo Gentle,N/A,0,0,0,YES,NO,10"});
    }

    // The intro text "7 " has the two-position form, trailing space included, and becomes the last
    // field of the new row.
    TPileupDefinition definition(const QString &name) const { return {name, calls, audio, "7 "}; }

    TDefineOutcome define(const TPileupDefinition &entries)
    {
        // As the main window's logic does: a problem is shown.
        TDefineOutcome outcome = DefinePileup(pileups.store, pileups.scoreHistoryFile(), backup, entries);
        // Only the one problem the outcome carries is shown.
        if (outcome.problem)
            ShowProblem(messages, *outcome.problem);
        return outcome;
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
    QString calls;
    QString audio;
    QString backup;
};

TEST_F(DefinePileupTest, MakesBothSidesCopiesTheFilesAndAppendsTheRow)
{
    // A time 30 days back shows that the copy keeps the source's modification time rather than
    // taking the time of copying.
    const QDateTime old = QDateTime::currentDateTime().addDays(-30);
    TempTree::setModified(audio, old);

    // Surrounding spaces are trimmed, so every folder and the history row use plain Sprint.
    const TDefineOutcome outcome = define(definition("  Sprint  "));

    ASSERT_TRUE(outcome.registered);
    EXPECT_TRUE(messages.shown().isEmpty());
    TempTree &tree = pileups.tree;
    for (const char *folder : {"data/Sprint/Logs", "data/Sprint/PaperLogs", "data/Sprint/TimedScores"})
        EXPECT_TRUE(QFileInfo(tree.path(folder)).isDir()) << folder;
    // The reports address file is created empty when it is absent.
    EXPECT_EQ(tree.readBytes("data/Sprint/Reports/ReportsEmailAddr.csv"), QByteArray());
    EXPECT_TRUE(tree.exists("data/Sprint/Reports/ReportsEmailAddr.csv"));
    EXPECT_EQ(tree.readBytes("program/Sprint/WavesAndChecks/sprint.wav"), tree.readBytes("picked/sprint.wav"));
    EXPECT_EQ(tree.readBytes("program/Sprint/WavesAndChecks/Sprint Calls.txt"),
              tree.readBytes("picked/Sprint Calls.txt"));
    // The store chooses by modification time, which the copy keeps.
    EXPECT_EQ(QFileInfo(tree.path("program/Sprint/WavesAndChecks/sprint.wav")).lastModified(), old);
    // The program side gets only WavesAndChecks; the Logs folder is made on the data side.
    EXPECT_FALSE(tree.exists("program/Sprint/Logs"));

    // Rows end in CRLF. The new row has N/A with zero scores, YES for test data, NO for timed
    // scores, and then the intro text.
    const QByteArray expected = "Demo Gentle,N/A,0,0,0,YES,NO,10\r\nSprint,N/A,0,0,0,YES,NO,7 \r\n";
    EXPECT_EQ(tree.readBytes("data/ScoreHistory.csv"), expected);
    EXPECT_EQ(tree.readBytes("data/ScoreHistoryBackUp.csv"), expected);
    // The status text names the copied calls file in the program tree, not the file that was
    // picked.
    EXPECT_EQ(outcome.usingPileupText(), "Using Pileup " + tree.path("program/Sprint/WavesAndChecks/Sprint Calls.txt"));
    EXPECT_EQ(outcome.loggingText(), "Logging to ");
    EXPECT_TRUE(pileups.store.PileupHasTestData("Sprint"));
}

TEST_F(DefinePileupTest, KeepsFilesAlreadyThere)
{
    // Files already present on either side are kept as they are, while the audio, absent here, is
    // still copied.
    pileups.tree.writeLines("program/Sprint/WavesAndChecks/Sprint Calls.txt", {"OLD"});
    pileups.tree.writeLines("data/Sprint/Reports/ReportsEmailAddr.csv", {"club@example.org"});

    const TDefineOutcome outcome = define(definition("Sprint"));

    EXPECT_TRUE(outcome.registered);
    EXPECT_EQ(pileups.tree.readLines("program/Sprint/WavesAndChecks/Sprint Calls.txt"), QStringList({"OLD"}));
    EXPECT_EQ(pileups.tree.readLines("data/Sprint/Reports/ReportsEmailAddr.csv"), QStringList({"club@example.org"}));
    EXPECT_EQ(pileups.tree.readBytes("program/Sprint/WavesAndChecks/sprint.wav"),
              pileups.tree.readBytes("picked/sprint.wav"));
}

TEST_F(DefinePileupTest, AFileThatCannotBeCopiedIsShownAndThePileupIsNotRegistered)
{
    // Removing the picked calls file makes its copy fail.
    QFile::remove(calls);

    const TDefineOutcome outcome = define(definition("Sprint"));

    EXPECT_FALSE(outcome.filesCopied);
    EXPECT_FALSE(outcome.registered);
    const QStringList errors = messages.textsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    // The single error names the file that failed and ends by saying the pileup was not defined.
    EXPECT_TRUE(errors.first().contains("Sprint Calls.txt")) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().endsWith("The pileup was not defined."));
    // The history keeps only its original row.
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv"), QStringList({"Demo Gentle,N/A,0,0,0,YES,NO,10"}));
}

TEST_F(DefinePileupTest, AFolderThatCannotBeMadeStopsBeforeAnyCopy)
{
    // A file where the pileup's program folder belongs.
    pileups.tree.writeBytes("program/Sprint", "in the way");

    const TDefineOutcome outcome = define(definition("Sprint"));

    // When folder creation fails, no file is copied and the history gains no row.
    EXPECT_FALSE(outcome.filesCopied);
    EXPECT_EQ(messages.textsOf(Kind::Error).size(), 1);
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv").size(), 1);
}

TEST_F(DefinePileupTest, AMissingWorkingHistoryIsStartedWithTheRow)
{
    // Without a working history the row starts a new file, and the backup is replaced with that
    // same content rather than appended to.
    QFile::remove(pileups.scoreHistoryFile());

    EXPECT_TRUE(define(definition("Sprint")).registered);

    EXPECT_EQ(pileups.tree.readBytes("data/ScoreHistory.csv"), "Sprint,N/A,0,0,0,YES,NO,7 \r\n");
    EXPECT_EQ(pileups.tree.readBytes("data/ScoreHistoryBackUp.csv"), "Sprint,N/A,0,0,0,YES,NO,7 \r\n");
}

TEST_F(DefinePileupTest, AHistoryThatCannotBeWrittenIsShown)
{
    // A folder at the backup path cannot be written as a file, so registration fails after the
    // files have already been copied.
    backup = pileups.tree.makeFolder("data/BackUpIsAFolder");

    const TDefineOutcome outcome = define(definition("Sprint"));

    EXPECT_TRUE(outcome.filesCopied);
    EXPECT_FALSE(outcome.registered);
    EXPECT_EQ(messages.textsOf(Kind::Error).size(), 1);
}

// Each case holds a calls path and an audio path, either under picked/ or used as given, and the
// expected problem text, which is empty when both paths are accepted.
struct FileCase
{
    const char *validCalls;
    const char *audio;
    QString expected;
};

class DefinitionFilesTest : public DefinePileupTest, public ::testing::WithParamInterface<FileCase>
{
};

TEST_P(DefinitionFilesTest, AreCheckedBeforeAnythingIsWritten)
{
    // These extra picked files, with other extensions or letter case, let the file checks be seen
    // to accept or refuse them.
    for (const char *name : {"calls.lst", "calls.txt.bak", "take.ogg", "pileup.Wav", "pileup.MP3"})
        pileups.tree.writeBytes(QString("picked/") + name, "x");
    // Only paths starting with picked/ become absolute paths in the tree; others, including empty
    // paths and bare names, pass through unchanged.
    const auto pathOf = [this](const char *name) {
        const QString text = QString::fromUtf8(name);
        return text.startsWith("picked/") ? pileups.tree.path(text) : text;
    };
    const TPileupDefinition entries{"Sprint", pathOf(GetParam().validCalls), pathOf(GetParam().audio), "  "};
    // An empty taken list keeps the name check out of the way, so only file problems show.
    EXPECT_EQ(DefinitionProblem(entries, TNameList()), GetParam().expected);
}

// calls.txt.bak is accepted as a calls file while calls.lst is not text; .Wav and .MP3 audio are
// accepted in any case, but .ogg is not. Empty, missing and relative calls paths all give the
// no-calls text.
INSTANTIATE_TEST_SUITE_P(
    Files, DefinitionFilesTest,
    ::testing::Values(FileCase{"picked/Sprint Calls.txt", "picked/sprint.wav", QString()},
                      FileCase{"picked/calls.txt.bak", "picked/pileup.Wav", QString()},
                      FileCase{"picked/Sprint Calls.txt", "picked/pileup.MP3", QString()},
                      FileCase{"", "picked/sprint.wav", DefineTexts::NoValidCalls},
                      FileCase{"picked/missing.txt", "picked/sprint.wav", DefineTexts::NoValidCalls},
                      // A relative path would name a file wherever the program runs.
                      FileCase{"Sprint Calls.txt", "picked/sprint.wav", DefineTexts::NoValidCalls},
                      FileCase{"picked/calls.lst", "picked/sprint.wav", DefineTexts::ValidCallsNotText},
                      FileCase{"picked/Sprint Calls.txt", "", DefineTexts::NoAudio},
                      FileCase{"picked/Sprint Calls.txt", "picked/take.ogg", DefineTexts::AudioNotWaveOrMp3}));

TEST_F(DefinePileupTest, TheNameIsCheckedBeforeTheFiles)
{
    TNameList taken = TNameList::sortedUnique();
    taken.add("Sprint");
    // The taken name is reported even though both paths are empty, and a blank name gives the
    // no-name text, so the name is checked first.
    EXPECT_EQ(DefinitionProblem({"sprint", "", "", "  "}, taken), PileupNameTexts::Taken);
    EXPECT_EQ(DefinitionProblem({" ", "", "", "  "}, taken), PileupNameTexts::NoName);
}

} // namespace
