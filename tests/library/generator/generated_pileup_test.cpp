/*
 * Exercises the pileup generator end to end. A pileup is generated from seeded settings, written
 * into a temporary program folder, and its row merged into that folder's ScoreHistory.csv. The
 * tests then check the folder layout, the CRLF line endings and the sorted logs. They check that
 * the valid-calls file lists just what the audio decodes to, and that the history row matches what
 * scoring and an on-site import build. They also check that a seed reproduces the same bytes, that
 * replacing needs the flag, and how PutScoreHistoryRow merges rows.
 */
#include "audio/audio_file_length.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "library/generator/generated_pileup.h"
#include "library/generator/pileup_renderer.h"
#include "morse_decoder.h"
#include "library/onsite_summary.h"
#include "store/pileup_store.h"
#include "review/timed_score.h"
#include "run/intro_seconds.h"
#include "scoring/log_scoring.h"
#include "scoring/score_history.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// EXPECT rather than ASSERT, so on failure the default pileup is returned and the checks that
// follow fail instead of the test stopping here.
TGeneratedPileup generate(const TPileupSettings &settings)
{
    TGeneratedPileup pileup;
    QString error;
    EXPECT_TRUE(GeneratePileup(settings, &pileup, &error)) << error.toStdString();
    return pileup;
}

// Writes the pileup into `programFolder` and puts its row into the folder's
// score history, as make-pileup does.
void writePileup(const QString &programFolder, const TPileupName &name, const TGeneratedPileup &pileup,
                 bool replace = false)
{
    QString row;
    QString error;
    // An ASSERT in this void helper only leaves the helper, so a failed write still lets the
    // calling test run on and report more failures.
    ASSERT_TRUE(WriteGeneratedPileup(programFolder, name, pileup, replace, &row, &error)) << error.toStdString();
    // The row goes into programFolder/ScoreHistory.csv, next to the pileup folders rather than
    // inside one of them.
    ASSERT_TRUE(PutScoreHistoryRow(joinPath(programFolder, "ScoreHistory.csv"), row, &error)) << error.toStdString();
}

// Nine players, so the tests below expect nine logs and nine timed-score files. The fixed seed
// makes each call give the same pileup.
TPileupSettings smallSettings()
{
    TPileupSettings settings;
    settings.seed = 77;
    settings.lengthSeconds = 120;
    settings.introSeconds = 15;
    settings.players = 9;
    return settings;
}


// Returns the first line whose first comma-separated field equals name exactly, or an empty string
// when there is none.
QString rowOf(const QString &scoreHistoryFile, const QString &name)
{
    TTextFile file;
    EXPECT_TRUE(readTextFile(scoreHistoryFile, &file));
    for (const QString &line : file.lines) {
        if (line.section(u',', 0, 0) == name)
            return line;
    }
    return {};
}

TEST(GeneratedPileup, IsLaidOutAsAProgramFolderPileup)
{
    TempTree tree;
    const TGeneratedPileup pileup = generate(smallSettings());
    writePileup(tree.root(), "Small One", pileup);

    EXPECT_TRUE(tree.exists("Small One/WavesAndChecks/Small One.wav"));
    EXPECT_TRUE(tree.exists("Small One/WavesAndChecks/Small One.txt"));
    EXPECT_TRUE(tree.exists("Small One/AnswerKey.csv"));
    TAnswerKey key;
    QString error;
    ASSERT_TRUE(LoadAnswerKey(tree.path("Small One/AnswerKey.csv"), &key, &error)) << error.toStdString();
    EXPECT_TRUE(key.problems().isEmpty());
    EXPECT_EQ(key.lines(), pileup.answerKey.lines());
    EXPECT_EQ(listFiles(tree.path("Small One/WavesAndChecks")).size(), 2);
    // One log and one timed-score file per player.
    EXPECT_EQ(listFiles(tree.path("Small One/Logs")).size(), 9);
    EXPECT_EQ(listFiles(tree.path("Small One/TimedScores")).size(), 9);
    for (const TOnSiteRun &run : pileup.runs) {
        EXPECT_TRUE(tree.exists("Small One/Logs/" + run.logFileName()));
        EXPECT_TRUE(tree.exists("Small One/TimedScores/" + run.timedScoreFileName()));
    }
    EXPECT_EQ(AudioFileLengthMs(tree.path("Small One/WavesAndChecks/Small One.wav")), 120000);
    const QByteArray wav = tree.readBytes("Small One/WavesAndChecks/Small One.wav");
    // A 44-byte header, then 120 seconds × 8000 samples a second × 2 bytes a sample = 1,920,000
    // bytes of data.
    EXPECT_EQ(wav.size(), 44 + 120 * 8000 * 2);
}

