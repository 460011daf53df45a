#pragma once

#include "app/main_controller.h"
#include "common/file_system.h"
#include "support/fake_audio_player.h"
#include "support/fake_clock.h"
#include "support/fake_main_view.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

// A program folder with the pileup "Alpha" (three valid calls, intro 45 s)
// and an empty data folder, driven through the main window's logic.
class RunFixture : public ::testing::Test
{
protected:
    RunFixture() : controller(view, messages, clock, audio)
    {
        tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"Q1ABC", "W9XYZ", "JA1QRP", "AB", "K5Z "});
        tree.writeBytes("program/Alpha/WavesAndChecks/alpha.wav", "RIFF");
        tree.writeLines("program/ScoreHistory.csv", {"Alpha,N/A,0,0,0,YES,NO,45", "Bravo,N/A,0,0,0,YES,NO,10"});
        tree.writeLines("program/PracticeComputerLogInstruct.txt", {"computer text"});
        tree.writeLines("program/PracticePaperLogInstruct.txt", {"paper text"});
        clock.set(QDateTime(QDate(2019, 3, 5), QTime(14, 7, 10)));
        audio.length = 120000;
    }

    void startUp() { controller.StartUp(tree.path("program"), tree.path("data")); }
    void loadAlpha()
    {
        startUp();
        ASSERT_TRUE(controller.StartPileupFromMenu(controller.availablePileups().indexOf("Alpha")));
    }
    // Signs in with the options dialog answered as given.
    void signIn(const QString &call, bool skipIntro = true, bool paper = false)
    {
        view.optionsAnswer = {skipIntro, paper, false};
        view.setPlayerCallText(call);
        controller.SignIn();
    }
    // Lets the run timer tick once, as the main window does: the end of the
    // run is shown once the tick has returned.
    void tick()
    {
        if (const std::optional<TRunEnd> ended = controller.Tick())
            controller.FinishRun(*ended);
    }
    // Moves the clock and lets the run timer tick once.
    void tickAt(qint64 msSinceStart)
    {
        clock.set(run().runStart.addMSecs(msSinceStart));
        tick();
    }
    // The run as the run controller keeps it, the pileup it runs on, and the
    // user's settings.
    const TRun &run() const { return controller.run().current(); }
    const TActivePileup &pileup() const { return controller.activePileup(); }
    const TUserSettings &settings() const { return controller.settings(); }

    TempTree tree;
    FakeMainView view;
    FakeMessageBoxes messages;
    FakeClock clock;
    FakeAudioPlayer audio;
    TMainController controller;
};
