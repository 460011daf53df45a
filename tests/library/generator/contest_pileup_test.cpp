/*
 * Tests the pileup generator on one contest-preset pileup, made once per suite with seed 2024. The
 * checks cover answer-key order and ranges, repeat bursts, tail-enders, pitch and level spread,
 * the written files and the planned keying effects. They also check that a lone caller decodes,
 * that band noise stays in the filter at its level, and that the heaviest settings never clip.
 * Tests that change the plan work on a copy.
 */
#include "audio_measures.h"
#include "common/file_system.h"
#include "library/generator/generated_pileup.h"
#include "library/generator/pileup_renderer.h"
#include "morse_decoder.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// A contest-preset pileup of a fixed seed, made once for all the tests here.
class ContestPileup : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The settings and pileup live on the heap for the whole suite and are freed in
        // TearDownTestSuite.
        s_settings = new TPileupSettings(FindPileupPreset("contest")->settings);
        s_settings->seed = 2024;
        s_pileup = new TGeneratedPileup;
        QString error;
        ASSERT_TRUE(GeneratePileup(*s_settings, s_pileup, &error)) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_pileup;
        delete s_settings;
    }

    static const TAnswerKey &key() { return s_pileup->answerKey; }
    // Lines of one station kind, in key order.
    static QList<TAnswerKeyLine> linesOf(TKeyStation station)
    {
        QList<TAnswerKeyLine> lines;
        for (const TAnswerKeyLine &line : key().lines()) {
            if (line.station == station)
                lines << line;
        }
        return lines;
    }

    static TPileupSettings *s_settings;
    static TGeneratedPileup *s_pileup;
};

TPileupSettings *ContestPileup::s_settings = nullptr;
TGeneratedPileup *ContestPileup::s_pileup = nullptr;

TEST_F(ContestPileup, TheKeyListsTheSendingsInTimeOrder)
{
    const QList<TAnswerKeyLine> &lines = key().lines();
    ASSERT_GT(lines.size(), 50);
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i - 1].second, lines[i].second);
    for (const TAnswerKeyLine &line : lines) {
        EXPECT_GT(line.endSecond, line.second);
        EXPECT_LE(line.endSecond, s_settings->lengthSeconds);
        EXPECT_GE(line.wpm, s_settings->minWpm);
        EXPECT_LE(line.wpm, s_settings->maxWpm);
    }
    // The running station is the reference: its own call at 0 dB on the set pitch.
    for (const TAnswerKeyLine &line : linesOf(TKeyStation::Running)) {
        EXPECT_EQ(line.call, s_pileup->plan.runningCall);
        EXPECT_EQ(line.levelDb, 0);
        EXPECT_EQ(line.pitchHz, s_settings->pitchHz);
    }
    EXPECT_FALSE(linesOf(TKeyStation::Partial).isEmpty());
}

TEST_F(ContestPileup, CallsAreHeardInMoreThanOneBurstOnAverage)
{
    const qsizetype bursts = linesOf(TKeyStation::Caller).size();
    const qsizetype callers = key().callers().size();
    ASSERT_GT(callers, 20);
    // Over 1.3 bursts per caller: 40 callers need more than 52 bursts.
    EXPECT_GT(double(bursts) / double(callers), 1.3);
}

TEST_F(ContestPileup, SomeCallersStartDuringTheRunningStationsSending)
{
    int tailEnders = 0;
    for (const TAnswerKeyLine &caller : linesOf(TKeyStation::Caller)) {
        for (const TAnswerKeyLine &running : linesOf(TKeyStation::Running)) {
            // A tail-ender starts strictly inside a running sending; the break counts each caller
            // burst once.
            if (running.second < caller.second && caller.second < running.endSecond) {
                ++tailEnders;
                break;
            }
        }
    }
    EXPECT_GT(tailEnders, 5);
}

