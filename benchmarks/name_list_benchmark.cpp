// Loading long sorted name lists: a valid-calls file, and the start-up merge
// of a long score history. Both must grow as n log n with the line count.

#include "app/app_folders.h"
#include "app/score_history_sync.h"
#include "common/name_list.h"
#include "common/text_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Distinct call-like lines in no particular order, with some repeated in
// another letter case, as a long valid-calls file has them.
QStringList callLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    quint64 state = 88172645463325252ull;
    for (int i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        QString call = QStringLiteral("K%1ABC%2").arg(state % 1000003).arg(i % 17);
        lines.append(i % 10 == 0 ? call.toLower() : call);
    }
    return lines;
}

void BM_LoadSortedNameList(benchmark::State &state)
{
    const QStringList lines = callLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TNameList list = TNameList::sortedUnique();
        list.addLines(lines);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadSortedNameList)
    ->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_SyncLongScoreHistory(benchmark::State &state)
{
    QTemporaryDir program;
    QTemporaryDir data;
    const TAppFolders folders = TAppFolders::forFolders(program.path(), data.path());
    QStringList rows;
    for (const QString &call : callLines(static_cast<int>(state.range(0))))
        rows.append(QStringLiteral("Pileup %1,%2,30,20,10,YES,NO,12").arg(call, call));
    writeTextFile(folders.shippedScoreHistoryFile, rows.mid(0, rows.size() / 2));
    writeTextFile(folders.scoreHistoryBackupFile, rows.mid(rows.size() / 4));
    for (auto _ : state)
        benchmark::DoNotOptimize(SyncScoreHistory(folders));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SyncLongScoreHistory)
    ->Arg(25000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

} // namespace
