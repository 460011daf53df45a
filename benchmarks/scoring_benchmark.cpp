// Scoring a whole pileup against the time it takes only to read its logs.
// Run: build/benchmarks/scoring_benchmark

#include "bench_logs.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "store/pileup_store.h"
#include "scoring/log_scoring.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The number of logs written, and so the number of score lines and files each benchmark expects.
constexpr int LogCount = 10000;
using bench::LoggedCallsPerLog;

// A pileup "Bench" with 300 valid calls and 10,000 logs of 120 calls each,
// about a fifth of them wrong, some repeated, made once for every benchmark.
class BenchPileup
{
public:
    // m_dir is declared before m_store, so the temporary folder already exists when its path
    // builds the store; swapping the two members would pass an empty path.
    BenchPileup() : m_store(m_dir.path() + QStringLiteral("/program"), m_dir.path() + QStringLiteral("/data/"))
    {
        createFolder(m_store.wavesAndChecksFolder(name()));
        writeTextFile(joinPath(m_store.wavesAndChecksFolder(name()), QStringLiteral("calls.txt")), bench::validCalls());
        // Each log holds 120 calls, so the pileup has 1,200,000 logged lines in all.
        bench::writeLogs(m_store.logsFolder(name()), LogCount);
    }

    static TPileupName name() { return "Bench"; }
    const TPileupStore &store() const { return m_store; }

private:
    QTemporaryDir m_dir;
    TPileupStore m_store;
};

const BenchPileup &benchPileup()
{
    // This is built on the first call only, so the 10,000 files are written once and shared by
    // both benchmarks. The folder goes when the static is destroyed at exit.
    static const auto pileup = std::make_unique<BenchPileup>();
    return *pileup;
}

void BM_ScorePileupLogs(benchmark::State &state)
{
    const BenchPileup &pileup = benchPileup();
    for (auto _ : state) {
        TLogScores lines;
        const TStatus scored = ScorePileupLogs(pileup.store(), BenchPileup::name(), &lines);
        // A failed status and a short result are both reported, so a fast but incomplete run is
        // not mistaken for a real timing.
        if (!scored || lines.size() != LogCount)
            state.SkipWithError("not every log was scored");
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * LogCount);
}

void BM_ReadLogsOnly(benchmark::State &state)
{
    const BenchPileup &pileup = benchPileup();
    for (auto _ : state) {
        qsizetype lineCount = 0;
        for (const QString &path : listFiles(pileup.store().logsFolder(BenchPileup::name()))) {
            TTextFile file;
            readTextFile(path, &file);
            lineCount += file.lines.size();
        }
        // 10,000 × 120 = 1,200,000 lines are expected. Items are counted per log, as in
        // BM_ScorePileupLogs, so the two rates compare directly.
        if (lineCount != qsizetype(LogCount) * LoggedCallsPerLog)
            state.SkipWithError("not every log was read");
        benchmark::DoNotOptimize(lineCount);
    }
    state.SetItemsProcessed(state.iterations() * LogCount);
}

BENCHMARK(BM_ScorePileupLogs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLogsOnly)->Unit(benchmark::kMillisecond);

} // namespace


