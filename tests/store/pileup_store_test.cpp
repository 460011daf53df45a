/*
 * Tests how pileup files are chosen and how the store tells what a pileup already holds.
 * ChooserTest writes files with set modification times into a WavesAndChecks folder of a temporary
 * tree and checks which one FindAudioFile and FindValidCallsFile pick. StoreTest points a
 * TPileupStore at program and data folders in a fresh tree and checks the PileupHas queries,
 * lookup of folders in other case, and CreateDataFolders. The last tests check how log names are
 * listed and derived from log files.
 */
#include "common/file_system.h"
#include "store/pileup_store.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// Only the order of these two times matters to the chooser: kNewer is later than kOlder.
const QDateTime kOlder(QDate(2018, 11, 29), QTime(10, 15));
const QDateTime kNewer(QDate(2018, 11, 30), QTime(9, 0));

class ChooserTest : public ::testing::Test
{
protected:
    // Writes a one-byte file and then sets its time, so each choice rests on the times given here
    // and not on when the test ran.
    QString file(const QString &name, const QDateTime &time)
    {
        const QString path = tree.writeBytes("WavesAndChecks/" + name, "x");
        TempTree::setModified(path, time);
        return path;
    }
    QString folder() const { return tree.path("WavesAndChecks"); }
    TempTree tree;
};

TEST_F(ChooserTest, NewestFileWinsWhateverItsName)
{
    file("a_pileup.wav", kNewer);
    file("z_pileup.mp3", kOlder);
    EXPECT_EQ(fileNameOf(FindAudioFile(folder())), "a_pileup.wav");
}

// The tie goes to the name listed last, and that order ignores case: a plain byte order would put
// "calls-a.txt" last, but a, B, C puts "calls-C.TXT" last.
TEST_F(ChooserTest, OnEqualTimesTheFileListedLaterWins)
{
    file("Calls-B.txt", kOlder);
    file("calls-a.txt", kOlder);
    file("calls-C.TXT", kOlder);
    EXPECT_EQ(fileNameOf(FindValidCallsFile(folder())), "calls-C.TXT");
}

TEST_F(ChooserTest, MarksAreFoundAnywhereInThePathInAnyCase)
{
    // The calls and audio marks match anywhere in the name and in any case, so "calls.txt.bak"
    // counts. The newer "readme.md" has no mark, so its time does not matter.
    file("calls.txt.bak", kNewer);
    file("pileup.Wav", kOlder);
    file("readme.md", kNewer);
    EXPECT_EQ(fileNameOf(FindValidCallsFile(folder())), "calls.txt.bak");
    EXPECT_EQ(fileNameOf(FindAudioFile(folder())), "pileup.Wav");
}

// A suffix after the mark, like the temporary of an interrupted save, is skipped even though these
// files are newer. Unlike ".bak" above, the older files win here.
TEST_F(ChooserTest, ATemporaryThatAKilledSaveLeftIsNeverChosen)
{
    file("calls.txt", kOlder);
    file("pileup.wav", kOlder);
    file("calls.txt.AbCdEf", kNewer);
    file("pileup.wav.QwErTy", kNewer);
    EXPECT_EQ(fileNameOf(FindValidCallsFile(folder())), "calls.txt");
    EXPECT_EQ(fileNameOf(FindAudioFile(folder())), "pileup.wav");
}

TEST_F(ChooserTest, AValidCallsFileWhoseNameIsNotUtf8IsNamedAsSkipped)
{
    file("pileup.wav", kOlder);
    // The name is written as raw bytes that are not valid UTF-8. The finder then returns nothing,
    // and RequireValidCallsFile shows two errors: the first names the skipped file with its
    // undecodable bytes replaced, and the second is the plain missing text.
    tree.writeRawName("WavesAndChecks", "calls-\xE9t\xE9.txt", "K1ABC\r\n");
    FakeMessageBoxes messages;
    EXPECT_TRUE(FindValidCallsFile(folder()).isEmpty());
    EXPECT_FALSE(valueShownIn(messages, RequireValidCallsFile(folder())));
    const QStringList errors = messages.textsOf(FakeMessageBoxes::Kind::Error);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.at(0).contains(QString::fromUtf8("calls-\xEF\xBF\xBDt\xEF\xBF\xBD.txt"))) << errors.at(0).toStdString();
    EXPECT_TRUE(errors.at(0).contains("not valid UTF-8")) << errors.at(0).toStdString();
    EXPECT_EQ(errors.at(1), ValidCallsMissingText);
}

