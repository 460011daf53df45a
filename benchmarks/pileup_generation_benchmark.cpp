#include "library/generator/generated_pileup.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int LengthSeconds = 300;

// The contest demo: five minutes of the contest preset.
TPileupSettings contestPileup()
{
    TPileupSettings settings = FindPileupPreset("contest")->settings;
    settings.seed = 29;
    settings.lengthSeconds = LengthSeconds;
    return settings;
}

// Every effect on, each at its heaviest: eight callers at once, every one of
// them hand-sent, clicky or chirpy, fluttering and fading as deep as it goes,
// static crashes every second, a loud nearby station and the heaviest noise.
TPileupSettings everyEffectOn()
{
    TPileupSettings settings = contestPileup();
    settings.minGroup = 8;
    settings.maxGroup = 8;
    settings.zeroBeatPercent = 100;
    settings.levelSpreadDb = 40;
    settings.noiseLevel = 10;
    settings.fadingDb = 30;
    settings.flutterPercent = 100;
    settings.crashesPerMinute = 60;
    settings.nearbyLevel = 10;
    settings.handSentPercent = 100;
    settings.keyFaultPercent = 100;
    return settings;
}

// Plan, audio, answer key and the simulated on-site competition, in memory.
// "x real time" is how many times faster than the audio plays.
void generate(benchmark::State &state, const TPileupSettings &settings)
{
    for (auto _ : state) {
        TGeneratedPileup pileup;
        QString error;
        const bool ok = GeneratePileup(settings, &pileup, &error);
        if (!ok)
            state.SkipWithError(error.toUtf8().constData());
        benchmark::DoNotOptimize(pileup.samples.data());
    }
    state.counters["x real time"] =
        benchmark::Counter(double(settings.lengthSeconds) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void GenerateFiveMinuteContestPileup(benchmark::State &state)
{
    generate(state, contestPileup());
}
BENCHMARK(GenerateFiveMinuteContestPileup)->Unit(benchmark::kMillisecond)->UseRealTime();

void GenerateFiveMinutePileupWithEveryEffectOn(benchmark::State &state)
{
    generate(state, everyEffectOn());
}
BENCHMARK(GenerateFiveMinutePileupWithEveryEffectOn)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole of make-pileup's work: generating and writing every file.
void GenerateAndWriteFiveMinutePileup(benchmark::State &state)
{
    const TPileupSettings settings = contestPileup();
    QTemporaryDir folder;
    for (auto _ : state) {
        TGeneratedPileup pileup;
        QString row;
        QString error;
        const bool ok = GeneratePileup(settings, &pileup, &error)
                        && WriteGeneratedPileup(folder.path(), "Bench", pileup, true, &row, &error)
                        && PutScoreHistoryRow(folder.filePath(QStringLiteral("ScoreHistory.csv")), row, &error);
        if (!ok)
            state.SkipWithError(error.toUtf8().constData());
    }
}
BENCHMARK(GenerateAndWriteFiveMinutePileup)->Unit(benchmark::kMillisecond);

} // namespace