TEST_F(ContestPileup, CallersAreNearTheRunningStationsPitchWithSomeAtZeroBeat)
{
    const int centre = s_settings->pitchHz;
    const QList<TAnswerKeyLine> callers = linesOf(TKeyStation::Caller);
    double nearest = 1000;
    int zeroBeatPairs = 0;
    for (qsizetype i = 0; i < callers.size(); ++i) {
        EXPECT_LE(std::abs(callers[i].pitchHz - centre), s_settings->pitchSpreadHz) << callers[i].call.toStdString();
        nearest = std::min(nearest, std::abs(callers[i].pitchHz - centre));
        for (qsizetype j = i + 1; j < callers.size(); ++j) {
            // Two bursts overlap when each starts before the other ends; overlapping different
            // calls within 10 Hz count as zero beat.
            const bool together = callers[i].second < callers[j].endSecond && callers[j].second < callers[i].endSecond;
            if (together && callers[i].call != callers[j].call && std::abs(callers[i].pitchHz - callers[j].pitchHz) <= 10)
                ++zeroBeatPairs;
        }
    }
    EXPECT_GE(zeroBeatPairs, 3);
    EXPECT_LE(nearest, 10); // some callers are right on the running station too
}

TEST_F(ContestPileup, TheLevelSpreadIsThatOfTheSetting)
{
    double loudest = -1000;
    double weakest = 0;
    for (const TAnswerKeyLine &line : linesOf(TKeyStation::Caller)) {
        loudest = std::max(loudest, line.levelDb);
        weakest = std::min(weakest, line.levelDb);
    }
    // The loudest and weakest caller levels must differ by the set spread, give or take 3 dB.
    EXPECT_NEAR(loudest - weakest, s_settings->levelSpreadDb, 3.0);
}

TEST_F(ContestPileup, TheValidCallsFileHoldsTheCallersOfThePlan)
{
    TempTree tree;
    QString row;
    QString error;
    ASSERT_TRUE(WriteGeneratedPileup(tree.root(), "Contest", *s_pileup, false, &row, &error)) << error.toStdString();
    const QStringList valid = tree.readLines("Contest/WavesAndChecks/Contest.txt");
    // The valid-calls file holds the key's callers in the plan's order, and the answer key reloads
    // unchanged.
    EXPECT_EQ(valid, key().callers());
    EXPECT_EQ(valid, s_pileup->plan.calls);
    TAnswerKey written;
    ASSERT_TRUE(LoadAnswerKey(tree.path("Contest/AnswerKey.csv"), &written, &error)) << error.toStdString();
    EXPECT_TRUE(written.problems().isEmpty());
    EXPECT_EQ(written.lines(), key().lines());
    // Neither the running station nor the nearby one is a valid call.
    EXPECT_FALSE(valid.contains(s_pileup->plan.runningCall));
    EXPECT_FALSE(s_pileup->plan.nearbyCall.isEmpty());
    EXPECT_FALSE(valid.contains(s_pileup->plan.nearbyCall));
}

TEST_F(ContestPileup, EveryEffectIsInThePlan)
{
    int handSent = 0, weighted = 0, clicky = 0, chirpy = 0, fading = 0, flutter = 0, nearby = 0;
    for (const TTransmission &t : s_pileup->plan.transmissions) {
        if (t.kind == TSendingKind::Nearby)
            ++nearby;
        if (!SendsCall(t))
            continue;
        handSent += t.jitterPerMille > 0;
        // A dahPerMille of 3000 is a dah of three dits. Each counter counts call-sending
        // transmissions with one effect, each effect must appear, and the weighting stays within
        // 2.8 to 3.5 dits.
        weighted += t.dahPerMille != 3000;
        clicky += t.edgeSamples > 0;
        chirpy += t.chirpHz != 0;
        fading += t.fadeDepthTenthsDb >= 100;
        flutter += t.flutterPerMille > 0;
        EXPECT_GE(t.dahPerMille, 2800);
        EXPECT_LE(t.dahPerMille, 3500);
    }
    EXPECT_GT(handSent, 0);
    EXPECT_GT(weighted, 0);
    EXPECT_GT(clicky, 0);
    EXPECT_GT(chirpy, 0);
    EXPECT_GT(fading, 0);
    EXPECT_GT(flutter, 0);
    EXPECT_GT(nearby, 3);
    EXPECT_GT(s_pileup->plan.crashes.size(), 10);
}

