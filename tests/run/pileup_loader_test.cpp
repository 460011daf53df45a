/*
 * Checks, on the RunFixture station, how the controller loads a pileup from the menu, at random,
 * from the remembered restart pileup or by name. It covers the data folders and view state a load
 * sets up and the names, files and running states that make a load refuse.
 */
#include "run/pileup_loader.h"
#include "run_fixture.h"

namespace {

using PileupLoaderTest = RunFixture;

TEST_F(PileupLoaderTest, LoadingFromTheMenuMakesThePileupActiveAndWaitsForAPlayer)
{
    // Loading makes the four data subfolders, and the status has no log path until a run signs in.
    loadAlpha();
    EXPECT_EQ(pileup().name, "Alpha");
    EXPECT_EQ(fileNameOf(pileup().audioFile), "alpha.wav");
    EXPECT_EQ(fileNameOf(pileup().validCallsFile), "calls.txt");
    for (const char *sub : {"Logs", "PaperLogs", "TimedScores", "Reports"})
        EXPECT_TRUE(tree.exists(QString("data/Alpha/") + sub)) << sub;
    EXPECT_EQ(pileup().logsFolder, tree.path("data/Alpha/Logs"));
    EXPECT_TRUE(view.playerCallEnabled);
    EXPECT_EQ(view.focus, FakeMainView::Focus::PlayerCall);
    EXPECT_TRUE(view.playerCallText().isEmpty());
    EXPECT_EQ(view.prompt, Prompts::SignIn);
    EXPECT_EQ(view.status[0], "Pileup: Alpha");
    EXPECT_EQ(view.status[1], "Logging to ");
    EXPECT_FALSE(view.statusHint);
    EXPECT_FALSE(view.menuEnabled[TMainMenuItem::ShowScoresTable]);
    // The six pileup menus were rebuilt with Alpha first.
    EXPECT_EQ(view.captions(TPileupMenu::PrepareReports), QStringList({"Alpha", "-"}));
    EXPECT_EQ(view.captions(TPileupMenu::MorseRace), QStringList({"Alpha", "-"}));
}

TEST_F(PileupLoaderTest, RandomPileupHidesItsName)
{
    startUp();
    // A random start shows "Random" in the status, yet the pileup is one of the available ones.
    ASSERT_TRUE(controller.StartRandomPileup());
    EXPECT_TRUE(pileup().isRandomPileup);
    EXPECT_EQ(view.status[0], "Pileup: Random");
    EXPECT_TRUE(controller.availablePileups().contains(pileup().name));
}

TEST_F(PileupLoaderTest, RandomPickWithNothingAvailableSaysSo)
{
    // With this history row, no pileup is available to pick.
    tree.writeLines("program/ScoreHistory.csv", {"Alpha,N/A,0,0,0,NO,NO,45"});
    startUp();
    EXPECT_FALSE(controller.StartRandomPileup());
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Information), QStringList({NoPileupsText}));
}

TEST_F(PileupLoaderTest, RestartOfAPileupNoLongerAvailableLeavesNoPileup)
{
    // The remembered pileup has no folder: the error is shown once, and a later activation asks
    // nothing more.
    tree.writeLines("data/PracticeRestart.rst", {"ACTIVE_PILEUP=Gone"});
    messages.answerNext(TAnswer::Yes);
    startUp();
    EXPECT_EQ(controller.storedPileup(), "Gone");
    controller.Activate();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({"The requested pileup is not available"}));
    EXPECT_TRUE(pileup().name.isEmpty());
    EXPECT_FALSE(view.playerCallEnabled);
    controller.Activate();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 1);
}

// The question comes once the window is on the screen, at its first
// activation, not before it shows; the menus then take in the pileup.
TEST_F(PileupLoaderTest, TheRememberedPileupIsOfferedAtFirstActivation)
{
    // The stored name "alpha" loads the pileup "Alpha", and the menu removed below is rebuilt by
    // the load.
    tree.writeLines("data/PracticeRestart.rst", {"ACTIVE_PILEUP=alpha"});
    startUp();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(pileup().name.isEmpty());
    EXPECT_EQ(controller.storedPileup(), "alpha");
    view.menus.remove(TPileupMenu::MorseRace);
    messages.answerNext(TAnswer::Yes);
    controller.Activate();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::YesNoCancel),
              QStringList({"Do you want to run another test with alpha"}));
    EXPECT_EQ(pileup().name, "Alpha");
    EXPECT_TRUE(view.playerCallEnabled);
    EXPECT_TRUE(view.menus.contains(TPileupMenu::MorseRace));
    // Asked once only.
    controller.Activate();
    EXPECT_EQ(messages.shown().size(), 1);
}

