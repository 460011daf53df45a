/*
 * Tests importing an exported pileup tree. ImportFolder and CopyFileBytes do the copying: flat,
 * byte for byte, with names matched regardless of case. ImportPileup copies the tree's On-Site
 * part into the program folder and its Off-Site part into the data folder. It then rebuilds a
 * score-history row from the on-site logs and appends that row to the history and to its backup.
 * ImportProblem checks the dialog's entries before an import. TTreeFileLookup finds the audio and
 * valid-calls files as the root field changes and reports a missing calls file only once until
 * forgetReported is called. The fixture passes every problem list through ShowProblems into fake
 * message boxes, as the window does, so tests can check exactly which messages appear.
 */
#include "common/file_system.h"
#include "common/text_file.h"
#include "library/import_folder.h"
#include "library/pileup_import.h"
#include "store/pileup_name_check.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// --- Copying a folder ----------------------------------------------------

TEST(ImportFolder, CopiesEveryFileReplacingAndKeepingTheTimes)
{
    TempTree tree;
    const QDateTime old = QDateTime::currentDateTime().addDays(-100);
    // The source gets a modification time 100 days back so the copy can be checked for keeping it.
    TempTree::setModified(tree.writeBytes("from/a.log", "new a"), old);
    // Raw binary bytes and a CRLF pair must arrive unchanged, with no text conversion.
    tree.writeBytes("from/B.txt", QByteArray("\x00\x01\r\n", 4));
    // A file in a subfolder; only the top level is copied.
    tree.writeBytes("from/sub/deep.log", "not copied");
    // The target already has this file under an upper-case name; the copy must overwrite it rather
    // than add a second file.
    tree.writeBytes("to/A.LOG", "old a");
    // A target file with no counterpart in the source must survive.
    tree.writeBytes("to/keep.log", "kept");

    QStringList failures;
    ImportFolder(tree.path("from"), tree.path("to"), &failures);

    EXPECT_TRUE(failures.isEmpty());
    // Names match without regard to letter case, as on Windows.
    EXPECT_EQ(tree.readBytes("to/A.LOG"), "new a");
    // Passes on both case-sensitive and case-insensitive file systems; it fails only if a new
    // lower-case file appeared and A.LOG went missing.
    EXPECT_FALSE(tree.exists("to/a.log") && !tree.exists("to/A.LOG"));
    EXPECT_EQ(tree.readBytes("to/B.txt"), QByteArray("\x00\x01\r\n", 4));
    EXPECT_EQ(tree.readBytes("to/keep.log"), "kept");
    EXPECT_FALSE(tree.exists("to/sub"));
    EXPECT_EQ(QFileInfo(tree.path("to/A.LOG")).lastModified(), old);
}

TEST(ImportFolder, DoesNothingUnlessBothFoldersExist)
{
    TempTree tree;
    tree.writeBytes("from/a.log", "a");
    // With the target missing the target is not created, and with the source missing nothing is
    // copied.
    ImportFolder(tree.path("from"), tree.path("missing"));
    EXPECT_FALSE(tree.exists("missing"));
    tree.makeFolder("to");
    ImportFolder(tree.path("nothing"), tree.path("to"));
    EXPECT_TRUE(QDir(tree.path("to")).isEmpty());
}

TEST(CopyFileBytes, KeepsOrReplacesAnExistingTarget)
{
    TempTree tree;
    const QString source = tree.writeBytes("a.wav", "new");
    const QString target = tree.writeBytes("to/A.wav", "old");
    // The requested name differs in case from the existing A.wav, yet KeepExisting still finds it
    // and reports Kept without writing.
    EXPECT_EQ(CopyFileBytes(source, tree.path("to/a.wav"), TCopyMode::KeepExisting), TCopyResult::Kept);
    EXPECT_EQ(tree.readBytes("to/A.wav"), "old");
    EXPECT_EQ(CopyFileBytes(source, target, TCopyMode::Replace), TCopyResult::Copied);
    EXPECT_EQ(tree.readBytes("to/A.wav"), "new");
    QString error;
    // A missing source gives Failed, an error naming that source, and an unchanged target.
    EXPECT_EQ(CopyFileBytes(tree.path("gone.wav"), target, TCopyMode::Replace, &error), TCopyResult::Failed);
    EXPECT_TRUE(error.contains("gone.wav"));
    EXPECT_EQ(tree.readBytes("to/A.wav"), "new");
}