TEST(GeneratedPileup, FilesAreWrittenAsARunWritesThem)
{
    TempTree tree;
    const TGeneratedPileup pileup = generate(smallSettings());
    writePileup(tree.root(), "P", pileup);
    const QStringList files = listFiles(tree.path("P/Logs")) + listFiles(tree.path("P/TimedScores"))
                              + QStringList{tree.path("P/WavesAndChecks/P.txt"), tree.path("P/ScoreHistory.csv"),
                                            tree.path("P/AnswerKey.csv")};
    // Counts log lines that are not in the valid-calls file.
    int invalidCalls = 0;
    const QStringList valid = tree.readLines("P/WavesAndChecks/P.txt");
    for (const QString &path : files) {
        QFile file(path);
        // Paths that don't exist are skipped.
        if (!file.exists())
            continue;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The two counts match only when every '\n' belongs to a "\r\n".
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << path.toStdString();
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << path.toStdString();
    }
    for (const QString &path : listFiles(tree.path("P/Logs"))) {
        const QStringList lines = tree.readLines("P/Logs/" + fileNameOf(path));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each log line is already upper case, with no surrounding spaces.
            EXPECT_EQ(lines[i], lines[i].toUpper().trimmed());
            if (i > 0) {
                // A strictly increasing order means the log is sorted and holds no call twice.
                EXPECT_LT(compareNames(lines[i - 1], lines[i]), 0) << path.toStdString();
            }
            invalidCalls += valid.contains(lines[i]) ? 0 : 1;
        }
    }
    EXPECT_GT(invalidCalls, 0); // the logs hold mis-copied calls too
}

TEST(GeneratedPileup, TheValidCallsFileListsExactlyTheCallsHeardInTheAudio)
{
    // No noise or static, so the audio holds nothing but the plan's sendings.
    TPileupSettings settings = smallSettings();
    settings.lengthSeconds = 60;
    settings.introSeconds = 10;
    settings.noiseLevel = 0;
    settings.crashesPerMinute = 0;
    // Steady signals, so that each sending decodes at half its loudest.
    settings.fadingDb = 0;
    settings.flutterPercent = 0;
    const TGeneratedPileup pileup = generate(settings);
    TempTree tree;
    writePileup(tree.root(), "Clear", pileup);
    const QStringList fileCalls = tree.readLines("Clear/WavesAndChecks/Clear.txt");

    // The audio is the sum of the sendings, each rendered alone (the
    // receiver's filter adds them up; the sum stays below the limiter).
    const qint64 length = pileup.plan.lengthSamples;
    // The sum is kept in qint64, so adding many 16-bit renders cannot overflow before it is
    // compared.
    std::vector<qint64> sum(size_t(length), 0);
    QStringList heard;
    for (const TTransmission &t : pileup.plan.transmissions) {
        // A copy of the plan with only this transmission. Its length is cut to one second (8000
        // samples) past the transmission's end, but never past the full pileup.
        TPileupPlan alone = pileup.plan;
        alone.transmissions = {t};
        alone.lengthSamples = std::min(length, t.endSample + 8000);
        const std::vector<qint16> samples = RenderPileup(alone, TSeededRandom(1));
        for (size_t n = 0; n < samples.size(); ++n)
            sum[n] += samples[n];
        // A caller's sending, heard back on its own, is its call once or twice.
        if (SendsCall(t)) {
            // Blocks of 16 samples are 2 ms at 8000 Hz, which is why DecodeMarks gets a block
            // length of 2.0.
            const QString text = DecodeMarks(ToneMarks(samples, 0, alone.lengthSamples, t.pitchHz, 8000, 16), 2.0).text;
            const QStringList words = text.split(u' ');
            ASSERT_LE(words.size(), 2) << text.toStdString();
            if (words.size() == 2) {
                EXPECT_EQ(words[0], words[1]) << text.toStdString();
            }
            // The decoded call must be the plan's call at this transmission's index.
            EXPECT_EQ(words[0], pileup.plan.calls.at(t.callIndex));
            // heard keeps each call once, in the order it was first sent, because the file is
            // compared to it line by line.
            if (!heard.contains(words[0]))
                heard << words[0];
        }
    }
    qint64 largestDifference = 0;
    int loudest = 0;
    for (qint64 n = 0; n < length; ++n) {
        // The largest gap, sample by sample, between the summed solo renders and the full render.
        largestDifference = std::max(largestDifference, std::abs(sum[size_t(n)] - pileup.samples[size_t(n)]));
        loudest = std::max(loudest, std::abs(int(pileup.samples[size_t(n)])));
    }
    ASSERT_LT(loudest, PileupLimiterThreshold);
    // The allowance grows with the number of renders summed, for example 40 transmissions allow a
    // difference of 9.
    EXPECT_LE(largestDifference, 4 + qint64(pileup.plan.transmissions.size()) / 8);
    // At least five distinct callers are heard in the minute.
    EXPECT_GE(heard.size(), 5);
    EXPECT_EQ(heard, fileCalls);
    // No call appears twice in the file.
    EXPECT_EQ(QSet<QString>(fileCalls.begin(), fileCalls.end()).size(), fileCalls.size());
    // The running station's call and the nearby station's are not in it.
    EXPECT_FALSE(fileCalls.contains(pileup.plan.runningCall));
    EXPECT_FALSE(fileCalls.contains(pileup.plan.nearbyCall));
}

