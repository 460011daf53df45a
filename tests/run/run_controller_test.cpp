#include "run/call_sign.h"
#include "run/run_controller.h"
#include "scoring/score_history.h"
#include "store/run_marks.h"
#include "run_fixture.h"

namespace {

using RunControllerTest = RunFixture;

TEST_F(RunControllerTest, SignInFormsTheRunNameAndReservesAnEmptyLog)
{
    loadAlpha();
    signIn("q1abc");
    EXPECT_EQ(run().runName, "Q1ABC_2019-03-05-1407");
    EXPECT_EQ(tree.readBytes("data/Alpha/Logs/Q1ABC_2019-03-05-1407.log"), QByteArray());
    EXPECT_EQ(view.optionsCaptions, QStringList({"User Options for q1abc"}));
    EXPECT_TRUE(run().runInProgress);
    EXPECT_TRUE(view.timerActive);
    EXPECT_FALSE(view.playerCallEnabled);
    EXPECT_TRUE(view.loggedCallEnabled);
    EXPECT_EQ(view.focus, FakeMainView::Focus::LoggedCall);
    EXPECT_EQ(view.loggedCallShown(), "Enter copied calls here");
    EXPECT_EQ(view.status[1], "Logging to " + tree.path("data/Alpha/Logs/Q1ABC_2019-03-05-1407.log"));
    for (TMainMenuItem item :
         {TMainMenuItem::StartExistingPileup, TMainMenuItem::StartRandomPileup, TMainMenuItem::DefineNewPileup})
        EXPECT_FALSE(view.menuEnabled[item]);
    // Only lines of three characters or more, untrimmed.
    EXPECT_EQ(run().validCalls.lines(), QStringList({"JA1QRP", "K5Z ", "Q1ABC", "W9XYZ"}));
}

TEST_F(RunControllerTest, TheSameCallSignInTheSameMinuteIsRefused)
{
    loadAlpha();
    tree.writeLines("data/Alpha/Logs/Q1ABC_2019-03-05-1407.log", {});
    signIn("Q1abc");
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({CallSignInUseText}));
    EXPECT_FALSE(run().runInProgress);
    EXPECT_TRUE(view.playerCallText().isEmpty());
    EXPECT_EQ(view.focus, FakeMainView::Focus::PlayerCall);
    clock.set(clock.now().addSecs(60));
    signIn("Q1ABC");
    EXPECT_TRUE(run().runInProgress);
}

TEST_F(RunControllerTest, CallSignsThatCannotNameAFileEverywhereAreRefused)
{
    loadAlpha();
    for (const char *bad : {"K1/ABC", "K1?", "A:B", "K1*", "K1\"", "K<1", "K>1", "K|1", "", "   ", "K1_ABC", "CON",
                            "nul", "K1ABC.", "K1ABC ", "K1\tA", "A,B", "K1ABC,"}) {
        messages.clear();
        signIn(bad);
        EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({InvalidPlayerNameText})) << bad;
        EXPECT_FALSE(run().runInProgress) << bad;
    }
    EXPECT_TRUE(listFiles(tree.path("data/Alpha/Logs")).isEmpty());
    signIn("W1 AW-2");
    EXPECT_TRUE(run().runInProgress);
}

