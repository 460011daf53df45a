// Several stations on one shared folder tree: quorvex-cli processes started
// at once on one program folder and one data folder, as the machines of a
// club evening run them on a share (a local folder stands in for it).
//
// The number of rounds comes from QUORVEX_STATIONS_ROUNDS (default 3, which
// keeps the ordinary test run to a few seconds); CI asks for 50 (.ci/run).

#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/run_marks.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSaveFile>

#include <atomic>
#include <memory>
#include <thread>

namespace {

int rounds()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("QUORVEX_STATIONS_ROUNDS", &ok);
    return ok && asked > 0 ? asked : 3;
}

// What one process of quorvex-cli came to.
struct TCliRun
{
    QStringList args;
    int code = -1;
    QString out;
    QString err;
};

std::string describe(const TCliRun &run)
{
    return QStringLiteral("quorvex-cli %1 exited %2\n%3%4")
        .arg(run.args.join(u' '), QString::number(run.code), run.out, run.err)
        .toStdString();
}

// One program folder and one data folder that every station uses.
class TSharedTree
{
public:
    QString program() const { return tree.path("program"); }
    QString data() const { return tree.path("data") + u'/'; }

    QStringList globalOptions() const
    {
        return {QStringLiteral("--program-folder"), program(), QStringLiteral("--data-folder"), data()};
    }

    // Starts the commands at once and waits for every one of them.
    QList<TCliRun> runAtOnce(const QList<QStringList> &commands) const
    {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QStringList &args : commands) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral(QUORVEX_CLI), globalOptions() + args);
            processes.push_back(std::move(process));
        }
        QList<TCliRun> runs;
        for (qsizetype i = 0; i < commands.size(); ++i) {
            QProcess &process = *processes.at(static_cast<size_t>(i));
            process.waitForFinished(-1);
            runs.append({commands.at(i),
                         process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                         QString::fromUtf8(process.readAllStandardOutput()),
                         QString::fromUtf8(process.readAllStandardError())});
        }
        return runs;
    }

    TCliRun run(const QStringList &args) const { return runAtOnce({args}).first(); }

    // The first fields of a score-history file's rows.
    QStringList rowNames(const QString &relative) const
    {
        QStringList names;
        for (const QString &line : tree.readLines(relative))
            names.append(firstCommaField(line));
        return names;
    }

    TempTree tree;
};

// A short pileup: generating one takes a fraction of a second.
QStringList makePileup(const QString &name, int seed)
{
    return {QStringLiteral("make-pileup"), name,           QStringLiteral("--preset"),  QStringLiteral("gentle"),
            QStringLiteral("--length"),    QStringLiteral("30"), QStringLiteral("--intro"), QStringLiteral("10"),
            QStringLiteral("--players"),   QStringLiteral("8"),  QStringLiteral("--seed"),  QString::number(seed)};
}

void expectAllSucceeded(const QList<TCliRun> &runs)
{
    for (const TCliRun &run : runs)
        EXPECT_EQ(run.code, 0) << describe(run);
}

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &file : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + u'/' + file, to + u'/' + file));
}

// An exported pileup, as "Export a Pileup" lays it out, made from a generated one.
QString exportTreeOf(const TSharedTree &shared, const QString &pileup)
{
    const QString root = shared.tree.path("export/") + pileup;
    for (const QString &folder : {QStringLiteral("WavesAndChecks"), QStringLiteral("Logs"), QStringLiteral("TimedScores")})
        copyFolder(shared.program() + u'/' + pileup + u'/' + folder, root + QStringLiteral("/On-Site/") + folder);
    QDir().mkpath(root + QStringLiteral("/Off-Site/Logs"));
    return root;
}

