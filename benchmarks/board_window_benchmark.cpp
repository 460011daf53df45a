// The board window of a pileup of 10,000 logs: from "Scores", "Show Scores
// Table" to the board painted on the (offscreen) screen, and closed again.
// Run: build/benchmarks/board_window_benchmark

#include "app/ui/main_window.h"
#include "bench_logs.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/ui/report_list_view.h"
#include "scoring/ui/scores_table_window.h"
#include "support/fake_audio_player.h"
#include "support/fake_clock.h"
#include "support/fake_document_opener.h"
#include "support/fake_message_boxes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int LogCount = 10000;

// The folders of a pileup "Bench" with 300 valid calls and 10,000 logs of 120
// calls, about a fifth of them wrong, made once.
class BenchFolders
{
public:
    BenchFolders()
    {
        const QString waves = program() + QStringLiteral("/Bench/WavesAndChecks");
        createFolder(waves);
        writeTextFile(joinPath(waves, QStringLiteral("calls.txt")), bench::validCalls());
        writeTextFile(joinPath(waves, QStringLiteral("bench.wav")), {QStringLiteral("RIFF")});
        writeTextFile(joinPath(program(), QStringLiteral("ScoreHistory.csv")),
                      {QStringLiteral("Bench,P00007,96,80,16,YES,NO,12")});
        bench::writeLogs(data() + QStringLiteral("Bench/Logs"), LogCount);
    }

    QString program() const { return m_dir.path() + QStringLiteral("/program"); }
    QString data() const { return m_dir.path() + QStringLiteral("/data/"); }

private:
    QTemporaryDir m_dir;
};

const BenchFolders &benchFolders()
{
    static const auto folders = std::make_unique<BenchFolders>();
    return *folders;
}

// A main window started on the bench folders, with the fakes of the tests.
struct BenchWindow
{
    BenchWindow() : window(messages, clock, audio, listeningAudio, opener)
    {
        window.startUp(benchFolders().program(), benchFolders().data());
    }

    // The menu command; the board closes once it has been painted. False
    // when no board of every run showed.
    bool showBoard()
    {
        TfmScoresTable *table = window.scoresTable();
        bool shown = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() == table && table->isVisible() && !table->visibleRegion().isEmpty()) {
                shown = table->findChild<TReportTableView *>(QStringLiteral("lvScores"))->rowCount() == LogCount;
                poll.stop();
                table->reject();
            }
        });
        poll.start();
        window.ShowPileupScoreboard(TPileupName::fromText(QStringLiteral("Bench")).value());
        return shown;
    }

    FakeMessageBoxes messages;
    FakeClock clock;
    FakeAudioPlayer audio;
    FakeAudioPlayer listeningAudio;
    FakeDocumentOpener opener;
    TfmMain window;
};

// The first board after the start: a window started afresh each time.
void BM_FirstBoardAfterStart(benchmark::State &state)
{
    benchFolders();
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchWindow>();
        state.ResumeTiming();
        if (!bench->showBoard())
            state.SkipWithError("the board did not show every run");
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}

// The board shown again from the same window.
void BM_BoardAgain(benchmark::State &state)
{
    BenchWindow bench;
    bench.showBoard();
    for (auto _ : state) {
        if (!bench.showBoard())
            state.SkipWithError("the board did not show every run");
    }
}

// Only the board's rows, as the window asks for them: the part that is not
// the window's.
void BM_BoardRowsOnly(benchmark::State &state)
{
    BenchWindow bench;
    const TPileupName bench_ = TPileupName::fromText(QStringLiteral("Bench")).value();
    for (auto _ : state) {
        TScoreboard board;
        if (!bench.window.controller().BuildPileupBoard(bench_, &board) || board.rows.size() != LogCount)
            state.SkipWithError("the board did not have every run");
        benchmark::DoNotOptimize(board);
    }
}

BENCHMARK(BM_BoardRowsOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FirstBoardAfterStart)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BoardAgain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