// A score keeps 22 characters of the player: a longer call sign would name
// its runs one way in its files and another on every board.
TEST_F(RunControllerTest, CallSignsLongerThanAScoreKeepsAreRefused)
{
    loadAlpha();
    signIn("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({CallSignTooLongText}));
    EXPECT_EQ(CallSignTooLongText, "Call sign is too long -- use at most 22 characters");
    EXPECT_FALSE(run().runInProgress);
    EXPECT_TRUE(view.playerCallText().isEmpty());
    EXPECT_EQ(view.focus, FakeMainView::Focus::PlayerCall);
    EXPECT_TRUE(listFiles(tree.path("data/Alpha/Logs")).isEmpty());
    signIn("ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_TRUE(run().runInProgress);
    EXPECT_EQ(run().runName, "ABCDEFGHIJKLMNOPQRSTUV_2019-03-05-1407");
}

// A program killed in the middle of a run (a crash, a power cut) must not take
// the calls typed so far with it: the log on disk follows every Enter.
TEST_F(RunControllerTest, TheLogOnDiskHoldsEveryCallAsSoonAsItIsEntered)
{
    loadAlpha();
    signIn("k1abc", /*skipIntro=*/true);
    tickAt(1000);
    EXPECT_EQ(tree.readBytes("data/Alpha/Logs/K1ABC_2019-03-05-1407.log"), QByteArray());
    controller.run().LogTypedLine("W9XYZ Q1ABC");
    EXPECT_EQ(tree.readBytes("data/Alpha/Logs/K1ABC_2019-03-05-1407.log"), QByteArray("Q1ABC\r\nW9XYZ\r\n"));
    controller.run().LogTypedLine("   ");
    controller.run().LogTypedLine("N0PE");
    EXPECT_EQ(tree.readBytes("data/Alpha/Logs/K1ABC_2019-03-05-1407.log"),
              QByteArray("N0PE\r\nQ1ABC\r\nW9XYZ\r\n"));
    EXPECT_TRUE(run().runInProgress);
}

TEST_F(RunControllerTest, AComputerRunLogsTimesAndEndsWithItsFilesAndTheBoard)
{
    loadAlpha();
    signIn("k1abc", /*skipIntro=*/true);
    EXPECT_EQ(run().skipSeconds, 45);
    EXPECT_EQ(run().runSeconds, 120 - 45);
    EXPECT_EQ(audio.calls, QStringList({"open " + pileup().audioFile, "setStartMs 45000", "setEndMs 0", "play"}));

    tickAt(1000);
    EXPECT_EQ(view.prompt, Prompts::TypeCalls);
    clock.set(run().runStart.addSecs(10));
    controller.run().LogTypedLine("Q1ABC  W9XYZ N0PE");
    clock.set(run().runStart.addMSecs(20600));
    controller.run().LogTypedLine(" q1abc JA1QRP JA1QRP ");
    EXPECT_TRUE(view.loggedCallText.isEmpty());
    EXPECT_EQ(run().timedScoreLines.lines(), QStringList({"55,1,5", "55,2,10", "66,3,16"}));

    tickAt(75000);
    EXPECT_TRUE(run().runInProgress);
    tickAt(75499);
    EXPECT_TRUE(run().runInProgress);
    tickAt(75501);
    EXPECT_FALSE(run().runInProgress);
    EXPECT_FALSE(view.timerActive);

    EXPECT_EQ(tree.readBytes("data/Alpha/Logs/K1ABC_2019-03-05-1407.log"),
              QByteArray("JA1QRP\r\nN0PE\r\nQ1ABC\r\nW9XYZ\r\n"));
    EXPECT_EQ(tree.readBytes("data/Alpha/TimedScores/TS_K1ABC_2019-03-05-1407.txt"),
              QByteArray("55,1,5\r\n55,2,10\r\n66,3,16\r\n"));
    EXPECT_EQ(view.scoreboards, QStringList({"K1ABC_2019-03-05-1407"}));
    EXPECT_TRUE(view.playerCallEnabled);
    EXPECT_FALSE(view.loggedCallEnabled);
    EXPECT_EQ(view.loggedCallShown(), "Enter copied calls here");
    EXPECT_EQ(view.prompt, Prompts::RunOver);
    EXPECT_TRUE(view.menuEnabled[TMainMenuItem::StartExistingPileup]);
    EXPECT_TRUE(view.menuEnabled[TMainMenuItem::ShowScoresTable]);
    EXPECT_EQ(view.captions(TPileupMenu::ScoresTable), QStringList({"Alpha", "-"}));
    EXPECT_TRUE(pileup().computerLogNames.contains("K1ABC_2019-03-05-1407"));
    EXPECT_EQ(audio.calls.mid(audio.calls.size() - 2), QStringList({"stop", "rewind"}));
}

TEST_F(RunControllerTest, WithoutSkippingTheRunLastsTheWholeAudioRoundedUp)
{
    audio.length = 119001;
    loadAlpha();
    signIn("K1ABC", /*skipIntro=*/false);
    EXPECT_EQ(run().skipSeconds, 0);
    EXPECT_EQ(run().runSeconds, 120);
    EXPECT_EQ(audio.start, 0);
    tickAt(120499);
    EXPECT_TRUE(run().runInProgress);
    // 120.5 rounds to the even 120: still running.
    tickAt(120500);
    EXPECT_TRUE(run().runInProgress);
    tickAt(120501);
    EXPECT_FALSE(run().runInProgress);
}

TEST_F(RunControllerTest, DuringTheSeconds21To29ThePromptIsTakenAwayAndTheFieldFocused)
{
    loadAlpha();
    signIn("K1ABC", /*skipIntro=*/false);
    tickAt(5000);
    EXPECT_EQ(view.prompt, Prompts::AudioSoon);
    EXPECT_TRUE(view.loggedCallShowsPrompt());
    tickAt(20000);
    EXPECT_TRUE(view.loggedCallShowsPrompt());
    view.focus = FakeMainView::Focus::None;
    tickAt(21000);
    EXPECT_EQ(view.loggedCallShown(), "");
    EXPECT_EQ(view.focus, FakeMainView::Focus::LoggedCall);
    EXPECT_EQ(view.prompt, Prompts::TypeCalls);
    // Another window took the focus. The desktop hands it back a moment after
    // it is asked, so the player is asked only when a tick later the field
    // still does not have it.
    view.focusFails = true;
    view.focus = FakeMainView::Focus::None;
    tickAt(22000);
    EXPECT_TRUE(messages.textsOf(FakeMessageBoxes::Kind::Message).isEmpty());
    tickAt(23000);
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Message), QStringList({FocusLoggedCallText}));
    view.loggedCallText = "W9";
    tickAt(30000);
    EXPECT_EQ(view.loggedCallText, "W9");
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Message).size(), 1);
}

