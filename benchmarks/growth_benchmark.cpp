// The paths that used to grow with the square of their input, each at two
// sizes a factor 4 apart: linear work takes about 4 times as long at the
// larger size (n log n a little more), square work 16 times. And loading a
// valid-calls file of a million lines.
// Run: build/benchmarks/growth_benchmark

#include "app/app_folders.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_support.h"
#include "app/console_messages.h"
#include "app/score_history_sync.h"
#include "common/clock.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "reports/report_writer.h"
#include "scoring/log_scoring.h"
#include "store/pileup_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

QString call(int n)
{
    return QStringLiteral("K%1ABC").arg(n, 4, 10, QChar(u'0'));
}

QString runName(int n)
{
    return QStringLiteral("P%1_2019-03-05-1407").arg(n, 6, 10, QChar(u'0'));
}

// Written plainly: an atomic write per file would make setting up take minutes.
void writePlainly(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(joinTextLines(lines).toLatin1());
}

// A pileup "Bench" of `logs` runs of 120 calls against 300 valid calls, with
// a score-history row, so that reports can be written for every run.
class ReportPileup
{
public:
    explicit ReportPileup(int logs)
        : m_store(m_dir.path() + QStringLiteral("/program"), m_dir.path() + QStringLiteral("/data/"))
    {
        QStringList valid;
        for (int i = 0; i < 300; ++i)
            valid.append(call(i));
        createFolder(m_store.wavesAndChecksFolder(name()));
        writePlainly(joinPath(m_store.wavesAndChecksFolder(name()), QStringLiteral("calls.txt")), valid);
        createFolder(m_store.logsFolder(name()));
        createFolder(m_store.reportsFolder(name()));
        for (int log = 0; log < logs; ++log) {
            QStringList lines;
            for (int i = 0; i < 120; ++i)
                lines.append(call((log * 7 + i * 13) % 375));
            writePlainly(joinPath(m_store.logsFolder(name()), runName(log) + QStringLiteral(".log")), lines);
        }
        writePlainly(scoreHistoryFile(), {QStringLiteral("Bench,P000007,96,80,16,YES,NO,12")});
    }

    static TPileupName name() { return "Bench"; }
    const TPileupStore &store() const { return m_store; }
    QString scoreHistoryFile() const { return m_dir.path() + QStringLiteral("/data/ScoreHistory.csv"); }

private:
    QTemporaryDir m_dir;
    TPileupStore m_store;
};

void clearFolder(const QString &folder)
{
    for (const QString &file : listFiles(folder))
        removeFile(file);
}

// `write-reports --all` into an empty Reports folder: every report's name is
// new, and each used to make the folder be listed and sorted twice. Every
// report is written through QSaveFile, which waits for the disk: the
// processor time is the figure to compare.
void BM_WriteAllReports(benchmark::State &state)
{
    const int logs = static_cast<int>(state.range(0));
    const ReportPileup pileup(logs);
    TReportCandidates candidates;
    if (!LoadReportCandidates(pileup.store(), pileup.scoreHistoryFile(), ReportPileup::name(), &candidates))
        state.SkipWithError("no candidates");
    for (auto _ : state) {
        state.PauseTiming();
        clearFolder(pileup.store().reportsFolder(ReportPileup::name()));
        state.ResumeTiming();
        QStringList written;
        if (!WriteReports(pileup.store(), ReportPileup::name(), candidates.runs, &written)
            || written.size() != logs)
            state.SkipWithError("not every report was written");
    }
    state.SetItemsProcessed(state.iterations() * logs);
}
BENCHMARK(BM_WriteAllReports)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The score-history merge of every start: an installed history and a backup
// of n rows each, half of them for the same pileups.
void BM_StartUpScoreHistoryMerge(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir program;
    QTemporaryDir data;
    const TAppFolders folders = TAppFolders::forFolders(program.path(), data.path());
    const auto history = [](int first, int count) {
        QStringList lines;
        for (int i = first; i < first + count; ++i)
            lines.append(QStringLiteral("Pileup %1,%2,30,20,10,YES,NO,12").arg(i, 6, 10, QChar(u'0')).arg(call(i)));
        return lines;
    };
    writePlainly(folders.shippedScoreHistoryFile, history(0, rows));
    const QStringList backup = history(rows / 2, rows);
    for (auto _ : state) {
        state.PauseTiming();
        // The merge writes the backup: each run starts from the same one.
        writePlainly(folders.scoreHistoryBackupFile, backup);
        state.ResumeTiming();
        if (!SyncScoreHistory(folders))
            state.SkipWithError("the merge failed");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_StartUpScoreHistoryMerge)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Ranking n runs of which a quarter were logged on paper: every run is
// looked up among the paper logs, which used to be a search through them.
void BM_RankWithPaperLogs(benchmark::State &state)
{
    const int runs = static_cast<int>(state.range(0));
    TLogScores scoreLines;
    QStringList paper;
    for (int i = 0; i < runs; ++i) {
        scoreLines.append({runName(i), i % 97, i % 97 * 8});
        if (i % 4 == 0)
            paper.append(runName(i).toLower());
    }
    TNameList paperLogNames;
    paperLogNames.addLines(paper);
    for (auto _ : state) {
        TPlayerScoreList scores;
        BuildRankedScores(scoreLines, paperLogNames, scores);
        benchmark::DoNotOptimize(scores.count());
    }
    state.SetItemsProcessed(state.iterations() * runs);
}
BENCHMARK(BM_RankWithPaperLogs)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every run of a pileup named on the command line (`write-reports PILEUP
// RUNNAME...`, `clear-logs`), in other letter case than the scoreboard's.
void BM_RunNamesOnTheCommandLine(benchmark::State &state)
{
    const int runs = static_cast<int>(state.range(0));
    QList<TRankedRun> ranked;
    QStringList names;
    for (int i = 0; i < runs; ++i) {
        ranked.append({QStringLiteral("P%1").arg(i, 6, 10, QChar(u'0')), QStringLiteral("2019-03-05-1407"), true,
                       i % 97, 96, 80});
        names.append(runName(runs - 1 - i).toLower());
    }
    QString discard;
    QTextStream quiet(&discard);
    TConsoleMessages messages(quiet);
    TFixedClock clock(QDateTime(QDate(2019, 3, 5), QTime(14, 7)));
    TCliContext context{TAppFolders::forFolders(QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent")), clock,
                        messages, quiet, quiet};
    for (auto _ : state) {
        QList<bool> marks(runs, false);
        if (!cliCheckNamedRuns(context, ranked, QStringLiteral("Bench"), names, &marks))
            state.SkipWithError("a run was not found");
        benchmark::DoNotOptimize(marks);
    }
    state.SetItemsProcessed(state.iterations() * runs);
}
BENCHMARK(BM_RunNamesOnTheCommandLine)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A valid-calls file of n lines (distinct calls, a tenth of them in lower
// case), loaded for scoring.
void BM_LoadValidCalls(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("calls.txt"));
    QStringList calls;
    calls.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        // Scattered, not in file order: a sorted file would hide the cost of sorting.
        const QString c = QStringLiteral("K%1ABC").arg((static_cast<qint64>(i) * 7919) % lines, 7, 10, QChar(u'0'));
        calls.append(i % 10 == 0 ? c.toLower() : c);
    }
    writePlainly(file, calls);
    for (auto _ : state) {
        TValidCalls valid;
        if (!valid.load(file))
            state.SkipWithError("the file was not read");
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_LoadValidCalls)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
