#include "library/generator/generated_pileup.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The contest-speed demo: five minutes, 28 to 38 WPM, two to five callers at once.
TPileupSettings contestPileup()
{
    TPileupSettings settings;
    settings.seed = 29;
    settings.lengthSeconds = 300;
    settings.minWpm = 28;
    settings.maxWpm = 38;
    settings.minGroup = 2;
    settings.maxGroup = 5;
    settings.noiseLevel = 4;
    return settings;
}

// Plan, audio and the simulated on-site competition, in memory.
void GenerateFiveMinutePileup(benchmark::State &state)
{
    const TPileupSettings settings = contestPileup();
    for (auto _ : state) {
        TGeneratedPileup pileup;
        QString error;
        const bool ok = GeneratePileup(settings, &pileup, &error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(pileup.samples.data());
    }
}
BENCHMARK(GenerateFiveMinutePileup)->Unit(benchmark::kMillisecond);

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