// A desktop that gives the focus back only a moment after it is asked: the
// field has it at the next tick, and the player is never asked.
TEST_F(RunControllerTest, AFocusHandedBackByTheNextTickAsksNothing)
{
    loadAlpha();
    signIn("K1ABC", /*skipIntro=*/false);
    for (int second = 21; second <= 29; ++second) {
        // At 21 and 25 the field has lost the focus and asking for it does
        // not give it at once; by the next tick the desktop has given it.
        const bool lost = second == 21 || second == 25;
        view.focusFails = lost;
        view.focus = lost ? FakeMainView::Focus::None : FakeMainView::Focus::LoggedCall;
        tickAt(second * 1000);
    }
    EXPECT_TRUE(messages.textsOf(FakeMessageBoxes::Kind::Message).isEmpty());
}

// Calls may start before second 21 (a short introduction): the ticks that
// take the prompt away never wipe what the player is typing.
TEST_F(RunControllerTest, TheStartOfTheCallsKeepsACallBeingTyped)
{
    for (const bool skipIntro : {false, true}) {
        loadAlpha();
        clock.set(clock.now().addSecs(60));
        signIn("K1ABC", skipIntro);
        const qint64 clearing = skipIntro ? 1000 : 21000;
        view.typeLoggedCall("Q1A");
        tickAt(clearing);
        EXPECT_EQ(view.loggedCallText, "Q1A") << skipIntro;
        view.typeLoggedCall("BC");
        controller.run().LogTypedLine(view.loggedCallText);
        tickAt(clearing + 1000);
        EXPECT_EQ(view.loggedCallShown(), "") << skipIntro;
        tickAt(200000);
        EXPECT_EQ(tree.readLines("data/Alpha/Logs/" + run().runName + ".log"), QStringList({"Q1ABC"})) << skipIntro;
    }
}

TEST_F(RunControllerTest, CancellingTheOptionsGivesTheNameBack)
{
    loadAlpha();
    view.acceptOptions = false;
    signIn("K1ABC");
    EXPECT_FALSE(run().runInProgress);
    EXPECT_FALSE(view.timerActive);
    EXPECT_TRUE(audio.calls.isEmpty());
    EXPECT_TRUE(listFiles(tree.path("data/Alpha/Logs")).isEmpty());
    EXPECT_TRUE(view.playerCallEnabled);
    EXPECT_EQ(view.playerCallText(), "K1ABC");
    EXPECT_FALSE(view.loggedCallEnabled);
    EXPECT_TRUE(view.menuEnabled[TMainMenuItem::StartExistingPileup]);
    view.acceptOptions = true;
    signIn("K1ABC");
    EXPECT_TRUE(run().runInProgress);
}