// --- The tree ------------------------------------------------------------

class ImportTest : public ::testing::Test
{
protected:
    // Each test starts with an empty program folder, a one-row history and a root whose name
    // contains a space.
    ImportTest()
    {
        pileups.tree.makeFolder("program");
        pileups.setScoreHistory({"Demo Gentle,N/A,0,0,0,YES,NO,10"});
        backup = pileups.tree.path("data/ScoreHistoryBackUp.csv");
        root = pileups.tree.path("export/Club Sprint");
    }

    QString inTree(const QString &relative) const { return "export/Club Sprint/" + relative; }

    // The on-site part of an exported tree: audio, 40 valid calls and two logs.
    void onSite()
    {
        pileups.tree.writeBytes(inTree("On-Site/WavesAndChecks/sprint.wav"), "RIFF....WAVE");
        pileups.tree.writeLines(inTree("On-Site/WavesAndChecks/sprint calls.txt"), PileupTree::calls(40));
        // Logs of 30 and 25 calls decide the winner and the average in the rebuilt row.
        pileups.tree.writeLines(inTree("On-Site/Logs/W1AW_2019-03-05-1407.log"), PileupTree::calls(30));
        pileups.tree.writeLines(inTree("On-Site/Logs/K9XX_2019-03-05-1420.log"), PileupTree::calls(25));
        pileups.tree.writeLines(inTree("On-Site/TimedScores/TS_W1AW_2019-03-05-1407.txt"), {"12 1 4"});
    }
    void offSite()
    {
        // Off-site logs go to the data folder and leave the row alone; the first two tests show
        // the same row with and without them.
        pileups.tree.writeLines(inTree("Off-Site/Logs/N0CALL_2019-04-01-2000.log"), PileupTree::calls(12));
        pileups.tree.writeLines(inTree("Off-Site/TimedScores/TS_N0CALL_2019-04-01-2000.txt"), {"9 1 4"});
    }

    // Defaults give the name "Sprint" and intro "12", and the intro text ends the row.
    TImportOutcome import(const QString &name = "Sprint", const QString &intro = "12")
    {
        // As the window does: the problems are shown.
        TImportOutcome outcome = ImportPileup(pileups.store, pileups.scoreHistoryFile(), backup, {name, root, intro});
        ShowProblems(messages, outcome.problems);
        return outcome;
    }

