/*
 * Tests the practice-pileup dialog by running it modally against a temporary pileup tree, with
 * fake message boxes and a scripted file picker. Each test passes runWith the steps to take while
 * the dialog is shown. Generation is advanced one tick at a time by calling tmStepTimer directly,
 * so a test decides how far it goes. The tests cover presets, refusals, a full generation,
 * cancelling, and a failure that keeps the dialog open.
 */
#include "common/file_system.h"
#include "library/ui/generate_pileup_dialog.h"
#include "support/controls.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"
#include "support/pileup_tree.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = FakeMessageBoxes::Kind;

class GeneratePileupDialogTest : public ::testing::Test
{
protected:
    GeneratePileupDialogTest() : dialog(messages)
    {
        // "Alpha" is taken so that typing "alpha" is refused, showing that the name check ignores
        // case.
        taken.addLines({"Alpha", "QuorvexSavedReports"});
        // This single row is the baseline: cancelling must leave it alone, and a successful
        // generation appends after it.
        pileups.setScoreHistory({"Demo Gentle,N/A,0,0,0,YES,NO,10"});
        // The picker records the folder and filter it was asked for and returns nextPick, which a
        // test sets before clicking Browse.
        dialog.chooseOpenFile = [this](QWidget *, const QString &folder, const QString &filter) {
            pickedIn.append(folder + " | " + filter);
            return nextPick;
        };
    }