TEST_F(ContestPileup, ASingleIsolatedStationStillDecodesToItsCall)
{
    // One caller of each kind of keying, alone through the receiver's filter
    // over band noise, its keying as planned (fading left out: a deep fade
    // would hide any call).
    const auto kinds = {
        std::function<bool(const TTransmission &)>([](const TTransmission &t) { return t.jitterPerMille > 0; }),
        std::function<bool(const TTransmission &)>([](const TTransmission &t) { return t.dahPerMille >= 3300; }),
        std::function<bool(const TTransmission &)>([](const TTransmission &t) { return t.dahPerMille <= 2900; }),
        std::function<bool(const TTransmission &)>([](const TTransmission &t) { return t.edgeSamples > 0; }),
        std::function<bool(const TTransmission &)>([](const TTransmission &t) { return t.chirpHz != 0; }),
        std::function<bool(const TTransmission &)>([](const TTransmission &t) {
            return t.dahPerMille == 3000 && t.jitterPerMille == 0 && t.edgeSamples == 0 && t.chirpHz == 0;
        }),
    };
    for (const auto &kind : kinds) {
        const auto found = std::find_if(s_pileup->plan.transmissions.cbegin(), s_pileup->plan.transmissions.cend(),
                                        [&kind](const TTransmission &t) { return SendsCall(t) && kind(t); });
        ASSERT_NE(found, s_pileup->plan.transmissions.cend());
        // The copy loses fading and flutter and is set to the running level. It is shifted to
        // start at sample 8000, one second at 8000 Hz: a start at 123456 gives a shift of 115456.
        TTransmission station = *found;
        station.fadeDepthTenthsDb = 0;
        station.flutterPerMille = 0;
        station.level = RunningStationLevel;
        const qint64 shift = station.startSample - 8000;
        station.startSample -= shift;
        station.endSample -= shift;
        TPileupPlan alone = s_pileup->plan;
        alone.transmissions = {station};
        alone.crashes.clear();
        // The plan copy holds only this station, with no crashes, low noise and one second of tail
        // after it.
        alone.noiseLevel = 2;
        alone.lengthSamples = station.endSample + 8000;
        const std::vector<qint16> samples = RenderPileup(alone, TSeededRandom(5));
        const QString text = DecodeMarks(ToneMarks(samples, 0, alone.lengthSamples, station.pitchHz, 8000, 16), 2.0).text;
        // The decoded text must equal the station's text exactly; a mismatch prints the keying
        // values.
        EXPECT_EQ(text.toStdString(), station.text.toStdString())
            << "jitter " << station.jitterPerMille << " weight " << station.dahPerMille << " edge "
            << station.edgeSamples << " chirp " << station.chirpHz;
    }
}

struct NoiseCase
{
    const char *name;
    int filterHz;
    int pitchHz;
    int noiseLevel;
};

class NoiseInThePassband : public ::testing::TestWithParam<NoiseCase>
{
};

// The band noise rendered alone: at least 90 % of its power lies between the
// receiver filter's -3 dB points.
TEST_P(NoiseInThePassband, HoldsNineTenthsOfThePower)
{
    TPileupSettings settings = FindPileupPreset("contest")->settings;
    settings.filterHz = GetParam().filterHz;
    settings.pitchHz = GetParam().pitchHz;
    // The spread is capped at half the filter width, so a 250 Hz filter allows at most 125 Hz.
    settings.pitchSpreadHz = std::min(settings.pitchSpreadHz, settings.filterHz / 2);
    settings.noiseLevel = GetParam().noiseLevel;
    settings.lengthSeconds = 40;
    settings.introSeconds = 10;
    TGeneratedPileup pileup;
    QString error;
    ASSERT_TRUE(GeneratePileup(settings, &pileup, &error)) << error.toStdString();
    TPileupPlan noiseOnly = pileup.plan;
    // With every transmission and crash removed, only band noise is rendered.
    noiseOnly.transmissions.clear();
    noiseOnly.crashes.clear();
    const std::vector<qint16> samples = RenderPileup(noiseOnly, TSeededRandom(9));
    const double half = settings.filterHz / 2.0;
    // Passband edges are the pitch ± half the width: 600 ± 125 gives 475 to 725 Hz for the narrow
    // case.
    const double share = PowerShareBetween(samples, 8000, settings.pitchHz - half, settings.pitchHz + half);
    EXPECT_GE(share, 0.90);
    // And the noise is there, about as loud as its level says for the width.
    double power = 0;
    for (const qint16 sample : samples)
        power += double(sample) * sample;
    const double rms = std::sqrt(power / double(samples.size()));
    // The expected RMS grows with the square root of width over 500 Hz, so a 2000 Hz filter
    // doubles it; 0.5 to 1.3 times that is accepted.
    const double expected = NoiseRmsInReferenceBand(settings.noiseLevel) * std::sqrt(settings.filterHz / 500.0);
    EXPECT_GT(rms, expected * 0.5);
    EXPECT_LT(rms, expected * 1.3);
}