    // As the window does at every change of the root field.
    TTreeFiles lookUp(TTreeFileLookup &lookup, const QString &rootFolder)
    {
        TTreeFiles files = lookup.lookUp(rootFolder);
        ShowProblems(messages, files.problems);
        return files;
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
    QString backup;
    QString root;
};

TEST_F(ImportTest, CopiesBothPartsAndAppendsTheRebuiltRow)
{
    onSite();
    offSite();
    // Off-site paper logs are copied, unlike on-site ones.
    pileups.tree.writeLines(inTree("Off-Site/PaperLogs/PAPER_2019-04-02-1900.log"), PileupTree::calls(5));

    // The padded name yields folders named "Sprint".
    const TImportOutcome outcome = import("  Sprint ");

    ASSERT_TRUE(outcome.registered);
    EXPECT_TRUE(messages.shown().isEmpty());
    const TempTree &tree = pileups.tree;
    for (const char *file :
         {"program/Sprint/WavesAndChecks/sprint.wav", "program/Sprint/WavesAndChecks/sprint calls.txt",
          "program/Sprint/Logs/W1AW_2019-03-05-1407.log", "program/Sprint/Logs/K9XX_2019-03-05-1420.log",
          "program/Sprint/TimedScores/TS_W1AW_2019-03-05-1407.txt", "data/Sprint/Logs/N0CALL_2019-04-01-2000.log",
          "data/Sprint/TimedScores/TS_N0CALL_2019-04-01-2000.txt", "data/Sprint/PaperLogs/PAPER_2019-04-02-1900.log"})
        EXPECT_TRUE(tree.exists(file)) << file;
    EXPECT_TRUE(QFileInfo(tree.path("data/Sprint/Reports")).isDir());
    // Import makes the Reports folder but, unlike generation, no ReportsEmailAddr.csv.
    EXPECT_FALSE(tree.exists("data/Sprint/Reports/ReportsEmailAddr.csv"));

    // Two on-site logs of 30 and 25 calls: winner W1AW, average 27.5 rounded up.
    EXPECT_EQ(outcome.row, "Sprint,W1AW,30,28,2,YES,NO,12");
    // Rows are written with CRLF line ends, and the backup matches byte for byte.
    const QByteArray expected = "Demo Gentle,N/A,0,0,0,YES,NO,10\r\nSprint,W1AW,30,28,2,YES,NO,12\r\n";
    EXPECT_EQ(tree.readBytes("data/ScoreHistory.csv"), expected);
    EXPECT_EQ(tree.readBytes("data/ScoreHistoryBackUp.csv"), expected);
}

TEST_F(ImportTest, AnAnswerKeyComesAlongWhenTheTreeHasOne)
{
    onSite();
    const QByteArray key = "Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb\r\n1.00,2.00,C001,caller,610,28,-3.5\r\n";
    // The key is found under a lower-case name and arrives as AnswerKey.csv; the row is unchanged.
    pileups.tree.writeBytes(inTree("On-Site/answerkey.csv"), key);
    const TImportOutcome outcome = import();
    EXPECT_TRUE(outcome.registered);
    EXPECT_TRUE(outcome.failedCopies.isEmpty());
    EXPECT_EQ(pileups.tree.readBytes("program/Sprint/AnswerKey.csv"), key);
    EXPECT_EQ(outcome.row, "Sprint,W1AW,30,28,2,YES,NO,12");

    // Without one, the import is as it always was.
    ASSERT_TRUE(QFile::remove(pileups.tree.path(inTree("On-Site/answerkey.csv"))));
    // A second import from the same tree under another name, now without the key.
    const TImportOutcome plain = import("Other");
    EXPECT_TRUE(plain.registered);
    EXPECT_FALSE(pileups.tree.exists("program/Other/AnswerKey.csv"));
}

TEST_F(ImportTest, ATreeWithoutOffSiteLeavesTheDataFoldersEmpty)
{
    onSite();

    ASSERT_TRUE(import().registered);

    for (const char *folder : {"data/Sprint/Logs", "data/Sprint/PaperLogs", "data/Sprint/TimedScores",
                               "data/Sprint/Reports"}) {
        EXPECT_TRUE(QFileInfo(pileups.tree.path(folder)).isDir()) << folder;
        // With no Off-Site part, all four data folders still exist and are empty.
        EXPECT_TRUE(QDir(pileups.tree.path(folder)).isEmpty()) << folder;
    }
    EXPECT_EQ(pileups.tree.readLines("program/Sprint/Logs/W1AW_2019-03-05-1407.log"), PileupTree::calls(30));
}

TEST_F(ImportTest, AnOnSitePaperLogsFolderIsNotImported)
{
    onSite();
    // Paper logs under On-Site are skipped altogether.
    pileups.tree.writeLines(inTree("On-Site/PaperLogs/PAPER_2019-03-05-1500.log"), {"K1ABC"});

    import();

    EXPECT_TRUE(QDir(pileups.tree.path("data/Sprint/PaperLogs")).isEmpty());
    EXPECT_FALSE(pileups.tree.exists("program/Sprint/PaperLogs"));
}

TEST_F(ImportTest, ATreeWithAnMp3OnlyStillHasTestData)
{
    pileups.tree.writeBytes(inTree("On-Site/WavesAndChecks/sprint.mp3"), "ID3");
    pileups.tree.writeLines(inTree("On-Site/WavesAndChecks/calls.txt"), PileupTree::calls(3));

    // With no logs the row carries N/A and zeros; the audio flag stays YES because an audio file
    // and a calls file both arrived.
    EXPECT_EQ(import().row, "Sprint,N/A,0,0,0,YES,NO,12");
    EXPECT_TRUE(pileups.tree.exists("program/Sprint/WavesAndChecks/sprint.mp3"));
}

TEST_F(ImportTest, ANameWithAScoreHistoryRowGetsASecondRow)
{
    onSite();
    // The existing row has the same name in another case; the import does not check the history
    // and appends a second row.
    pileups.setScoreHistory({"Sprint,K1ZZ,40,30,10,NO,NO,5"});

    import("SPRINT", "  ");

    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv"),
              QStringList({"Sprint,K1ZZ,40,30,10,NO,NO,5", "SPRINT,W1AW,30,28,2,YES,NO,  "}));
}