TEST(Stations, ScoreHistoryKeepsEveryRowOfPileupsMadeAndImportedAtOnce)
{
    TSharedTree shared;
    ASSERT_EQ(shared.run(makePileup(QStringLiteral("Base"), 1)).code, 0);
    const QString exported = exportTreeOf(shared, QStringLiteral("Base"));
    ASSERT_EQ(shared.run({QStringLiteral("sync")}).code, 0);

    QStringList made = {QStringLiteral("Base")};
    QStringList imported;
    for (int round = 0; round < rounds(); ++round) {
        const QString a = QStringLiteral("Made %1 A").arg(round);
        const QString b = QStringLiteral("Made %1 B").arg(round);
        const QString i = QStringLiteral("Imported %1").arg(round);
        made << a << b;
        imported << i;
        expectAllSucceeded(shared.runAtOnce({makePileup(a, 2 * round + 2), makePileup(b, 2 * round + 3),
                                             {QStringLiteral("import"), exported, i}, {QStringLiteral("sync")}}));
        // Every row is in the files at the end of every round, not only at
        // the end: another station reading now must find them.
        const QStringList installed = shared.rowNames("program/ScoreHistory.csv");
        const QStringList backup = shared.rowNames("data/ScoreHistoryBackUp.csv");
        const QStringList working = shared.rowNames("data/ScoreHistory.csv");
        for (const QString &name : {a, b})
            EXPECT_TRUE(installed.contains(name)) << "round " << round << ": no installed row for " << name.toStdString();
        for (const QString &name : std::as_const(imported)) {
            EXPECT_TRUE(backup.contains(name)) << "round " << round << ": no backup row for " << name.toStdString();
            EXPECT_TRUE(working.contains(name)) << "round " << round << ": no working row for " << name.toStdString();
        }
        if (HasFailure())
            return;
    }

    ASSERT_EQ(shared.run({QStringLiteral("sync")}).code, 0);
    const QStringList working = shared.rowNames("data/ScoreHistory.csv");
    const QStringList backup = shared.rowNames("data/ScoreHistoryBackUp.csv");
    for (const QString &name : made + imported) {
        EXPECT_EQ(working.count(name), 1) << name.toStdString();
        EXPECT_EQ(backup.count(name), 1) << name.toStdString();
    }
    EXPECT_EQ(shared.rowNames("program/ScoreHistory.csv").size(), made.size());
}

TEST(Stations, OfTwoStationsImportingUnderOneNameAtOnceOneHasIt)
{
    TSharedTree shared;
    ASSERT_EQ(shared.run(makePileup(QStringLiteral("Base"), 1)).code, 0);
    const QString exported = exportTreeOf(shared, QStringLiteral("Base"));
    for (int round = 0; round < rounds(); ++round) {
        const QString name = QStringLiteral("Club Night %1").arg(round);
        const QList<TCliRun> runs =
            shared.runAtOnce({{QStringLiteral("import"), exported, name}, {QStringLiteral("import"), exported, name}});
        int imported = 0;
        for (const TCliRun &run : runs) {
            if (run.code == 0)
                ++imported;
            else
                EXPECT_TRUE(run.err.contains(QStringLiteral("A pileup of this name already exists"))) << describe(run);
        }
        EXPECT_EQ(imported, 1) << "round " << round;
        EXPECT_EQ(shared.rowNames("data/ScoreHistory.csv").count(name), 1) << "round " << round;
    }
}

// A log as a run leaves it: written whole, as the program writes every file.
void writeLog(const QString &path, const QByteArray &calls)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(calls);
    ASSERT_TRUE(file.commit());
}

