/*
 * Tests PlanPileup together with TPileupSettings validation and the difficulty presets. planFor
 * builds a plan from settings. Its callers generator, plan and stations generator are seeded with
 * settings.seed, seed+1 and seed+2, so equal settings give equal plans. Most tests walk
 * plan.transmissions, which are in start order. Each entry has a kind, station, text, start and
 * end sample, and a sound (pitch, speed, level, fade and jitter seeds). They check the
 * introduction, the callers' habits, the running station's answers, the call count and
 * determinism. The expectations on introSamples and lengthSamples show 8000 samples per second.
 */
#include "library/generator/pileup_plan.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

namespace {

TPileupPlan planFor(const TPileupSettings &settings)
{
    TCallSignGenerator callerCalls(TSeededRandom(settings.seed));
    TCallSignGenerator stationCalls(TSeededRandom(settings.seed + 2));
    TPileupPlan plan;
    QString error;
    // EXPECT rather than ASSERT: on failure the test goes on with whatever plan holds.
    EXPECT_TRUE(PlanPileup(settings, callerCalls, stationCalls, TSeededRandom(settings.seed + 1), &plan, &error))
        << error.toStdString();
    return plan;
}

// The callers that are on the air at the same time as `index`.
int groupSizeAround(const TPileupPlan &plan, qsizetype index)
{
    // Counts the call-sending transmissions whose half-open span [start, end) overlaps this one's.
    // A sending that only touches an end does not count, and the transmission itself counts when
    // it sends a call.
    const TTransmission &own = plan.transmissions[index];
    int size = 0;
    for (const TTransmission &other : plan.transmissions) {
        if (SendsCall(other) && other.startSample < own.endSample && own.startSample < other.endSample)
            ++size;
    }
    return size;
}

TEST(PileupPlan, IntroductionEndsWithTheRunningStationsCqAndTheCallersFollow)
{
    TPileupSettings settings;
    settings.seed = 3;
    const TPileupPlan plan = planFor(settings);
    ASSERT_FALSE(plan.transmissions.isEmpty());
    EXPECT_FALSE(plan.runningCall.isEmpty());
    EXPECT_FALSE(plan.runningCall.contains(u'/'));
    EXPECT_FALSE(plan.calls.contains(plan.runningCall));
    const TTransmission *lastCq = nullptr;
    for (const TTransmission &t : plan.transmissions) {
        // Transmissions come in start order, so this ends on the last running sending that starts
        // inside the introduction.
        if (t.kind == TSendingKind::Running && t.startSample < plan.introSamples)
            lastCq = &t;
        if (t.kind == TSendingKind::Calling || t.kind == TSendingKind::Reply || t.kind == TSendingKind::Partial) {
            EXPECT_GE(t.startSample, plan.introSamples);
        }
    }
    ASSERT_NE(lastCq, nullptr);
    EXPECT_EQ(lastCq->text, "CQ TEST " + plan.runningCall);
    EXPECT_LT(lastCq->endSample, plan.introSamples);
    // The last CQ ends within the intro's final 8000 samples, one second at this rate.
    EXPECT_GT(lastCq->endSample, plan.introSamples - 8000); // it ends the introduction
    // Default introduction of 20 s and length of 300 s at 8000 samples per second.
    EXPECT_EQ(plan.introSamples, 20 * 8000);
    EXPECT_EQ(plan.lengthSamples, 300 * 8000);
}

TEST(PileupPlan, CallersHaveTheirOwnSoundAndCallAgainUntilWorked)
{
    TPileupSettings settings;
    settings.seed = 8;
    settings.minWpm = 28;
    settings.maxWpm = 38;
    settings.maxGroup = 5;
    const TPileupPlan plan = planFor(settings);
    QMap<QString, TTransmission> soundOf;
    QSet<int> speeds;
    int repeatedInOne = 0;
    int callings = 0;
    int maxGroup = 0;
    for (qsizetype i = 0; i < plan.transmissions.size(); ++i) {
        const TTransmission &t = plan.transmissions[i];
        if (i > 0) {
            // Start samples never decrease along the list.
            EXPECT_GE(t.startSample, plan.transmissions[i - 1].startSample);
        }
        EXPECT_LE(t.endSample, plan.lengthSamples);
        if (t.kind != TSendingKind::Calling)
            continue;
        ++callings;
        const QString call = plan.calls.at(t.callIndex);
        EXPECT_EQ(t.station, call);
        // A calling sends the call once or twice, separated by a space.
        EXPECT_TRUE(t.text == call || t.text == call + u' ' + call) << t.text.toStdString();
        repeatedInOne += t.text.contains(u' ') ? 1 : 0;
        // A station sounds the same in all its sendings.
        if (soundOf.contains(call)) {
            EXPECT_EQ(soundOf[call].pitchHz, t.pitchHz);
            EXPECT_EQ(soundOf[call].wpm, t.wpm);
            EXPECT_EQ(soundOf[call].level, t.level);
            EXPECT_EQ(soundOf[call].fadeSeed, t.fadeSeed);
        }
        // insert replaces the stored sending, so each sending is compared with the last one of its
        // call.
        soundOf.insert(call, t);
        EXPECT_GE(t.wpm, 28);
        EXPECT_LE(t.wpm, 38);
        speeds.insert(t.wpm);
        // A caller is never louder than the running station.
        EXPECT_LE(t.level, RunningStationLevel);
        // Callers finish before the tail of PileupTailMs at the end of the audio.
        EXPECT_LE(t.endSample, plan.lengthSamples - plan.msToSamples(PileupTailMs));
        // The count includes this calling itself, so a value of 4 means three others overlap it.
        maxGroup = std::max(maxGroup, groupSizeAround(plan, i));
    }
    // Every call in the plan is heard calling at least once.
    EXPECT_EQ(soundOf.size(), plan.calls.size());
    EXPECT_GT(callings, plan.calls.size()); // callers come back
    EXPECT_GT(repeatedInOne, 0);
    EXPECT_GE(speeds.size(), 6);
    EXPECT_GE(maxGroup, 4);
    EXPECT_GE(plan.calls.size(), 30);
}

TEST(PileupPlan, TheRunningStationAnswersWithTheCallAReportAndThanks)
{
    TPileupSettings settings;
    settings.seed = 5;
    const TPileupPlan plan = planFor(settings);
    int answers = 0;
    int thanks = 0;
    int ownCall = 0;
    int qrz = 0;
    int partials = 0;
    QSet<QString> called;
    for (qsizetype i = 0; i < plan.transmissions.size(); ++i) {
        const TTransmission &t = plan.transmissions[i];
        if (t.kind == TSendingKind::Calling)
            called.insert(t.station);
        if (t.kind == TSendingKind::Partial) {
            ++partials;
            // A partial query is the fragment followed by '?'. The fragment lies inside its call
            // but is shorter than the call.
            EXPECT_EQ(t.text, t.fragment + u'?');
            ASSERT_GE(t.aboutCall, 0);
            const QString call = plan.calls.at(t.aboutCall);
            EXPECT_TRUE(call.contains(t.fragment)) << call.toStdString() << " " << t.fragment.toStdString();
            EXPECT_NE(call, t.fragment);
        }
        if (t.kind != TSendingKind::Running)
            continue;
        EXPECT_EQ(t.pitchHz, settings.pitchHz);
        EXPECT_EQ(t.station, plan.runningCall);
        // An answer is exactly the call followed by " 5NN". The set `called` holds only callings
        // met earlier in start order, so each answer comes after that caller was heard.
        if (t.text.endsWith(" 5NN")) {
            ++answers;
            ASSERT_GE(t.aboutCall, 0);
            // Only a caller already heard is answered.
            EXPECT_EQ(t.text, plan.calls.at(t.aboutCall) + " 5NN");
            EXPECT_TRUE(called.contains(plan.calls.at(t.aboutCall)));
        }
        thanks += t.text.startsWith("TU") ? 1 : 0;
        // Counts running sendings that name the running call, such as the CQs.
        ownCall += t.text.contains(plan.runningCall) ? 1 : 0;
        qrz += t.text == "QRZ?" ? 1 : 0;
    }
    EXPECT_GE(answers, 15);
    // The last answer may have had no room left for its thanks.
    EXPECT_LE(thanks, answers);
    EXPECT_GE(thanks, answers - 1);
    EXPECT_GT(ownCall, 2);
    // At least one QRZ? or partial query is sent.
    EXPECT_GT(qrz + partials, 0);
}

TEST(PileupPlan, AFixedNumberOfCallsIsSpreadOverTheLength)
{
    TPileupSettings settings;
    settings.seed = 4;
    settings.callCount = 25;
    const TPileupPlan plan = planFor(settings);
    EXPECT_EQ(plan.calls.size(), 25);
    qint64 lastEnd = 0;
    for (const TTransmission &t : plan.transmissions)
        lastEnd = std::max(lastEnd, SendsCall(t) ? t.endSample : 0);
    // Spreading the calls out makes the last call-sending end past three quarters of the length.
    EXPECT_GT(lastEnd, plan.lengthSamples * 3 / 4);
}

TEST(PileupPlan, TooManyCallsForTheLengthAreRefused)
{
    TPileupSettings settings;
    // 400 calls in 60 seconds are refused, with an error saying they do not fit.
    settings.callCount = 400;
    settings.lengthSeconds = 60;
    TCallSignGenerator callerCalls(TSeededRandom(1));
    TCallSignGenerator stationCalls(TSeededRandom(3));
    TPileupPlan plan;
    QString error;
    EXPECT_FALSE(PlanPileup(settings, callerCalls, stationCalls, TSeededRandom(2), &plan, &error));
    EXPECT_TRUE(error.contains("do not fit")) << error.toStdString();
}

TEST(PileupPlan, AClubListGivesTheCallersAndNoMore)
{
    TPileupSettings settings;
    settings.seed = 6;
    settings.callList = {"K1ABC", "DL2XY", "G4ZZZ", "JA1QRP", "OK1RR", "W1AW", "F5AB", "VK2DX"};
    TCallSignGenerator callerCalls(TSeededRandom(1));
    // Callers come from the list, and the list is reserved in the station generator; the test
    // expects the running call to be none of them.
    callerCalls.useList(settings.callList);
    TCallSignGenerator stationCalls(TSeededRandom(3));
    for (const QString &call : settings.callList)
        stationCalls.reserve(call);
    TPileupPlan plan;
    QString error;
    ASSERT_TRUE(PlanPileup(settings, callerCalls, stationCalls, TSeededRandom(2), &plan, &error)) << error.toStdString();
    // Compared as sets, so order and repeats do not matter.
    EXPECT_EQ(QSet<QString>(plan.calls.begin(), plan.calls.end()),
              QSet<QString>(settings.callList.begin(), settings.callList.end()));
    EXPECT_FALSE(settings.callList.contains(plan.runningCall));
}

TEST(PileupPlan, TheSeedDecidesEverything)
{
    TPileupSettings settings;
    settings.seed = 12;
    // The same seed twice gives identical calls and sendings, while seed 13 gives other calls. The
    // crashes are compared by count only.
    const TPileupPlan a = planFor(settings);
    const TPileupPlan b = planFor(settings);
    settings.seed = 13;
    const TPileupPlan c = planFor(settings);
    EXPECT_EQ(a.calls, b.calls);
    ASSERT_EQ(a.transmissions.size(), b.transmissions.size());
    for (qsizetype i = 0; i < a.transmissions.size(); ++i) {
        EXPECT_EQ(a.transmissions[i].text, b.transmissions[i].text);
        EXPECT_EQ(a.transmissions[i].startSample, b.transmissions[i].startSample);
        EXPECT_EQ(a.transmissions[i].pitchHz, b.transmissions[i].pitchHz);
        EXPECT_EQ(a.transmissions[i].fadeSeed, b.transmissions[i].fadeSeed);
        EXPECT_EQ(a.transmissions[i].jitterSeed, b.transmissions[i].jitterSeed);
    }
    ASSERT_EQ(a.crashes.size(), b.crashes.size());
    EXPECT_NE(a.calls, c.calls);
}

TEST(PileupSettings, UnusableSettingsAreNamed)
{
    // Applies one change to default settings and returns problem(), which is empty only for usable
    // settings.
    const auto problemWith = [](auto change) {
        TPileupSettings settings;
        change(settings);
        return settings.problem();
    };
    EXPECT_TRUE(TPileupSettings().problem().isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.lengthSeconds = 10; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.introSeconds = 5; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.introSeconds = 100; }).isEmpty());
    // An intro of 30 s in a 40 s length is refused as a pair.
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.lengthSeconds = 40; s.introSeconds = 30; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.minWpm = 30; s.maxWpm = 20; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.maxWpm = 80; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.minGroup = 0; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.noiseLevel = 11; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.callCount = -1; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.players = 0; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.filterHz = 100; }).isEmpty());
    // A pitch spread just over half the filter width is refused.
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.pitchSpreadHz = s.filterHz / 2 + 1; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.pitchHz = 250; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.pitchHz = 300; s.filterHz = 800; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.levelSpreadDb = 41; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.fadingDb = 31; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.flutterPercent = 101; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.crashesPerMinute = 61; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.nearbyLevel = 11; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.handSentPercent = -1; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.keyFaultPercent = 101; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.zeroBeatPercent = 101; }).isEmpty());
    // A listed call holding a comma is refused.
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.callList = {"K1ABC", "K1,AB"}; }).isEmpty());
}