TEST_F(ImportTest, CopiesThatFailAreListedAndTheRowSaysWhatArrived)
{
    onSite();
    // A folder where the audio file would go.
    pileups.tree.makeFolder("program/Sprint/WavesAndChecks/sprint.wav");

    const TImportOutcome outcome = import();

    ASSERT_EQ(outcome.failedCopies.size(), 1);
    const QStringList errors = messages.textsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith("These files could not be imported:\n"));
    EXPECT_TRUE(errors.first().contains("sprint.wav"));
    EXPECT_TRUE(outcome.registered);
    // The import still registers, but the sixth field turns NO because the audio never arrived.
    EXPECT_EQ(outcome.row, "Sprint,W1AW,30,28,2,NO,NO,12");
}

TEST_F(ImportTest, WithoutValidCallsTheLogsCannotBeScored)
{
    pileups.tree.writeLines(inTree("On-Site/Logs/W1AW_2019-03-05-1407.log"), PileupTree::calls(30));

    // With no calls file even the 30-call log is not scored, so the row gets N/A and zeros.
    EXPECT_EQ(import().row, "Sprint,N/A,0,0,0,NO,NO,12");
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Valid calls file is missing -- cannot run this pileup"}));
}

TEST_F(ImportTest, AnOnSiteFileThatCannotBeReadStopsTheImportWithItsName)
{
    // The row would otherwise name another winner, as if the file were not there.
    onSite();
    // A sparse file just over MaxTextFileBytes is too large to read as text. Skipping it would
    // quietly change the winner, so the whole import must stop.
    pileups.tree.makeSparse(inTree("On-Site/Logs/K1BIG_2019-03-05-1430.log"), MaxTextFileBytes + 1);

    const TImportOutcome outcome = import();

    EXPECT_FALSE(outcome.registered);
    const QStringList errors = messages.textsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("K1BIG_2019-03-05-1430.log")) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().endsWith("The pileup was not imported.")) << errors.first().toStdString();
    EXPECT_FALSE(pileups.tree.exists("program/Sprint"));
    // The history is not touched: only its starting row remains.
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv"), QStringList({"Demo Gentle,N/A,0,0,0,YES,NO,10"}));
}

TEST_F(ImportTest, AFolderThatCannotBeMadeStopsTheImport)
{
    onSite();
    // A plain file at the data folder's path stops folder creation, so nothing is copied and no
    // row is appended.
    pileups.tree.writeBytes("data/Sprint", "in the way");

    const TImportOutcome outcome = import();

    EXPECT_FALSE(outcome.foldersMade);
    EXPECT_FALSE(outcome.registered);
    EXPECT_TRUE(messages.textsOf(Kind::Error).first().endsWith("The pileup was not imported."));
    EXPECT_FALSE(pileups.tree.exists("program/Sprint/Logs/W1AW_2019-03-05-1407.log"));
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv").size(), 1);
}

// --- Accepting the dialog ------------------------------------------------