// The valid calls of a generated pileup, as log lines.
QByteArray someValidCalls(const TSharedTree &shared, const QString &pileup)
{
    const QStringList files = QDir(shared.program() + u'/' + pileup + QStringLiteral("/WavesAndChecks"))
                                  .entryList({QStringLiteral("*.txt")}, QDir::Files);
    if (files.isEmpty())
        return {};
    const QStringList calls =
        shared.tree.readLines(QStringLiteral("program/") + pileup + QStringLiteral("/WavesAndChecks/") + files.first());
    return (calls.mid(0, 5).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The pileup "Base", made and brought into the data folder, which has its
// Logs folder; gives that folder, or empty text when something failed.
QString baseWithLogs(const TSharedTree &shared)
{
    const QString logs = shared.data() + QStringLiteral("Base/Logs");
    const bool ready = shared.run(makePileup(QStringLiteral("Base"), 1)).code == 0
        && shared.run({QStringLiteral("sync")}).code == 0 && QDir().mkpath(logs);
    return ready ? logs : QString();
}

TEST(Stations, BoardsAndReportsHoldWhileOtherStationsAddAndClearLogs)
{
    TSharedTree shared;
    const QString logs = baseWithLogs(shared);
    ASSERT_FALSE(logs.isEmpty());
    const QByteArray calls = someValidCalls(shared, QStringLiteral("Base"));
    ASSERT_FALSE(calls.isEmpty());
    writeLog(logs + QStringLiteral("/K1STAY_2019-06-01-1200.log"), calls);

    // Other stations: runs end and are cleared again, as fast as files can
    // go; with many of them a pass over the folder meets some going.
    std::atomic<bool> stop = false;
    std::thread others([&] {
        for (int n = 0; !stop; ++n) {
            const QString log = logs + QStringLiteral("/K%1CLR_2019-06-01-1200.log").arg(n % 200);
            if (QFile::exists(log))
                QFile::remove(log);
            else
                writeLog(log, calls);
        }
    });
    for (int round = 0; round < rounds(); ++round) {
        const QString run = QStringLiteral("W%1RND_2019-06-01-1300").arg(round);
        writeLog(logs + u'/' + run + QStringLiteral(".log"), calls);
        const QList<TCliRun> runs = shared.runAtOnce({{QStringLiteral("scoreboard"), QStringLiteral("Base")},
                                                      {QStringLiteral("write-reports"), QStringLiteral("Base"),
                                                       QStringLiteral("--all")},
                                                      {QStringLiteral("clear-logs"), QStringLiteral("Base"), run}});
        expectAllSucceeded(runs);
        EXPECT_TRUE(runs.first().out.contains(QStringLiteral("K1STAY"))) << describe(runs.first());
        if (HasFailure())
            break;
    }
    stop = true;
    others.join();
}

TEST(Stations, ARunGoingOnAtAStationIsNotOnTheBoardAndCannotBeClearedOrReported)
{
    TSharedTree shared;
    const QString logs = baseWithLogs(shared);
    ASSERT_FALSE(logs.isEmpty());
    writeLog(logs + QStringLiteral("/K1DONE_2019-06-01-1200.log"), someValidCalls(shared, QStringLiteral("Base")));
    // Signed in at another station: the reserved empty log and its mark.
    const QString running = QStringLiteral("K2BUSY_2019-06-01-1205");
    writeLog(logs + u'/' + running + QStringLiteral(".log"), {});
    ASSERT_TRUE(MarkRunInProgress(logs, running, QDateTime::currentDateTime().addSecs(600)).ok());

    const TCliRun board = shared.run({QStringLiteral("scoreboard"), QStringLiteral("Base")});
    EXPECT_EQ(board.code, 0) << describe(board);
    EXPECT_TRUE(board.out.contains(QStringLiteral("K1DONE"))) << describe(board);
    EXPECT_FALSE(board.out.contains(QStringLiteral("K2BUSY"))) << describe(board);
    for (const QStringList &refused : {QStringList{QStringLiteral("clear-logs"), QStringLiteral("Base"), running},
                                       QStringList{QStringLiteral("write-reports"), QStringLiteral("Base"), running}}) {
        const TCliRun run = shared.run(refused);
        EXPECT_EQ(run.code, 1) << describe(run);
        EXPECT_TRUE(run.err.contains(QStringLiteral("is still going on at the station"))) << describe(run);
    }
    EXPECT_TRUE(QFile::exists(logs + u'/' + running + QStringLiteral(".log")));

    // The run ends: its station removes the mark, and it is a run like any other.
    UnmarkRun(logs, running);
    EXPECT_TRUE(shared.run({QStringLiteral("scoreboard"), QStringLiteral("Base")}).out.contains(QStringLiteral("K2BUSY")));
}

} // namespace
