/*
 * Checks how the folder layout is derived from a program folder and a data folder, where the
 * shared-documents folder comes from off Windows, and what SetUpFolders does. It creates the
 * report and score folders, copies the shipped score history into the data folder, reports a
 * folder it cannot make, and removes temporaries that interrupted saves left behind. The last test
 * runs once with pileup tidying done at once and once with it done later through
 * RemovePileupTemporaries.
 */
#include "app/app_folders.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(AppFolders, PathsFollowTheLayout)
{
    // The program folder loses its trailing slash and the data folder gains one; working files and
    // saved-output folders sit in the data folder, while the shipped history, instructions and
    // notes sit in the program folder.
    const TAppFolders f = TAppFolders::forFolders("/opt/quorvex/", "/srv/shared/Tavrik/Quorvex");
    EXPECT_EQ(f.programFolder, "/opt/quorvex");
    EXPECT_EQ(f.dataFolder, "/srv/shared/Tavrik/Quorvex/");
    EXPECT_EQ(f.settingsFile, "/srv/shared/Tavrik/Quorvex/PracticeRestart.rst");
    EXPECT_EQ(f.morseRaceRestartFile, "/srv/shared/Tavrik/Quorvex/MorseRaceRestart.rst");
    EXPECT_EQ(f.scoreHistoryFile, "/srv/shared/Tavrik/Quorvex/ScoreHistory.csv");
    EXPECT_EQ(f.scoreHistoryBackupFile, "/srv/shared/Tavrik/Quorvex/ScoreHistoryBackUp.csv");
    EXPECT_EQ(f.defaultReportsFolder, "/srv/shared/Tavrik/Quorvex/QuorvexSavedReports");
    EXPECT_EQ(f.defaultScoresFolder, "/srv/shared/Tavrik/Quorvex/QuorvexSavedScores");
    EXPECT_EQ(f.shippedScoreHistoryFile, "/opt/quorvex/ScoreHistory.csv");
    EXPECT_EQ(f.computerInstructFile, "/opt/quorvex/PracticeComputerLogInstruct.txt");
    EXPECT_EQ(f.paperInstructFile, "/opt/quorvex/PracticePaperLogInstruct.txt");
    EXPECT_EQ(f.setupNotesFile, "/opt/quorvex/PracticeSetUpAndUse.pdf");
}

TEST(AppFolders, SharedDocumentsComeFromTheEnvironmentOnLinux)
{
#if !defined(Q_OS_WIN)
    TempTree tree;
    tree.makeFolder("shared/tavrik/QUORVEX");
    // The environment variable names the shared-documents folder on platforms other than Windows;
    // it is unset at the end so later tests do not see it.
    qputenv("QUORVEX_SHARED_DOCUMENTS", tree.path("shared").toUtf8());
    EXPECT_EQ(sharedDocumentsFolder(), tree.path("shared"));
    // An existing folder copied with other letter case is used as it is.
    EXPECT_EQ(defaultDataFolder(), tree.path("shared/tavrik/QUORVEX/"));
    qunsetenv("QUORVEX_SHARED_DOCUMENTS");
#endif
}

TEST(AppFolders, SetUpCreatesTheFoldersAndTheWorkingHistory)
{
    TempTree tree;
    // The shipped history in the program folder is what set-up copies as the data folder's working
    // history.
    tree.writeLines("program/ScoreHistory.csv", {"Alpha,N/A,0,0,0,YES,NO,12"});
    const TAppFolders f = TAppFolders::forFolders(tree.path("program"), tree.path("shared/Tavrik/Quorvex"));
    ASSERT_TRUE(SetUpFolders(f));
    EXPECT_TRUE(tree.exists("shared/Tavrik/Quorvex/QuorvexSavedReports"));
    EXPECT_TRUE(tree.exists("shared/Tavrik/Quorvex/QuorvexSavedScores"));
    EXPECT_EQ(tree.readLines("shared/Tavrik/Quorvex/ScoreHistory.csv"), QStringList({"Alpha,N/A,0,0,0,YES,NO,12"}));
}