TEST_F(ImportTest, TheRootMustHoldAnExportedPileup)
{
    TNameList taken = TNameList::sortedUnique();
    taken.add("Alpha");
    // An empty folder has no tree. A folder holding only a lower-case "off-site" subfolder passes,
    // so one part is enough and the part names ignore case.
    pileups.tree.makeFolder("export/empty");
    pileups.tree.makeFolder("export/offsite only/off-site");
    onSite();
    // The relative form of the root gives NoTree, as do a missing folder and an empty root;
    // "alpha" clashes with "Alpha", and the prompt text counts as no name.
    const QList<QPair<TPileupImport, QString>> cases = {
        {{"Sprint", root, "  "}, QString()},
        {{"Sprint", pileups.tree.path("export/offsite only"), "  "}, QString()},
        {{"Sprint", pileups.tree.path("export/empty"), "  "}, ImportTexts::NoTree},
        {{"Sprint", pileups.tree.path("export/missing"), "  "}, ImportTexts::NoTree},
        {{"Sprint", "", "  "}, ImportTexts::NoTree},
        {{"Sprint", "export/Club Sprint", "  "}, ImportTexts::NoTree},
        {{"alpha", root, "  "}, PileupNameTexts::Taken},
        {{"Type name of pileup here", root, "  "}, PileupNameTexts::NoName},
    };
    for (const auto &[entries, expected] : cases)
        EXPECT_EQ(ImportProblem(entries, taken), expected) << entries.name.toStdString() << " "
                                                           << entries.rootFolder.toStdString();
}

// --- Looking the files up as the root is typed -----------------------------

TEST_F(ImportTest, TypingTheRootLooksUpAtEveryChangeButReportsAMissingCallsFileOnce)
{
    pileups.tree.writeBytes(inTree("On-Site/WavesAndChecks/sprint.wav"), "RIFF");
    TTreeFileLookup lookup;
    int reported = 0;
    // The trailing slash adds one more prefix after the full root, which must find the same files.
    const QString typed = root + "/";
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        const TTreeFiles files = lookUp(lookup, typed.left(length));
        // Only a prefix that reaches the whole root finds the audio file; shorter prefixes find
        // nothing.
        const bool complete = length >= root.size();
        EXPECT_EQ(files.audioFile.isEmpty(), !complete) << typed.left(length).toStdString();
        EXPECT_TRUE(files.validCallsFile.isEmpty());
        reported = static_cast<int>(messages.textsOf(Kind::Error).size());
        // The missing-calls error shows at the first complete root and is not shown again for the
        // form with the slash.
        EXPECT_EQ(reported, complete ? 1 : 0) << typed.left(length).toStdString();
    }
    lookUp(lookup, pileups.tree.path("export"));
    // Moving to another folder and back does not re-arm the report.
    lookUp(lookup, root);
    EXPECT_EQ(messages.textsOf(Kind::Error).size(), 1);

    // After forgetReported the same root reports again, giving two identical errors in all.
    lookup.forgetReported();
    lookUp(lookup, root);
    EXPECT_EQ(messages.textsOf(Kind::Error),
              QStringList(2, QStringLiteral("Valid calls file is missing -- cannot run this pileup")));
}

TEST_F(ImportTest, TheLookupTakesTheNewestWaveAndIgnoresMp3)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The older .wav, the newer upper-case .WAV and the still newer .mp3 check that the lookup
    // picks the most recent wave file whatever its extension's case, while any mp3 is skipped.
    TempTree::setModified(pileups.tree.writeBytes(inTree("On-Site/WavesAndChecks/b-old.wav"), "RIFF"), now.addDays(-2));
    TempTree::setModified(pileups.tree.writeBytes(inTree("On-Site/WavesAndChecks/a-new.WAV"), "RIFF"), now.addDays(-1));
    TempTree::setModified(pileups.tree.writeBytes(inTree("On-Site/WavesAndChecks/c.mp3"), "ID3"), now);
    pileups.tree.writeLines(inTree("On-Site/WavesAndChecks/calls.txt"), {"K1ABC"});
    TTreeFileLookup lookup;

    const TTreeFiles files = lookUp(lookup, root);

    EXPECT_EQ(fileNameOf(files.audioFile), "a-new.WAV");
    EXPECT_EQ(fileNameOf(files.validCallsFile), "calls.txt");
    EXPECT_TRUE(messages.shown().isEmpty());

    QFile::remove(pileups.tree.path(inTree("On-Site/WavesAndChecks/a-new.WAV")));
    QFile::remove(pileups.tree.path(inTree("On-Site/WavesAndChecks/b-old.wav")));
    // With only the mp3 left, the lookup finds no audio, though an import would still copy the
    // mp3.
    EXPECT_TRUE(lookUp(lookup, root).audioFile.isEmpty());
}

} // namespace