TEST_F(RunControllerTest, OptionsArePresetAndKeptAndSkippingThemSkipsTheDialog)
{
    // The user skipped the introduction last time.
    tree.writeLines("data/PracticeRestart.rst", {"WANTS_SKIP_INTRO=YES"});
    loadAlpha();
    ASSERT_TRUE(settings().wantsSkipIntro);
    view.optionsAnswer = {false, false, true};
    view.setPlayerCallText("K1ABC");
    controller.SignIn();
    EXPECT_TRUE(view.lastPreset.skipIntro);
    EXPECT_FALSE(view.lastPreset.logOnPaper);
    EXPECT_FALSE(view.lastPreset.skipOptions);
    EXPECT_FALSE(settings().wantsSkipIntro);
    EXPECT_TRUE(settings().wantsSkipOptions);
    tickAt(200000);
    clock.set(clock.now().addSecs(60));
    view.setPlayerCallText("W9XYZ");
    controller.SignIn();
    EXPECT_EQ(view.optionsCaptions.size(), 1);
    EXPECT_TRUE(run().runInProgress);
    EXPECT_TRUE(settings().isComputerLogging);
}

TEST_F(RunControllerTest, APaperRunReservesThePaperLogAndWritesNoTimedScores)
{
    loadAlpha();
    signIn("k1abc", true, /*paper=*/true);
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::OkCancel),
              QStringList({"Please write the following on your paper: Alpha  K1ABC_2019-03-05-1407"}));
    EXPECT_EQ(view.captions(TPileupMenu::PaperLogs), QStringList({"K1ABC_2019-03-05-1407"}));
    EXPECT_EQ(view.status[1], "Logging to paper");
    EXPECT_EQ(view.prompt, Prompts::PaperHeader);
    EXPECT_EQ(view.logInstructCaption, "Instructions for Paper Logging");
    EXPECT_EQ(view.instructions, QStringList({"paper text"}));
    EXPECT_TRUE(view.loggedCallText.isEmpty());
    tickAt(1000);
    EXPECT_EQ(view.prompt, Prompts::WriteCalls);
    tickAt(76000);
    EXPECT_FALSE(run().runInProgress);
    EXPECT_TRUE(tree.exists("data/Alpha/PaperLogs/K1ABC_2019-03-05-1407.log"));
    EXPECT_EQ(tree.readBytes("data/Alpha/Logs/K1ABC_2019-03-05-1407.log"), QByteArray());
    EXPECT_FALSE(tree.exists("data/Alpha/TimedScores/TS_K1ABC_2019-03-05-1407.txt"));
    // The next run is logged on the computer again.
    EXPECT_TRUE(settings().isComputerLogging);
    EXPECT_EQ(view.instructions, QStringList({"computer text"}));
}

TEST_F(RunControllerTest, ALogThatCannotBeWrittenIsOfferedAgain)
{
    loadAlpha();
    signIn("K1ABC");
    controller.run().LogTypedLine("Q1ABC");
    // The timed-score folder vanished under the run.
    QDir(tree.path("data/Alpha/TimedScores")).removeRecursively();
    messages.answerNext(TAnswer::Ok); // try again; the second question is cancelled
    tickAt(200000);
    const QStringList questions = messages.textsOf(FakeMessageBoxes::Kind::OkCancel);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions.at(0).startsWith("The log of this run could not be saved."));
    EXPECT_FALSE(run().runInProgress);
    EXPECT_FALSE(view.timerActive);
    EXPECT_EQ(tree.readBytes("data/Alpha/Logs/K1ABC_2019-03-05-1407.log"), QByteArray("Q1ABC\r\n"));
}

TEST_F(RunControllerTest, AnAudioFileThatCannotBeOpenedAbandonsTheStart)
{
    loadAlpha();
    audio.failOpen = true;
    signIn("K1ABC");
    EXPECT_FALSE(run().runInProgress);
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 1);
    EXPECT_TRUE(listFiles(tree.path("data/Alpha/Logs")).isEmpty());
    EXPECT_TRUE(view.playerCallEnabled);
}

TEST_F(RunControllerTest, ClosingDuringARunKeepsWhatWasLogged)
{
    loadAlpha();
    signIn("K1ABC");
    clock.set(run().runStart.addSecs(12));
    controller.run().LogTypedLine("W9XYZ");
    EXPECT_TRUE(controller.Close());
    EXPECT_EQ(tree.readLines("data/Alpha/Logs/K1ABC_2019-03-05-1407.log"), QStringList({"W9XYZ"}));
    EXPECT_EQ(tree.readLines("data/Alpha/TimedScores/TS_K1ABC_2019-03-05-1407.txt"), QStringList({"57,1,5"}));
    EXPECT_FALSE(view.timerActive);
    EXPECT_EQ(audio.calls.last(), "close");
    EXPECT_EQ(tree.readLines("data/PracticeRestart.rst").at(1), "ACTIVE_PILEUP=Alpha");
}