TEST_F(ChooserTest, AMarkInTheFolderPathQualifiesEveryFile)
{
    // Only the folder name carries the mark, yet notes.md is chosen, because the mark is matched
    // against the whole path.
    const QString path = tree.writeBytes("old.txt.d/notes.md", "x");
    EXPECT_EQ(FindValidCallsFile(tree.path("old.txt.d")), path);
}

// The chooser only looks: whoever needs the file says that it is missing
// (ValidCallsMissingText), as scoring a pileup without one does.
TEST_F(ChooserTest, MissingValidCallsFileGivesNothing)
{
    // Only an audio file is present, so no calls file is found. A folder that does not exist also
    // gives an empty result rather than an error.
    file("pileup.wav", kOlder);
    EXPECT_TRUE(FindValidCallsFile(folder()).isEmpty());
    EXPECT_EQ(ValidCallsMissingText, "Valid calls file is missing -- cannot run this pileup");
    EXPECT_TRUE(FindAudioFile(tree.path("missing")).isEmpty());
}

class StoreTest : public ::testing::Test
{
protected:
    StoreTest() : store(tree.path("program"), tree.path("data") + "/") {}
    TempTree tree;
    TPileupStore store;
};

TEST_F(StoreTest, AnyFileInLogsCountsAsLogs)
{
    // The pileup folder does not exist, then exists with an empty Logs folder; neither counts. One
    // file of any name does, and asking with "alpha" shows the pileup name matches in any case.
    EXPECT_FALSE(store.PileupHasLogs("Alpha"));
    tree.makeFolder("data/Alpha/Logs");
    EXPECT_FALSE(store.PileupHasLogs("Alpha"));
    tree.writeBytes("data/Alpha/Logs/notes.txt", "");
    EXPECT_TRUE(store.PileupHasLogs("alpha"));
}

TEST_F(StoreTest, ReportsNeedAnUpperCaseRpMark)
{
    // A report is only an upper-case RP_ .csv file. A lower-case rp_, a .txt, or a temporary after
    // .csv do not count, and neither does a reports file whose folder name CORP_X merely contains
    // RP_.
    tree.writeBytes("data/Alpha/Reports/ReportsEmailAddr.csv", "");
    EXPECT_FALSE(store.PileupHasReports("Alpha"));
    tree.writeBytes("data/Alpha/Reports/rp_n0call.csv", "");
    EXPECT_FALSE(store.PileupHasReports("Alpha"));
    tree.writeBytes("data/Alpha/Reports/RP_N0CALL_2018-11-29-1530.csv.AbCdEf", "");
    tree.writeBytes("data/Alpha/Reports/RP_N0CALL_2018-11-29-1530.txt", "");
    EXPECT_FALSE(store.PileupHasReports("Alpha"));
    tree.writeBytes("data/Alpha/Reports/RP_N0CALL_2018-11-29-1530.csv", "");
    EXPECT_TRUE(store.PileupHasReports("Alpha"));
    tree.writeBytes("data/CORP_X/Reports/ReportsEmailAddr.csv", "");
    EXPECT_FALSE(store.PileupHasReports("CORP_X"));
}

TEST_F(StoreTest, SevenOnSiteTimedScoreFilesAreNeededSixAreNot)
{
    // Six timed-score files and one temporary make seven files, yet the check fails. A seventh
    // real file of any name passes, so temporaries are skipped but names are not checked.
    for (int i = 0; i < 6; ++i)
        tree.writeBytes(QString("program/Alpha/TimedScores/TS_P%1_2018-11-29-1530.txt").arg(i), "");
    tree.writeBytes("program/Alpha/TimedScores/TS_P7_2018-11-29-1530.txt.AbCdEf", "");
    EXPECT_FALSE(store.PileupHasOnSiteTimedScores("Alpha"));
    tree.writeBytes("program/Alpha/TimedScores/anything.dat", "");
    EXPECT_TRUE(store.PileupHasOnSiteTimedScores("Alpha"));
}

