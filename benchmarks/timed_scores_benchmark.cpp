// Loading a pileup's timed scores for the Morse Race and the segment review,
// against merely reading the same files: what parsing and the tables cost.

#include "common/file_system.h"
#include "common/text_file.h"
#include "review/timed_score.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The number of timed-score files, one per player, and the item count of each benchmark.
constexpr int FileCount = 1000;
constexpr int CallsPerRun = 40;

// A folder of timed-score files as a busy pileup leaves them: forty calls
// spread over six minutes.
class TimedScoreFolder
{
public:
    // Each line is "first,call,chars", where chars is a running total that grows by 4 to 6 per
    // call. For player 0: call 1 adds 4+1%3=5, giving "8,1,5"; call 2 adds 6, giving "16,2,11".
    TimedScoreFolder()
    {
        for (int player = 0; player < FileCount; ++player) {
            QStringList lines;
            int chars = 0;
            for (int call = 1; call <= CallsPerRun; ++call) {
                chars += 4 + (player + call) % 3;
                lines.append(QStringLiteral("%1,%2,%3").arg(call * 8 + player % 7).arg(call).arg(chars));
            }
            // The player number is padded to four digits, so player 7 gives
            // "TS_K0007ABC_2018-11-29-1530.txt".
            const QString name = QStringLiteral("TS_K%1ABC_2018-11-29-1530.txt").arg(player, 4, 10, QLatin1Char('0'));
            writeTextFile(m_dir.filePath(name), lines);
        }
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

const TimedScoreFolder &folder()
{
    // This is built on the first call and shared by all three benchmarks, so the 1,000 files are
    // written once.
    static const TimedScoreFolder shared;
    return shared;
}

void BM_LoadTimedScores(benchmark::State &state)
{
    const QString path = folder().path();
    // The list is declared outside the loop, so every iteration loads into the same object.
    TTimedScoreList list;
    for (auto _ : state) {
        // Loading is timed together with ordering by the comparator passed here, which
        // BM_ReadTimedScoreFilesAsText leaves out.
        LoadTimedScores(path, list, CompareByCallsThenChars);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}
BENCHMARK(BM_LoadTimedScores)->Unit(benchmark::kMillisecond);

void BM_ReadTimedScoreFilesAsText(benchmark::State &state)
{
    const QString path = folder().path();
    for (auto _ : state) {
        qsizetype lines = 0;
        // The files are found with the loader's own search and split into lines, but not parsed.
        // The difference from BM_LoadTimedScores is the parsing and the tables.
        for (const QString &file : FindTimedScoreFiles(path)) {
            TTextFile text;
            readTextFile(file, &text);
            lines += text.lines.size();
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}
BENCHMARK(BM_ReadTimedScoreFilesAsText)->Unit(benchmark::kMillisecond);

void BM_ReadTimedScoreFilesRaw(benchmark::State &state)
{
    const QString path = folder().path();
    for (auto _ : state) {
        qsizetype bytes = 0;
        // Every file in the folder is read as raw bytes, with no decoding or splitting: the floor
        // of the three benchmarks.
        for (const QString &file : listFiles(path)) {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly))
                bytes += in.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}
BENCHMARK(BM_ReadTimedScoreFilesRaw)->Unit(benchmark::kMillisecond);

} // namespace
