/*
 * Tests pileup generation in two layers. GenerationProblem checks a request's name against the
 * taken names and its settings, and fills the settings it hands back, reading the call list from
 * any list file. TPileupGenerationJob is driven by calling step() until it returns false, showing
 * progress through percent() and stageText() along the way. A finished job's files and
 * score-history row are compared with what GeneratePileup and WriteGeneratedPileup produce for the
 * same settings. The failure tests check that a job that cannot finish leaves no pileup folders
 * behind and leaves untouched anything already under the name.
 */
#include "common/file_system.h"
#include "library/generator/generated_pileup.h"
#include "library/pileup_generation.h"
#include "store/pileup_name_check.h"
#include "support/case_name.h"
#include "support/pileup_tree.h"

#include <gtest/gtest.h>

namespace {

// Cuts the "gentle" preset down to a fixed seed, 40 seconds with a 10-second intro and 8 players,
// so runs are quick and repeatable; the 8 players give the 8 log and 8 timed-score files the job
// test counts.
TPileupSettings smallSettings()
{
    TPileupSettings settings = FindPileupPreset("gentle")->settings;
    settings.seed = 5;
    settings.lengthSeconds = 40;
    settings.introSeconds = 10;
    settings.players = 8;
    return settings;
}

// One row of the parameter table. When problemPart is empty, GenerationProblem must return an
// empty string; otherwise its text must contain problemPart.
struct RequestCase
{
    const char *name;
    QString pileup;
    const char *listFile; // relative to the tree; "" for none
    int noise;
    const char *problemPart; // "" when it can start
};

// Lets gtest print the case name in failure output instead of the struct's raw bytes.
void PrintTo(const RequestCase &c, std::ostream *os)
{
    *os << c.name;
}

class GenerationRequest : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(GenerationRequest, IsCheckedAsDefiningChecksAndThenItsSettings)
{
    PileupTree pileups;
    // The lower-case call and the blank line show the reader upper-cases entries and skips blank
    // lines, giving {"K1ABC", "DL2XY"}; in bad.txt the second line is the one that fails.
    pileups.tree.writeLines("club/calls.txt", {"k1abc", "", "DL2XY"});
    pileups.tree.writeLines("club/bad.txt", {"K1ABC", "NOT A CALL"});
    TNameList taken = TNameList::sortedUnique();
    // "Alpha" is here so that the "alpha" case shows the taken check ignores letter case.
    taken.addLines({"Alpha", "QuorvexSavedReports"});
    TPileupRequest request;
    request.name = GetParam().pileup;
    request.settings = smallSettings();
    request.settings.noiseLevel = GetParam().noise;
    // A stale list in the request must not survive: with no list file the returned settings carry
    // an empty list, not STALE1.
    request.settings.callList = {"STALE1"};
    if (*GetParam().listFile)
        request.callListFile = pileups.tree.path(QLatin1String(GetParam().listFile));
    // Left at its defaults, so every checked value must have been written by GenerationProblem.
    TPileupSettings settings;
    const QString problem = GenerationProblem(request, taken, &settings);
    if (!*GetParam().problemPart) {
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(settings.noiseLevel, GetParam().noise);
        EXPECT_EQ(settings.callList, *GetParam().listFile ? QStringList({"K1ABC", "DL2XY"}) : QStringList());
    } else {
        EXPECT_TRUE(problem.contains(QLatin1String(GetParam().problemPart))) << problem.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GenerationRequest,
    ::testing::Values(RequestCase{"made-up calls", "  Evening ", "", 3, ""},
                      RequestCase{"a club list", "Evening", "club/calls.txt", 3, ""},
                      RequestCase{"no name", "   ", "", 3, "Please give the pileup a name - try again"},
                      RequestCase{"the prompt", PileupNameTexts::Prompt, "", 3, "Please give the pileup a name"},
                      RequestCase{"taken in another case", "alpha", "", 3, "A pileup of this name already exists"},
                      RequestCase{"a comma", "Club, Night", "", 3, "leave out"},
                      RequestCase{"noise beyond 10", "Evening", "", 11, "the noise must be 0 to 10"},
                      RequestCase{"a list with a bad line", "Evening", "club/bad.txt", 3, "line 2"},
                      RequestCase{"a list that is not there", "Evening", "club/none.txt", 3, "none.txt"}),
    CaseName());

// Runs the job to its end; gives the percentages and stage texts it showed.
void runToTheEnd(TPileupGenerationJob &job, QList<int> *percents, QStringList *stages)
{
    // Caps the loop at 1000 steps so a step() that never returns false fails the test instead of
    // hanging; the ASSERT returns only from this helper.
    int steps = 0;
    do {
        percents->append(job.percent());
        // A stage is recorded only when it differs from the last one, so runs of the same text
        // collapse to one entry.
        if (stages->isEmpty() || stages->last() != job.stageText())
            stages->append(job.stageText());
        ASSERT_LT(++steps, 1000);
    } while (job.step());
    // The state after the final step() is recorded as well: on success that gives 100 and the
    // closing stage, on failure the error text.
    percents->append(job.percent());
    stages->append(job.stageText());
}

TEST(PileupGenerationJob, WritesThePileupAsDefiningDoesInStepsWithProgress)
{
    PileupTree pileups;
    // The existing row must stay ahead of the new one in both the history and its backup.
    pileups.setScoreHistory({"Demo Gentle,N/A,0,0,0,YES,NO,10"});
    const QString backup = pileups.tree.path("data/ScoreHistoryBackUp.csv");
    // The padded name comes back trimmed as "Evening" in the folders and the outcome.
    TPileupGenerationJob job(pileups.store, pileups.scoreHistoryFile(), backup, "  Evening  ", smallSettings());
    QList<int> percents;
    QStringList stages;
    runToTheEnd(job, &percents, &stages);

    ASSERT_TRUE(job.done()) << job.error().toStdString();
    EXPECT_FALSE(job.failed());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.first(), 0);
    EXPECT_EQ(percents.last(), 100);
    for (const char *stage : {"Planning the pileup", "Rendering the audio", "Simulating the on-site players",
                              "Writing the pileup's files", "Generated \"Evening\""})
        EXPECT_TRUE(stages.contains(QLatin1String(stage))) << stage;