TEST(PileupPresets, FourNamedDifficultiesFromTheEasiest)
{
    const QList<TPileupPreset> &presets = PileupPresets();
    ASSERT_EQ(presets.size(), 4);
    QStringList keys;
    for (const TPileupPreset &preset : presets) {
        keys << preset.key;
        EXPECT_TRUE(preset.settings.problem().isEmpty()) << preset.key.toStdString();
        // A preset is found by its key and by its upper-cased caption, and its own settings match
        // it.
        EXPECT_EQ(FindPileupPreset(preset.key), &preset);
        EXPECT_EQ(FindPileupPreset(preset.caption.toUpper()), &preset);
        EXPECT_EQ(MatchingPileupPreset(preset.settings), &preset);
    }
    EXPECT_EQ(keys, QStringList({"gentle", "club-night", "contest", "zero-beat"}));
    // Lookup ignores the space and the dash, and an unknown name gives nullptr.
    EXPECT_EQ(FindPileupPreset("Club Night"), FindPileupPreset("clubnight"));
    EXPECT_EQ(FindPileupPreset("hard"), nullptr);
    EXPECT_EQ(MatchingPileupPreset(TPileupSettings()), FindPileupPreset("club-night"));
    // Harder presets are faster and noisier.
    EXPECT_LT(presets[0].settings.maxWpm, presets[2].settings.maxWpm);
    EXPECT_LT(presets[0].settings.noiseLevel, presets[2].settings.noiseLevel);
    // zero-beat has a narrower pitch spread than club-night.
    EXPECT_LT(presets[3].settings.pitchSpreadHz, presets[1].settings.pitchSpreadHz);
}

