#include "library/generator/pileup_plan.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TPileupPlan planFor(const TPileupSettings &settings)
{
    TCallSignGenerator callSigns(TSeededRandom(settings.seed));
    TPileupPlan plan;
    QString error;
    EXPECT_TRUE(PlanPileup(settings, callSigns, TSeededRandom(settings.seed + 1), &plan, &error)) << error.toStdString();
    return plan;
}

// The callers that are on the air at the same time as `index`.
int groupSizeAround(const TPileupPlan &plan, qsizetype index)
{
    const TTransmission &own = plan.transmissions[index];
    int size = 0;
    for (const TTransmission &other : plan.transmissions) {
        if (other.callIndex >= 0 && other.startSample < own.endSample && own.startSample < other.endSample)
            ++size;
    }
    return size;
}

TEST(PileupPlan, IntroductionEndsWithCqTestAndTheCallersFollow)
{
    TPileupSettings settings;
    settings.seed = 3;
    const TPileupPlan plan = planFor(settings);
    ASSERT_FALSE(plan.transmissions.isEmpty());
    const TTransmission &cq = plan.transmissions.first();
    EXPECT_EQ(cq.text, "CQ TEST");
    EXPECT_EQ(cq.callIndex, -1);
    EXPECT_LT(cq.endSample, plan.introSamples);
    EXPECT_GT(cq.endSample, plan.introSamples - 8000); // it ends the introduction
    EXPECT_EQ(plan.introSamples, 20 * 8000);
    EXPECT_EQ(plan.lengthSamples, 300 * 8000);
    for (const TTransmission &t : plan.transmissions.mid(1))
        EXPECT_GE(t.startSample, plan.introSamples);
}

TEST(PileupPlan, CallersHaveTheirOwnPitchSpeedLevelAndSendTheirCallOnceOrTwice)
{
    TPileupSettings settings;
    settings.seed = 8;
    settings.minWpm = 28;
    settings.maxWpm = 38;
    const TPileupPlan plan = planFor(settings);
    QSet<QString> calls;
    QSet<int> speeds;
    int repeated = 0;
    int maxGroup = 0;
    int minGroup = 99;
    for (qsizetype i = 0; i < plan.transmissions.size(); ++i) {
        const TTransmission &t = plan.transmissions[i];
        if (i > 0) {
            EXPECT_GE(t.startSample, plan.transmissions[i - 1].startSample);
        }
        if (t.callIndex < 0) {
            EXPECT_TRUE(t.text == "TU" || t.text == "CQ TEST") << t.text.toStdString();
            continue;
        }
        const QString call = plan.calls.at(t.callIndex);
        EXPECT_TRUE(t.text == call || t.text == call + u' ' + call) << t.text.toStdString();
        repeated += t.text.contains(u' ') ? 1 : 0;
        EXPECT_FALSE(calls.contains(call));
        calls.insert(call);
        EXPECT_GE(t.pitchHz, 400);
        EXPECT_LE(t.pitchHz, 900);
        EXPECT_GE(t.wpm, 28);
        EXPECT_LE(t.wpm, 38);
        speeds.insert(t.wpm);
        EXPECT_GE(t.level, 2500);
        EXPECT_LE(t.level, 7000);
        EXPECT_LE(t.endSample, plan.lengthSamples - plan.msToSamples(PileupTailMs));
        maxGroup = std::max(maxGroup, groupSizeAround(plan, i));
        minGroup = std::min(minGroup, groupSizeAround(plan, i));
    }
    EXPECT_EQ(calls.size(), plan.calls.size());
    EXPECT_GT(repeated, 0);
    EXPECT_LT(repeated, plan.calls.size());
    EXPECT_GE(speeds.size(), 6);
    EXPECT_GE(minGroup, 2);
    EXPECT_GE(maxGroup, 4);
    EXPECT_GE(plan.calls.size(), 60); // five minutes hold a good many callers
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
        lastEnd = std::max(lastEnd, t.callIndex >= 0 ? t.endSample : 0);
    EXPECT_GT(lastEnd, plan.lengthSamples * 3 / 4);
}

TEST(PileupPlan, TooManyCallsForTheLengthAreRefused)
{
    TPileupSettings settings;
    settings.callCount = 400;
    settings.lengthSeconds = 60;
    TCallSignGenerator callSigns(TSeededRandom(1));
    TPileupPlan plan;
    QString error;
    EXPECT_FALSE(PlanPileup(settings, callSigns, TSeededRandom(2), &plan, &error));
    EXPECT_TRUE(error.contains("do not fit")) << error.toStdString();
}

TEST(PileupPlan, TheSeedDecidesEverything)
{
    TPileupSettings settings;
    settings.seed = 12;
    const TPileupPlan a = planFor(settings);
    const TPileupPlan b = planFor(settings);
    settings.seed = 13;
    const TPileupPlan c = planFor(settings);
    EXPECT_EQ(a.calls, b.calls);
    ASSERT_EQ(a.transmissions.size(), b.transmissions.size());
    for (qsizetype i = 0; i < a.transmissions.size(); ++i) {
        EXPECT_EQ(a.transmissions[i].startSample, b.transmissions[i].startSample);
        EXPECT_EQ(a.transmissions[i].pitchHz, b.transmissions[i].pitchHz);
        EXPECT_EQ(a.transmissions[i].fadePhase, b.transmissions[i].fadePhase);
    }
    EXPECT_NE(a.calls, c.calls);
}

TEST(PileupSettings, UnusableSettingsAreNamed)
{
    const auto problemWith = [](auto change) {
        TPileupSettings settings;
        change(settings);
        return settings.problem();
    };
    EXPECT_TRUE(TPileupSettings().problem().isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.lengthSeconds = 10; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.introSeconds = 5; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.introSeconds = 100; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.lengthSeconds = 40; s.introSeconds = 30; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.minWpm = 30; s.maxWpm = 20; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.maxWpm = 80; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.minGroup = 0; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.noiseLevel = 11; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.callCount = -1; }).isEmpty());
    EXPECT_FALSE(problemWith([](TPileupSettings &s) { s.players = 0; }).isEmpty());
}

} // namespace