    const TempTree &tree = pileups.tree;
    for (const char *file : {"program/Evening/WavesAndChecks/Evening.wav", "program/Evening/WavesAndChecks/Evening.txt",
                             "program/Evening/AnswerKey.csv", "data/Evening/Reports/ReportsEmailAddr.csv"})
        EXPECT_TRUE(tree.exists(file)) << file;
    for (const char *folder : {"data/Evening/Logs", "data/Evening/PaperLogs", "data/Evening/TimedScores"})
        EXPECT_TRUE(folderExists(tree.path(folder))) << folder;
    // One log and one timed-score file per player, so 8 each.
    EXPECT_EQ(listFiles(tree.path("program/Evening/Logs")).size(), 8);
    EXPECT_EQ(listFiles(tree.path("program/Evening/TimedScores")).size(), 8);

    const TGenerationOutcome &outcome = job.outcome();
    EXPECT_EQ(outcome.name, "Evening");
    EXPECT_EQ(outcome.validCallsFile, tree.path("program/Evening/WavesAndChecks/Evening.txt"));
    EXPECT_TRUE(outcome.row.startsWith("Evening,")) << outcome.row.toStdString();
    // The last field is the 10-second intro from smallSettings.
    EXPECT_TRUE(outcome.row.endsWith(",YES,YES,10")) << outcome.row.toStdString();
    const QStringList expected = {"Demo Gentle,N/A,0,0,0,YES,NO,10", outcome.row};
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv"), expected);
    EXPECT_EQ(tree.readLines("data/ScoreHistoryBackUp.csv"), expected);
    EXPECT_EQ(outcome.usingPileupText(), "Using Pileup " + outcome.validCallsFile);

    // The files are those the command line writes for the same settings.
    TGeneratedPileup same;
    QString row;
    QString error;
    // Regenerating from the same settings must produce identical bytes, which shows generation
    // depends only on the settings and the seed.
    ASSERT_TRUE(GeneratePileup(smallSettings(), &same, &error));
    ASSERT_TRUE(WriteGeneratedPileup(tree.path("cli"), "Evening", same, false, &row, &error)) << error.toStdString();
    EXPECT_EQ(tree.readBytes("program/Evening/WavesAndChecks/Evening.wav"), tree.readBytes("cli/Evening/WavesAndChecks/Evening.wav"));
    EXPECT_EQ(tree.readBytes("program/Evening/AnswerKey.csv"), tree.readBytes("cli/Evening/AnswerKey.csv"));
    EXPECT_EQ(row, outcome.row);
}

// A folder stands at the score-history path, so writing the history fails; the program and data
// folders must still be gone afterwards.
TEST(PileupGenerationJob, AFailureLeavesNoHalfWrittenPileup)
{
    PileupTree pileups;
    // A score history that cannot be written: a folder stands in its place.
    pileups.tree.makeFolder("data/ScoreHistory.csv");
    TPileupGenerationJob job(pileups.store, pileups.scoreHistoryFile(), pileups.tree.path("data/ScoreHistoryBackUp.csv"),
                             "Evening", smallSettings());
    QList<int> percents;
    QStringList stages;
    runToTheEnd(job, &percents, &stages);
    EXPECT_FALSE(job.done());
    EXPECT_TRUE(job.failed());
    EXPECT_TRUE(job.error().endsWith("The pileup was not generated.")) << job.error().toStdString();
    EXPECT_EQ(stages.last(), job.error());
    EXPECT_FALSE(pileups.tree.exists("program/Evening"));
    EXPECT_FALSE(pileups.tree.exists("data/Evening"));
}

// The clashing folder is made after the job is built and differs only in case, so the clash must
// be caught while stepping and matched without regard to case.
TEST(PileupGenerationJob, ANameTakenMeanwhileIsLeftAlone)
{
    PileupTree pileups;
    TPileupGenerationJob job(pileups.store, pileups.scoreHistoryFile(), pileups.tree.path("data/ScoreHistoryBackUp.csv"),
                             "Evening", smallSettings());
    pileups.tree.writeLines("program/evening/notes.txt", {"mine"});
    while (job.step()) {
    }
    EXPECT_TRUE(job.failed());
    EXPECT_TRUE(job.error().contains("exists already")) << job.error().toStdString();
    EXPECT_EQ(pileups.tree.readLines("program/evening/notes.txt"), QStringList{"mine"});
    // This tree starts with no score history, so the file's absence shows no row was written.
    EXPECT_FALSE(pileups.tree.exists("data/ScoreHistory.csv"));
}

// 500 calls cannot fit in 40 seconds; the very first step() fails while planning, before any
// folder exists.
TEST(PileupGenerationJob, SettingsThatCannotFitFailInThePlan)
{
    PileupTree pileups;
    TPileupSettings settings = smallSettings();
    settings.callCount = 500;
    TPileupGenerationJob job(pileups.store, pileups.scoreHistoryFile(), pileups.tree.path("data/ScoreHistoryBackUp.csv"),
                             "Evening", settings);
    EXPECT_FALSE(job.step());
    EXPECT_TRUE(job.failed());
    EXPECT_TRUE(job.error().contains("do not fit")) << job.error().toStdString();
    EXPECT_FALSE(pileups.tree.exists("program/Evening"));
}

} // namespace