TEST(AppFolders, SetUpReportsAFolderThatCannotBeCreated)
{
    TempTree tree;
    // A plain file stands where the data folder's parent should be, so creating the folder fails
    // and the error text is filled.
    tree.writeBytes("blocked", "a file where the data folder should be");
    const TAppFolders f = TAppFolders::forFolders(tree.path("program"), tree.path("blocked/Quorvex"));
    QString error;
    EXPECT_FALSE(SetUpFolders(f, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The window leaves the pileups' folders until it shows; the command line
// tidies everything at once.
class SetUpRemovesTheTemporariesThatKilledSavesLeft : public ::testing::TestWithParam<TPileupTidying>
{
};

TEST_P(SetUpRemovesTheTemporariesThatKilledSavesLeft, FromEveryFolderTheProgramWrites)
{
    TempTree tree;
    const QStringList ours = {
        "shared/Q/ScoreHistory.csv.AbCdEf",
        "shared/Q/PracticeRestart.rst.qWeRtY",
        "shared/Q/Alpha/Logs/K1ABC_2019-03-05-1407.log.XyZabc",
        "shared/Q/Alpha/PaperLogs/K1ABC_2019-03-05-1407.LOG.xyzABC",
        "shared/Q/Alpha/TimedScores/TS_K1ABC_2019-03-05-1407.txt.Tmpxyz",
        "shared/Q/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv.Zzzzzz",
        "program/ScoreHistory.csv.AbCdEf",
        "program/Alpha/WavesAndChecks/Alpha.wav.KjHgFd",
        "program/Alpha/Logs/W2XYZ_2019-03-05-1407.log.KjHgFd",
        "program/Alpha/TimedScores/TS_W2XYZ_2019-03-05-1407.txt.KjHgFd",
    };
    // Names that only look alike are someone else's and stay.
    const QStringList others = {
        "shared/Q/Alpha/Logs/K1ABC_2019-03-05-1407.log",
        "shared/Q/Alpha/Logs/K1ABC_2019-03-05-1407.log.bak",
        "shared/Q/Alpha/Logs/K1ABC_2019-03-05-1407.log.abc123",
        "shared/Q/Alpha/Logs/notes.backup",
        "shared/Q/Alpha/Logs/deep/inside.log.AbCdEf",
        "program/Alpha/WavesAndChecks/calls.txt.bak",
        "program/Alpha/WavesAndChecks/image.png.AbCdEf",
    };
    // A temporary is only taken for a killed save's once it is old: a fresh
    // one may be a save in progress at another station sharing the folder.
    const QStringList inProgress = {
        "shared/Q/ScoreHistory.csv.NoWxYz",
        "shared/Q/Alpha/Logs/W9XYZ_2019-03-05-1407.log.NoWxYz",
    };
    // The removable and the look-alike files are made an hour old, while the in-progress ones keep
    // a fresh time, so only age separates them from removable files of the same kind of name.
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString &file : ours + others)
        TempTree::setModified(tree.writeBytes(file, "x"), stale);
    for (const QString &file : inProgress)
        tree.writeBytes(file, "x");
    // A staging folder with a suffix is removed whole, while the one without a suffix stays.
    tree.writeBytes("program/.quorvex-staging-AbC123/Alpha/WavesAndChecks/Alpha.wav", "half");
    tree.writeBytes("program/.quorvex-staging/kept.txt", "x");
    const TAppFolders f = TAppFolders::forFolders(tree.path("program"), tree.path("shared/Q"));
    ASSERT_TRUE(SetUpFolders(f, nullptr, GetParam()));
    // With Later, the top-level temporaries of the data and program folders are already gone,
    // while a pileup's log temporary stays until RemovePileupTemporaries runs.
    if (GetParam() == TPileupTidying::Later) {
        EXPECT_FALSE(tree.exists("shared/Q/ScoreHistory.csv.AbCdEf"));
        EXPECT_FALSE(tree.exists("program/ScoreHistory.csv.AbCdEf"));
        EXPECT_TRUE(tree.exists("shared/Q/Alpha/Logs/K1ABC_2019-03-05-1407.log.XyZabc"));
        RemovePileupTemporaries(f);
    }
    for (const QString &file : ours)
        EXPECT_FALSE(tree.exists(file)) << file.toStdString();
    for (const QString &file : others + inProgress)
        EXPECT_TRUE(tree.exists(file)) << file.toStdString();
    EXPECT_FALSE(tree.exists("program/.quorvex-staging-AbC123"));
    EXPECT_TRUE(tree.exists("program/.quorvex-staging/kept.txt"));
}

// Runs the test once for each tidying mode.
INSTANTIATE_TEST_SUITE_P(Tidying, SetUpRemovesTheTemporariesThatKilledSavesLeft,
                         ::testing::Values(TPileupTidying::Now, TPileupTidying::Later));

} // namespace