TEST(GeneratedPileup, CrowdedPileupsListEveryCallerOnce)
{
    TPileupSettings settings = smallSettings();
    // Callers come in groups of three to five, so many sendings overlap.
    settings.minGroup = 3;
    settings.maxGroup = 5;
    const TGeneratedPileup pileup = generate(settings);
    TempTree tree;
    writePileup(tree.root(), "Crowd", pileup);
    // Each calling station once, in the order of its first sending.
    QStringList sent;
    for (const TTransmission &t : pileup.plan.transmissions) {
        if (SendsCall(t) && !sent.contains(t.station))
            sent << t.station;
    }
    EXPECT_EQ(tree.readLines("Crowd/WavesAndChecks/Crowd.txt"), sent);
    EXPECT_EQ(pileup.answerKey.callers(), sent);
}

TEST(GeneratedPileup, TheScoreHistoryRowIsWhatTheOnSiteFilesScoreTo)
{
    TempTree tree;
    const TGeneratedPileup pileup = generate(smallSettings());
    writePileup(tree.root(), "Scored", pileup);

    // Every simulated log scores, through the scoring logic, to what its
    // timed-score file says.
    TTimedScoreList runs;
    // The runs are sorted by calls, then characters, so runs.at(0) is the one the row should name
    // as winner.
    ASSERT_TRUE(LoadTimedScores(tree.path("Scored/TimedScores"), runs, CompareByCallsThenChars));
    // At least seven of the nine players' timed-score files must load.
    ASSERT_GE(runs.count(), 7);
    const QString validCalls = tree.path("Scored/WavesAndChecks/Scored.txt");
    for (const TTimedScore *run : runs) {
        // Logs are named call_timestamp.log, matching the timed-score entries.
        const QString log = tree.path("Scored/Logs/" + run->GetCall() + "_" + run->GetTimeStamp() + ".log");
        // ScoreLog's result has the form CALL_TIMESTAMP,calls,chars.
        EXPECT_EQ(ScoreLog(log, validCalls), QString("%1_%2,%3,%4")
                                                 .arg(run->GetCall(), run->GetTimeStamp())
                                                 .arg(run->GetTotalCalls())
                                                 .arg(run->GetTotalChars()));
    }

    // The row written is the one an import of these files builds.
    const QString history = tree.path("ScoreHistory.csv");
    const TPileupStore store(tree.root(), tree.path("data/"));
    // "15" is the intro length from smallSettings, passed as text.
    EXPECT_EQ(rowOf(history, "Scored"), BuildOnSiteSummaryRow(store, "Scored", "15"));
    const THistory row(rowOf(history, "Scored"));
    EXPECT_EQ(row.Winner, runs.at(0)->GetCall());
    EXPECT_TRUE(row.HasTestData);
    EXPECT_TRUE(row.HasTimedScores);
    // The intro length reads back from the row as 15 seconds.
    EXPECT_EQ(IntroSeconds(history, "Scored"), 15);
}

TEST(GeneratedPileup, TheSameSeedGivesTheSameBytes)
{
    TempTree tree;
    writePileup(tree.path("a"), "Same", generate(smallSettings()));
    writePileup(tree.path("b"), "Same", generate(smallSettings()));
    TPileupSettings other = smallSettings();
    // Only the seed differs from the first two pileups.
    other.seed += 1;
    writePileup(tree.path("c"), "Same", generate(other));

    QStringList relative;
    for (const char *folder : {"WavesAndChecks", "Logs", "TimedScores"}) {
        for (const QString &path : listFiles(tree.path(QStringLiteral("a/Same/") + QLatin1String(folder))))
            relative << QStringLiteral("Same/") + QLatin1String(folder) + u'/' + fileNameOf(path);
    }
    relative << "ScoreHistory.csv" << "Same/AnswerKey.csv";
    // The WAV and valid-calls files, nine logs, nine timed scores, the history file and the answer
    // key make 22.
    EXPECT_EQ(relative.size(), 2 + 9 + 9 + 2);
    for (const QString &file : relative)
        EXPECT_EQ(tree.readBytes("a/" + file), tree.readBytes("b/" + file)) << file.toStdString();
    // A different seed changes the audio.
    EXPECT_NE(tree.readBytes("a/Same/WavesAndChecks/Same.wav"), tree.readBytes("c/Same/WavesAndChecks/Same.wav"));
}