INSTANTIATE_TEST_SUITE_P(Filters, NoiseInThePassband,
                         ::testing::Values(NoiseCase{"narrow 250 Hz", 250, 600, 4}, NoiseCase{"500 Hz", 500, 600, 4},
                                           NoiseCase{"wide 800 Hz", 800, 700, 10},
                                           NoiseCase{"low pitch 400 Hz", 500, 400, 3},
                                           NoiseCase{"widest 2000 Hz", 2000, 1200, 6}),
                         CaseName());

struct HeavyCase
{
    const char *name;
    quint64 seed;
    int filterHz;
    int levelSpreadDb;
    int fadingDb; // fading takes the peaks down, so the loudest cases have none
};

class HeaviestSettings : public ::testing::TestWithParam<HeavyCase>
{
};

// Eight callers at once at full strength over the heaviest noise, static,
// interference and fading: the limiter bends the peaks, and no sample clips.
TEST_P(HeaviestSettings, NeverClip)
{
    TPileupSettings settings;
    settings.seed = GetParam().seed;
    settings.lengthSeconds = 90;
    settings.introSeconds = 10;
    settings.minWpm = 30;
    settings.maxWpm = 45;
    // Groups of exactly eight callers, with every percent setting at 100.
    settings.minGroup = 8;
    settings.maxGroup = 8;
    settings.filterHz = GetParam().filterHz;
    // The pitch is at least 600 Hz and half the width plus 100 Hz: 1100 Hz for the 2000 Hz filter.
    settings.pitchHz = std::max(600, GetParam().filterHz / 2 + 100);
    settings.pitchSpreadHz = GetParam().filterHz / 2;
    settings.zeroBeatPercent = 100;
    settings.levelSpreadDb = GetParam().levelSpreadDb;
    settings.noiseLevel = 10;
    settings.fadingDb = GetParam().fadingDb;
    settings.flutterPercent = 100;
    settings.crashesPerMinute = 60;
    settings.nearbyLevel = 10;
    settings.handSentPercent = 100;
    settings.keyFaultPercent = 100;
    TGeneratedPileup pileup;
    QString error;
    ASSERT_TRUE(GeneratePileup(settings, &pileup, &error)) << error.toStdString();
    int loudest = 0;
    int limited = 0;
    for (const qint16 sample : pileup.samples) {
        loudest = std::max(loudest, std::abs(int(sample)));
        // Samples above the limiter threshold are counted; at least one must occur, while none may
        // exceed PileupPeak or reach 32767.
        limited += std::abs(int(sample)) > PileupLimiterThreshold ? 1 : 0;
    }
    EXPECT_LE(loudest, PileupPeak);
    EXPECT_LT(loudest, 32767);
    EXPECT_GT(limited, 0); // the peaks did reach the limiter
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaviestSettings,
                         ::testing::Values(HeavyCase{"even levels", 1, 500, 0, 0},
                                           HeavyCase{"deep fading", 2, 500, 0, 30},
                                           HeavyCase{"spread levels", 2, 500, 40, 0},
                                           HeavyCase{"wide filter", 3, 2000, 0, 0},
                                           HeavyCase{"narrow filter", 4, 150, 0, 0}),
                         CaseName());

} // namespace