TEST(PileupPresets, APresetChangesTheDifficultyAndKeepsTheRest)
{
    TPileupSettings settings;
    settings.seed = 77;
    settings.lengthSeconds = 120;
    settings.introSeconds = 15;
    settings.players = 4;
    settings.callCount = 20;
    settings.callList = {"K1ABC"};
    settings.noiseLevel = 9;
    const TPileupPreset &contest = *FindPileupPreset("contest");
    // The preset replaces the difficulty values and keeps seed, length, intro, players, call count
    // and list.
    ApplyPileupPreset(contest, settings);
    EXPECT_EQ(settings.noiseLevel, contest.settings.noiseLevel);
    EXPECT_EQ(settings.minWpm, contest.settings.minWpm);
    EXPECT_EQ(settings.seed, 77u);
    EXPECT_EQ(settings.lengthSeconds, 120);
    EXPECT_EQ(settings.introSeconds, 15);
    EXPECT_EQ(settings.players, 4);
    EXPECT_EQ(settings.callCount, 20);
    EXPECT_EQ(settings.callList, QStringList{"K1ABC"});
    // Matching ignores the kept fields, so the settings still match contest; after one change to
    // fadingDb they match no preset.
    EXPECT_EQ(MatchingPileupPreset(settings), &contest);
    settings.fadingDb += 1;
    EXPECT_EQ(MatchingPileupPreset(settings), nullptr);
}

} // namespace