TEST_F(StoreTest, TestDataNeedsBothFiles)
{
    // The calls file alone is not test data. An mp3 is also accepted as the audio file.
    tree.writeBytes("program/Alpha/WavesAndChecks/calls.txt", "K1ABC\r\n");
    EXPECT_FALSE(store.PileupHasTestData("Alpha"));
    tree.writeBytes("program/Alpha/WavesAndChecks/pileup.mp3", "x");
    EXPECT_TRUE(store.PileupHasTestData("Alpha"));
}

TEST_F(StoreTest, FoldersCopiedFromWindowsWithOtherCaseAreFound)
{
    // The folders are written in other case than the pileup name. The store still finds them, and
    // logsFolder returns the path as it is on disk.
    tree.writeBytes("program/ALPHA/wavesandchecks/calls.txt", "K1ABC\r\n");
    tree.writeBytes("program/ALPHA/wavesandchecks/pileup.wav", "x");
    tree.writeBytes("data/alpha/logs/K1ABC_2019-03-05-1407.log", "");
    EXPECT_TRUE(store.PileupHasTestData("Alpha"));
    EXPECT_TRUE(store.PileupHasLogs("Alpha"));
    EXPECT_EQ(store.logsFolder("Alpha"), tree.path("data/alpha/logs"));
}

TEST_F(StoreTest, DataFoldersAreCreatedOnlyWhenThePileupFolderIsMissing)
{
    // For a pileup with no data folder, all four subfolders are made. Bravo already has a folder,
    // so the call still succeeds but adds nothing.
    ASSERT_TRUE(store.CreateDataFolders("Alpha"));
    for (const char *sub : {"Logs", "PaperLogs", "TimedScores", "Reports"})
        EXPECT_TRUE(tree.exists(QString("data/Alpha/") + sub)) << sub;

    tree.makeFolder("data/Bravo/Logs");
    ASSERT_TRUE(store.CreateDataFolders("Bravo"));
    EXPECT_FALSE(tree.exists("data/Bravo/TimedScores"));
}

TEST(LogNames, UpperCasedNamesOfLogFilesWithoutExtension)
{
    TempTree tree;
    tree.writeBytes("Logs/k1abc_2019-03-05-1407.log", "");
    tree.writeBytes("Logs/K1ABC_2019-03-05-1407.LOG", "");
    tree.writeBytes("Logs/N0CALL_2019-03-05-1409.Log", "");
    // Only a name that ends in .log is a log: a backup or a temporary that a
    // killed save left only contains the mark.
    tree.writeBytes("Logs/W2XYZ_2019-03-05-1410.log.bak", "");
    tree.writeBytes("Logs/W3XYZ_2019-03-05-1410.log.AbCdEf", "");
    tree.writeBytes("Logs/notes.txt", "");
    // The list starts with a stale entry, which the refresh must drop. The two files that differ
    // only in case give one upper-cased name, and a ".Log" extension counts as a log.
    TNameList names = TNameList::sortedUnique();
    names.add("stale");
    RefreshComputerLogNames(tree.path("Logs"), names);
    EXPECT_EQ(names.lines(), QStringList({"K1ABC_2019-03-05-1407", "N0CALL_2019-03-05-1409"}));
}

} // namespace

// The expected name keeps ß as it is instead of expanding it. The name then has the same letters
// as the file, so joining it with ".log" through childPath still finds an existing file.
TEST(LogNameTest, TheRunNameKeepsEveryLetterSoItLeadsBackToItsLog)
{
    TempTree tree;
    const QString log = tree.writeBytes(QStringLiteral("Logs/dl1straße_2024.log"), "x");
    const QString name = LogNameOf(log);
    EXPECT_EQ(name, QStringLiteral("DL1STRAßE_2024"));
    EXPECT_TRUE(fileExists(childPath(tree.path(QStringLiteral("Logs")), name + QStringLiteral(".log"))));
}