// A window closed before it was first activated keeps the pileup remembered;
// one the player declined is forgotten at the close.
TEST_F(PileupLoaderTest, ARememberedPileupNotYetOfferedStaysRemembered)
{
    tree.writeLines("data/PracticeRestart.rst", {"ACTIVE_PILEUP=alpha"});
    startUp();
    // The remembered pileup is kept in the second line of the restart file.
    ASSERT_TRUE(controller.Close());
    EXPECT_EQ(tree.readLines("data/PracticeRestart.rst").value(1), "ACTIVE_PILEUP=alpha");

    startUp();
    messages.answerNext(TAnswer::No);
    controller.Activate();
    EXPECT_TRUE(pileup().name.isEmpty());
    ASSERT_TRUE(controller.Close());
    EXPECT_EQ(tree.readLines("data/PracticeRestart.rst").value(1), "ACTIVE_PILEUP=");
}

TEST_F(PileupLoaderTest, CheckedStartNeedsTheAudioAndCheckFolder)
{
    startUp();
    // Bravo has no audio and check folder in the fixture, so a checked start refuses it.
    EXPECT_FALSE(controller.StartPileupChecked("Bravo"));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
              QStringList({"Critical audio and check files not found for Bravo"}));
    EXPECT_TRUE(controller.StartPileupChecked("Alpha"));
}

// Names from a history window's row or a menu that cannot be folders are never
// loaded, even when a folder of that name is there.
TEST_F(PileupLoaderTest, NamesThatCannotBeFoldersAreNeverLoaded)
{
    // A comma and an 84-character name are refused even though the folders exist. No data folder
    // is made, and each attempt shows an error.
    tree.writeLines("program/x,y/WavesAndChecks/calls.txt", {"K1ABC"});
    tree.writeLines("program/Long" + QString(80, u'g') + "/WavesAndChecks/calls.txt", {"K1ABC"});
    startUp();
    EXPECT_FALSE(controller.StartPileupChecked("x,y"));
    EXPECT_FALSE(controller.StartPileupChecked("Long" + QString(80, u'g')));
    EXPECT_FALSE(controller.StartPileup(TPileupPick::LeastPractised, "x,y"));
    EXPECT_TRUE(pileup().name.isEmpty());
    EXPECT_FALSE(tree.exists("data/x,y"));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 3);
}

TEST_F(PileupLoaderTest, MissingValidCallsFileIsReportedButThePileupLoadsWithoutAnotherPileupsFile)
{
    tree.writeLines("program/Bravo/WavesAndChecks/readme.md", {});
    tree.writeBytes("program/Bravo/WavesAndChecks/bravo.mp3", "ID3");
    loadAlpha();
    // Alpha's calls file is set first, so an empty one afterwards proves Bravo did not inherit it.
    ASSERT_FALSE(pileup().validCallsFile.isEmpty());
    ASSERT_TRUE(controller.StartPileupFromMenu(controller.availablePileups().indexOf("Bravo")));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
              QStringList({"Valid calls file is missing -- cannot run this pileup"}));
    EXPECT_EQ(pileup().name, "Bravo");
    EXPECT_TRUE(pileup().validCallsFile.isEmpty());
    // Its run is refused before anything is reserved.
    signIn("K1ABC");
    EXPECT_FALSE(run().runInProgress);
    EXPECT_TRUE(listFiles(tree.path("data/Bravo/Logs")).isEmpty());
}

TEST_F(PileupLoaderTest, AnExistingDataFolderGetsNoNewSubFolders)
{
    // A data folder that exists already is used as it is.
    tree.makeFolder("data/Alpha/Logs");
    loadAlpha();
    EXPECT_FALSE(tree.exists("data/Alpha/TimedScores"));
}

TEST_F(PileupLoaderTest, AnotherPileupCannotBeLoadedDuringARun)
{
    loadAlpha();
    signIn("K1ABC");
    ASSERT_TRUE(run().runInProgress);
    // During a run another pileup is refused, and Alpha stays loaded.
    EXPECT_FALSE(controller.StartPileup(TPileupPick::LeastPractised, "Bravo"));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Information), QStringList({WaitForRunText}));
    EXPECT_EQ(pileup().name, "Alpha");
}

} // namespace