TEST(GeneratedPileup, AnExistingPileupIsReplacedOnlyWhenAskedTo)
{
    TempTree tree;
    const TGeneratedPileup pileup = generate(smallSettings());
    writePileup(tree.root(), "Again", pileup);
    // A stray log and a folder the writer never makes, to see what a replace removes and what it
    // keeps.
    tree.writeLines("Again/Logs/OLD1_2001-01-01-0101.log", {"K1ABC"});
    tree.writeLines("Again/Notes/keep.txt", {"kept"});

    QString row;
    QString error;
    // A name that differs only in case still counts as the existing pileup and is refused without
    // the replace flag.
    EXPECT_FALSE(WriteGeneratedPileup(tree.root(), "again", pileup, false, &row, &error));
    EXPECT_TRUE(error.contains("exists already")) << error.toStdString();
    EXPECT_TRUE(tree.exists("Again/Logs/OLD1_2001-01-01-0101.log"));

    // With the flag the write succeeds: Logs is rebuilt without the stray file, while the
    // unrelated Notes folder stays.
    EXPECT_TRUE(WriteGeneratedPileup(tree.root(), "Again", pileup, true, &row, &error)) << error.toStdString();
    EXPECT_FALSE(tree.exists("Again/Logs/OLD1_2001-01-01-0101.log"));
    EXPECT_EQ(listFiles(tree.path("Again/Logs")).size(), 9);
    EXPECT_TRUE(tree.exists("Again/Notes/keep.txt"));
}

TEST(GeneratedPileup, NamesThatCannotBeFoldersAreRefused)
{
    TempTree tree;
    const TGeneratedPileup pileup = generate(smallSettings());
    // The writer takes only a checked name, and these never become one.
    for (const char *name : {"a/b", "CON", "", "what?"}) {
        const std::optional<TPileupName> checked = TPileupName::fromText(QString::fromLatin1(name));
        EXPECT_FALSE(checked) << name;
        QString row;
        QString error;
        // Writing only when a name passed means any name that wrongly passes makes a folder, and
        // the check below catches it.
        if (checked)
            WriteGeneratedPileup(tree.root(), *checked, pileup, true, &row, &error);
    }
    // No folder was made for any of the names.
    EXPECT_TRUE(listSubfolders(tree.root()).isEmpty());
}

// One merge case: the history lines before the put (empty means no file) and the lines expected
// after it.
struct PutRowCase
{
    const char *name;
    QStringList before;
    QStringList after;
};

// Lets gtest name each case by its name field instead of dumping its bytes.
void PrintTo(const PutRowCase &c, std::ostream *os)
{
    *os << c.name;
}

class PutScoreHistoryRowTest : public ::testing::TestWithParam<PutRowCase>
{
};

TEST_P(PutScoreHistoryRowTest, ReplacesThePileupsRowAndKeepsTheRest)
{
    TempTree tree;
    // An empty list leaves the file uncreated, to test the no-file case.
    if (!GetParam().before.isEmpty())
        tree.writeLines("ScoreHistory.csv", GetParam().before);
    QString error;
    ASSERT_TRUE(PutScoreHistoryRow(tree.path("ScoreHistory.csv"), "Demo,K1ABC,40,30,10,YES,YES,20", &error))
        << error.toStdString();
    EXPECT_EQ(tree.readLines("ScoreHistory.csv"), GetParam().after);
}

// The cases cover a new file, an append at the end, and a replace in place that matches "demo"
// regardless of case. They also cover later rows of the same name being dropped, while "Demo
// Gentle", whose first field differs, is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, PutScoreHistoryRowTest,
    ::testing::Values(
        PutRowCase{"NoFileYet", {}, {"Demo,K1ABC,40,30,10,YES,YES,20"}},
        PutRowCase{"Appended", {"Alpha,N/A,0,0,0,YES,NO,12"}, {"Alpha,N/A,0,0,0,YES,NO,12", "Demo,K1ABC,40,30,10,YES,YES,20"}},
        PutRowCase{"ReplacedInPlace",
                   {"Alpha,N/A,0,0,0,YES,NO,12", "demo,N/A,0,0,0,YES,NO,15", "Zulu,W1AW,9,5,4,YES,NO,20"},
                   {"Alpha,N/A,0,0,0,YES,NO,12", "Demo,K1ABC,40,30,10,YES,YES,20", "Zulu,W1AW,9,5,4,YES,NO,20"}},
        PutRowCase{"LaterRowsOfThePileupDropped",
                   {"Demo,N/A,0,0,0,YES,NO,15", "Demo Gentle,N/A,0,0,0,YES,NO,15", "DEMO,X,1,1,0,NO,NO,20"},
                   {"Demo,K1ABC,40,30,10,YES,YES,20", "Demo Gentle,N/A,0,0,0,YES,NO,15"}}));

} // namespace