// Other stations on the data folder tell the run's reserved, still empty log
// from a finished run by the mark beside it.
TEST_F(RunControllerTest, TheRunIsMarkedInProgressFromItsSignInToItsEnd)
{
    loadAlpha();
    const QString logs = tree.path("data/Alpha/Logs");
    const QString name = "K1ABC_2019-03-05-1407";
    bool markedWhileAsking = false;
    view.whileAskingOptions = [&] { markedWhileAsking = IsRunInProgress(logs, name, clock.now()); };
    signIn("K1ABC", /*skipIntro=*/true);
    EXPECT_TRUE(markedWhileAsking);
    // Its end is known once the audio is measured: 75 s from the start.
    EXPECT_TRUE(IsRunInProgress(logs, name, run().runStart.addSecs(75)));
    EXPECT_FALSE(IsRunInProgress(logs, name, run().runStart.addSecs(75 + 120)));
    EXPECT_EQ(RunsInProgress(logs, clock.now()).lines(), QStringList({name}));

    tickAt(75501);
    EXPECT_FALSE(run().runInProgress);
    EXPECT_FALSE(tree.exists("data/Alpha/Logs/" + name + ".running"));
    EXPECT_TRUE(tree.exists("data/Alpha/Logs/" + name + ".log"));
}

TEST_F(RunControllerTest, AStartGivenUpOrAClosedProgramLeavesNoMark)
{
    loadAlpha();
    view.acceptOptions = false;
    signIn("K1ABC");
    EXPECT_TRUE(listFiles(tree.path("data/Alpha/Logs")).isEmpty());
    view.acceptOptions = true;
    signIn("K1ABC");
    EXPECT_TRUE(run().runInProgress);
    EXPECT_TRUE(controller.Close());
    EXPECT_EQ(listFiles(tree.path("data/Alpha/Logs")), QStringList({tree.path("data/Alpha/Logs/K1ABC_2019-03-05-1407.log")}));
}

TEST_F(RunControllerTest, EmptyLinesLogNothing)
{
    loadAlpha();
    signIn("K1ABC");
    controller.run().LogTypedLine("   ");
    controller.run().LogTypedLine("");
    EXPECT_TRUE(run().loggedCalls.isEmpty());
    EXPECT_TRUE(run().timedScoreLines.isEmpty());
}

QStringList captionsOf(const TMenuModel &model)
{
    QStringList captions;
    for (const TMenuItem &item : model.items)
        captions.append(item.caption);
    return captions;
}

// Another station on the same folders defines "Charlie" and finishes a run
// of "Alpha"; this station reads the folders again (the window calls Refresh
// when they change), but not in the middle of its own run.
TEST_F(RunControllerTest, RefreshReadsWhatOtherStationsAddedOnceNoRunIsGoingOn)
{
    loadAlpha();
    signIn("K1ABC");
    ASSERT_TRUE(controller.run().runInProgress());
    tree.writeLines("program/Charlie/WavesAndChecks/calls.txt", {"Q1ABC"});
    // Another station's define adds the row to the backup and the working copy.
    ASSERT_TRUE(TScoreHistoryFile::Append(tree.path("data/ScoreHistory.csv"), tree.path("data/ScoreHistoryBackUp.csv"),
                                          "Charlie,N/A,0,0,0,YES,NO,10"));
    tree.writeLines("data/Charlie/Logs/K1ABC_2019-03-05-1300.log", {"Q1ABC"});
    tree.writeLines("data/Alpha/Logs/W9XYZ_2019-03-05-1400.log", {"Q1ABC"});

    controller.Refresh();
    EXPECT_FALSE(captionsOf(view.menus[TPileupMenu::StartPileup]).contains("Charlie"));

    tickAt(run().runSeconds * 1000LL + 501);
    ASSERT_FALSE(controller.run().runInProgress());
    EXPECT_TRUE(captionsOf(view.menus[TPileupMenu::StartPileup]).contains("Charlie"));
    EXPECT_TRUE(captionsOf(view.menus[TPileupMenu::ScoresTable]).contains("Charlie"));
    EXPECT_TRUE(controller.activePileup().computerLogNames.contains("W9XYZ_2019-03-05-1400"));
    EXPECT_TRUE(controller.SharedFolders().contains(pileup().logsFolder));
}

} // namespace