    // Runs the dialog and does `steps` while it is shown; the dialog is
    // closed with Esc afterwards unless the steps closed it.
    std::optional<TGenerationOutcome> runWith(const std::function<void(TfmGeneratePileup *)> &steps)
    {
        bool shown = false;
        whenModalShown<TfmGeneratePileup>([&](TfmGeneratePileup *d) {
            // `shown` proves the modal hook ran; without it, a dialog that never opened would pass
            // every check inside `steps`.
            shown = true;
            steps(d);
            // A successful generation closes the dialog by itself; Esc is sent only when the
            // dialog is still up, so run() can return.
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        // run() returns only once the dialog closes, with a value only when a pileup was
        // generated; the last path is the folder the call-list picker opens in.
        const auto result = dialog.run(taken, pileups.store, pileups.scoreHistoryFile(),
                                       pileups.tree.path("data/ScoreHistoryBackUp.csv"), pileups.tree.path("data/"));
        EXPECT_TRUE(shown);
        return result;
    }

    // A short pileup, so that a test generates it quickly.
    static void makeShort(TfmGeneratePileup *d)
    {
        // A 40-second pileup with a 10-second intro keeps each tick's work small; the failure test
        // relies on 40 seconds being too short for 400 calls.
        control<QSpinBox>(d, "seLength")->setValue(40);
        control<QSpinBox>(d, "seIntro")->setValue(10);
        control<QSpinBox>(d, "sePlayers")->setValue(7);
    }

    // Steps the generation until the dialog closes or stops generating.
    static void stepToTheEnd(TfmGeneratePileup *d, QList<int> *percents = nullptr)
    {
        // The 1000-tick cap makes a generation that never ends fail instead of hanging; progress
        // is sampled after each tick.
        for (int i = 0; i < 1000 && d->isGenerating(); ++i) {
            d->tmStepTimer();
            if (percents)
                percents->append(control<QProgressBar>(d, "pbProgress")->value());
        }
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
    TfmGeneratePileup dialog;
    TNameList taken = TNameList::sortedUnique();
    QStringList pickedIn;
    QString nextPick;
};

TEST_F(GeneratePileupDialogTest, ShowsThePresetsAndEverySetting)
{
    runWith([](TfmGeneratePileup *d) {
        EXPECT_EQ(d->windowTitle(), "Generating a Practice Pileup");
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->text(), "");
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->placeholderText(), "Type name of pileup here");
        QStringList presets;
        for (int i = 0; i < control<QComboBox>(d, "cbPreset")->count(); ++i)
            presets << control<QComboBox>(d, "cbPreset")->itemText(i);
        EXPECT_EQ(presets, QStringList({"Gentle", "Club Night", "Contest", "Zero Beat", "Custom"}));
        EXPECT_EQ(control<QComboBox>(d, "cbPreset")->currentText(), "Club Night");
        EXPECT_EQ(control<QLabel>(d, "lblPresetNote")->text(), FindPileupPreset("club-night")->description);
        EXPECT_EQ(control<QGroupBox>(d, "gbPileup")->title(), "Pileup");
        EXPECT_EQ(control<QGroupBox>(d, "gbCallers")->title(), "Callers");
        EXPECT_EQ(control<QGroupBox>(d, "gbBand")->title(), "Band");
        EXPECT_EQ(control<QPushButton>(d, "bnGenerate")->text(), "Generate");
        EXPECT_EQ(control<QPushButton>(d, "bnCancel")->text(), "Cancel");
        EXPECT_EQ(control<QProgressBar>(d, "pbProgress")->value(), 0);
        EXPECT_TRUE(control<QPushButton>(d, "bnGenerate")->isEnabled());
        // Every setting is on show, with the defaults.
        const TPileupSettings shown = d->request().settings;
        // request() reads the settings back from the controls, so equality with a default
        // TPileupSettings shows that every control starts at its default.
        EXPECT_EQ(shown, TPileupSettings());
        EXPECT_EQ(control<QSpinBox>(d, "seCalls")->text(), "as many as fit");
        EXPECT_EQ(control<QSpinBox>(d, "seFilter")->text(), "500 Hz");
    });
}

TEST_F(GeneratePileupDialogTest, APresetFillsItsSettingsAndAnEditMakesItCustom)
{
    runWith([](TfmGeneratePileup *d) {
        control<QSpinBox>(d, "seSeed")->setValue(4242);
        control<QSpinBox>(d, "seLength")->setValue(120);
        // Index 2 is Contest. The seed and length typed above survive the preset, since the test
        // restores only those two fields before comparing with the preset.
        Q_EMIT control<QComboBox>(d, "cbPreset")->activated(2);
        const TPileupSettings &contest = FindPileupPreset("contest")->settings;
        TPileupSettings shown = d->request().settings;
        EXPECT_EQ(shown.seed, 4242u);
        EXPECT_EQ(shown.lengthSeconds, 120);
        shown.seed = contest.seed;
        shown.lengthSeconds = contest.lengthSeconds;
        EXPECT_EQ(shown, contest);
        EXPECT_EQ(control<QComboBox>(d, "cbPreset")->currentText(), "Contest");
        EXPECT_EQ(control<QSpinBox>(d, "seNoise")->value(), contest.noiseLevel);

        // An edit that leaves the preset's values turns the combo to Custom; putting the value
        // back turns it to Contest again, so the combo follows the current settings.
        control<QSpinBox>(d, "seNoise")->setValue(contest.noiseLevel + 1);
        EXPECT_EQ(control<QComboBox>(d, "cbPreset")->currentText(), "Custom");
        EXPECT_EQ(control<QLabel>(d, "lblPresetNote")->text(), "Your own mix: every setting as you left it");
        control<QSpinBox>(d, "seNoise")->setValue(contest.noiseLevel);
        EXPECT_EQ(control<QComboBox>(d, "cbPreset")->currentText(), "Contest");

        // Choosing "Custom" changes nothing.
        Q_EMIT control<QComboBox>(d, "cbPreset")->activated(4);
        EXPECT_EQ(control<QComboBox>(d, "cbPreset")->currentText(), "Contest");
    });
    // The fields keep their contents for the next use.
    runWith([](TfmGeneratePileup *d) {
        // Both runs use the one fixture dialog, so the second run opens with what the first left.
        EXPECT_EQ(control<QComboBox>(d, "cbPreset")->currentText(), "Contest");
        EXPECT_EQ(control<QSpinBox>(d, "seSeed")->value(), 4242);
    });
}

TEST_F(GeneratePileupDialogTest, GenerateRefusesWhatDefiningRefusesAndUnusableSettings)
{
    const auto result = runWith([this](TfmGeneratePileup *d) {
        // Four Generate clicks, each failing a different check in turn: no name, a taken name, a
        // minimum speed above the maximum, and a missing call-list file. Each shows one error and
        // leaves the dialog open and idle.
        QTest::mouseClick(control<QPushButton>(d, "bnGenerate"), Qt::LeftButton);
        QTest::keyClicks(control<QLineEdit>(d, "ebPileupName"), "alpha");
        QTest::mouseClick(control<QPushButton>(d, "bnGenerate"), Qt::LeftButton);
        control<QLineEdit>(d, "ebPileupName")->setText("Evening");
        control<QSpinBox>(d, "seMinWpm")->setValue(40);
        control<QSpinBox>(d, "seMaxWpm")->setValue(30);
        QTest::mouseClick(control<QPushButton>(d, "bnGenerate"), Qt::LeftButton);
        control<QSpinBox>(d, "seMaxWpm")->setValue(45);
        control<QLineEdit>(d, "ebCallList")->setText(pileups.tree.path("club/missing.txt"));
        QTest::mouseClick(control<QPushButton>(d, "bnGenerate"), Qt::LeftButton);
        EXPECT_FALSE(d->isGenerating());
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_FALSE(result.has_value());
    const QStringList errors = messages.textsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 4);
    EXPECT_EQ(errors[0], "Please give the pileup a name - try again");
    EXPECT_EQ(errors[1], "A pileup of this name already exists - Please try anothter");
    EXPECT_TRUE(errors[2].contains("the speeds must be 10 to 60 WPM")) << errors[2].toStdString();
    EXPECT_TRUE(errors[3].contains("missing.txt")) << errors[3].toStdString();
    EXPECT_FALSE(pileups.tree.exists("program/Evening"));
}

TEST_F(GeneratePileupDialogTest, GeneratesWithProgressAndGivesThePileup)
{
    // writeLines returns the new file's path, which the scripted picker hands back when Browse is
    // clicked.
    nextPick = pileups.tree.writeLines("club/calls.txt", {"K1ABC", "DL2XY", "G4ZZZ", "JA1QRP", "OK1RR", "W1AW"});
    QList<int> percents;
    const auto result = runWith([&](TfmGeneratePileup *d) {
        makeShort(d);
        // The spaces are typed on purpose: the result's name is "Evening", so the name is trimmed.
        QTest::keyClicks(control<QLineEdit>(d, "ebPileupName"), "  Evening ");
        QTest::mouseClick(control<QPushButton>(d, "bnBrowseCallList"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(d, "ebCallList")->text(), QDir::toNativeSeparators(nextPick));
        QTest::mouseClick(control<QPushButton>(d, "bnGenerate"), Qt::LeftButton);
        EXPECT_TRUE(d->isGenerating());
        // While it works, only Cancel can be used.
        EXPECT_FALSE(control<QPushButton>(d, "bnGenerate")->isEnabled());
        EXPECT_FALSE(control<QGroupBox>(d, "gbCallers")->isEnabled());
        EXPECT_FALSE(control<QLineEdit>(d, "ebPileupName")->isEnabled());
        EXPECT_TRUE(control<QPushButton>(d, "bnCancel")->isEnabled());
        // The step timer runs, but the test advances generation itself through stepToTheEnd.
        EXPECT_TRUE(control<QTimer>(d, "tmStep")->isActive());
        EXPECT_EQ(control<QLabel>(d, "lblStage")->text(), "Planning the pileup");
        stepToTheEnd(d, &percents);
        // The last tick closes the dialog on success, so runWith sends no Esc.
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(pickedIn, QStringList({pileups.tree.path("data/") + " | Text files (*.txt *.TXT);;Any file (*)"}));
    ASSERT_TRUE(result.has_value()) << messages.texts().join(" / ").toStdString();
    EXPECT_TRUE(messages.shown().isEmpty());
    // Progress never falls, ends at 100 and is sampled more than three times, so it moves in steps
    // rather than jumping at the end.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.last(), 100);
    EXPECT_GT(percents.size(), 3);
    EXPECT_EQ(result->name, "Evening");
    // Written layout: the wav and valid-calls file under program/<name>/WavesAndChecks, the answer
    // key in program/<name>, reports under data/<name>/Reports, and the returned row at the end of
    // both score-history files.
    EXPECT_EQ(result->validCallsFile, pileups.tree.path("program/Evening/WavesAndChecks/Evening.txt"));
    EXPECT_TRUE(pileups.tree.exists("program/Evening/WavesAndChecks/Evening.wav"));
    EXPECT_TRUE(pileups.tree.exists("program/Evening/AnswerKey.csv"));
    EXPECT_TRUE(pileups.tree.exists("data/Evening/Reports/ReportsEmailAddr.csv"));
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv").last(), result->row);
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistoryBackUp.csv").last(), result->row);
    // Every valid call comes from the picked list.
    for (const QString &call : pileups.tree.readLines("program/Evening/WavesAndChecks/Evening.txt"))
        EXPECT_TRUE(QStringList({"K1ABC", "DL2XY", "G4ZZZ", "JA1QRP", "OK1RR", "W1AW"}).contains(call)) << call.toStdString();
}

TEST_F(GeneratePileupDialogTest, CancelStopsAGenerationBeforeAnythingIsWritten)
{
    const auto result = runWith([](TfmGeneratePileup *d) {
        makeShort(d);
        control<QLineEdit>(d, "ebPileupName")->setText("Evening");
        QTest::mouseClick(control<QPushButton>(d, "bnGenerate"), Qt::LeftButton);
        // Two ticks start the work without finishing it; Cancel stops it and its timer before any
        // folder or score-history row is written.
        d->tmStepTimer();
        d->tmStepTimer();
        EXPECT_TRUE(d->isGenerating());
        QTest::mouseClick(control<QPushButton>(d, "bnCancel"), Qt::LeftButton);
        EXPECT_FALSE(d->isGenerating());
        EXPECT_FALSE(control<QTimer>(d, "tmStep")->isActive());
    });
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(pileups.tree.exists("program/Evening"));
    EXPECT_FALSE(pileups.tree.exists("data/Evening"));
    EXPECT_EQ(pileups.tree.readLines("data/ScoreHistory.csv"), QStringList({"Demo Gentle,N/A,0,0,0,YES,NO,10"}));
}

TEST_F(GeneratePileupDialogTest, AFailedGenerationIsShownAndTheDialogStaysOpen)
{
    const auto result = runWith([this](TfmGeneratePileup *d) {
        makeShort(d);
        // The failure shows on the stage label and in one error; Generate is enabled again so the
        // settings can be changed.
        control<QSpinBox>(d, "seCalls")->setValue(400); // far too many for 40 seconds
        control<QLineEdit>(d, "ebPileupName")->setText("Evening");
        QTest::mouseClick(control<QPushButton>(d, "bnGenerate"), Qt::LeftButton);
        stepToTheEnd(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(control<QPushButton>(d, "bnGenerate")->isEnabled());
        EXPECT_TRUE(control<QLabel>(d, "lblStage")->text().contains("do not fit")) << control<QLabel>(d, "lblStage")->text().toStdString();
        ASSERT_EQ(messages.textsOf(Kind::Error).size(), 1);
        EXPECT_TRUE(messages.textsOf(Kind::Error).first().endsWith("The pileup was not generated."));
    });
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(pileups.tree.exists("program/Evening"));
}

} // namespace
