// Kills every command that writes files (quorvex-cli sync, scoreboard --csv,
// write-reports, clear-logs, make-pileup with and without --replace, import)
// with SIGKILL at random moments, and checks what each kill leaves behind:
//
// - every file is its whole old version or its whole new version (a file
//   may also be missing where one of the two versions has none);
// - a pileup that make-pileup writes is the whole old folder or the whole
//   new one;
// - a score-history row in the working copy is in the backup too;
// - the next start (sync) removes what the killed saves left, and every
//   pileup it offers has its valid calls and its audio;
// - a clear of several runs killed half-way is finished by clearing again.
//
// Usage: crash_safety_test QUORVEX_CLI
// Environment: QUORVEX_CRASH_KILLS, the number of kills (default 14, two per
// command; CI asks for several hundred), and QUORVEX_CRASH_SEED, the seed of
// the random moments, which the test prints so that a failure can be
// replayed. The moments also depend on the machine's speed, so a replay
// repeats the same choices, not necessarily the same interrupted step.

#include "audio/audio_file_length.h"
#include "common/file_names.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "store/pileup_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <signal.h>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

using TSnapshot = QMap<QString, QByteArray>;

QString cliPath;
int failures = 0;

void fail(const QString &context, const QString &problem)
{
    ++failures;
    std::fprintf(stderr, "FAILED %s: %s\n", qPrintable(context), qPrintable(problem));
}

// Every file under `root` by its path inside it, bytes and all; hidden ones
// (a half-built pileup) too.
TSnapshot snapshot(const QString &root)
{
    TSnapshot files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(base.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// What a killed save of ours may leave and the next start removes: our
// temporaries, and make-pileup's half-built folders; and the lock file of a
// killed read-change-write, which the next to want it takes over (its
// process is gone).
bool leftByAKilledSave(const QString &path)
{
    return IsOwnTemporaryFileName(path) || path.contains(QStringLiteral(".quorvex-staging-"))
        || path.endsWith(QStringLiteral(".lock"));
}

TSnapshot under(const TSnapshot &files, const QString &prefix)
{
    TSnapshot part;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key().startsWith(prefix) && !leftByAKilledSave(it.key()))
            part.insert(it.key(), it.value());
    }
    return part;
}

bool copyTree(const QString &from, const QString &to)
{
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

QStringList globalOptions(const QString &work)
{
    return {QStringLiteral("--program-folder"), work + QStringLiteral("/program"), QStringLiteral("--data-folder"),
            work + QStringLiteral("/data"), QStringLiteral("--now"), QStringLiteral("2019-06-01 12:00")};
}

struct TRun
{
    int code = -1;
    QString out;
    QString err;
    qint64 elapsedMs = 0;
};

TRun runCli(const QString &work, const QStringList &args)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(cliPath, globalOptions(work) + args);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError()),
            timer.elapsed()};
}

void writeLines(const QString &path, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeTextFile(path, lines))
        qFatal("cannot write %s", qPrintable(path));
}

QString runName(int i)
{
    return QStringLiteral("P%1ABC_2019-05-%2-1%3").arg(i).arg(1 + i % 28, 2, 10, QChar(u'0')).arg(i % 1000, 3, 10,
                                                                                                        QChar(u'0'));
}

// A copy of a pileup's calls with some left out and some mistakes, as a
// player's log has them.
QStringList someCalls(const QStringList &calls, int seed)
{
    QStringList log;
    for (int i = 0; i < calls.size(); ++i) {
        if ((i + seed) % 3 != 0)
            log.append(calls.at(i));
        if ((i * seed) % 7 == 1)
            log.append(calls.at(i).left(3) + QStringLiteral("X"));
    }
    return log;
}

// The store as the commands find it: two generated pileups with an on-site
// competition each, 150 runs of Alpha on this machine (every fifth on
// paper) with their timed scores and older reports, a saved scoreboard, a
// long installed score history, and an exported pileup to import.
bool buildFixture(const QString &root)
{
    const QStringList generated = {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--length"),
                                   QStringLiteral("60"), QStringLiteral("--players"), QStringLiteral("10")};
    for (const QString &pileup : {QStringLiteral("Alpha"), QStringLiteral("Bravo")}) {
        const TRun made = runCli(root, QStringList{QStringLiteral("make-pileup"), pileup} + generated);
        if (made.code != 0) {
            std::fprintf(stderr, "make-pileup %s: %s\n", qPrintable(pileup), qPrintable(made.err));
            return false;
        }
    }
    TTextFile history;
    readTextFile(root + QStringLiteral("/program/ScoreHistory.csv"), &history);
    for (int i = 0; i < 3000; ++i)
        history.lines.append(QStringLiteral("Old Pileup %1,K%2AA,%3,20,5,NO,NO,10").arg(i).arg(i % 10).arg(25 + i % 9));
    writeLines(root + QStringLiteral("/program/ScoreHistory.csv"), history.lines);
    // Two starts: the first makes the backup, the second merges and sorts,
    // as every later start finds it.
    for (int start = 0; start < 2; ++start) {
        if (runCli(root, {QStringLiteral("sync")}).code != 0)
            return false;
    }

    TTextFile calls;
    readTextFile(root + QStringLiteral("/program/Alpha/WavesAndChecks/Alpha.txt"), &calls);
    const QString alpha = root + QStringLiteral("/data/Alpha/");
    for (int i = 0; i < 150; ++i) {
        const QStringList log = someCalls(calls.lines, i + 2);
        writeLines(alpha + QStringLiteral("Logs/") + runName(i) + QStringLiteral(".log"), log);
        if (i % 5 == 0)
            writeLines(alpha + QStringLiteral("PaperLogs/") + runName(i) + QStringLiteral(".log"), log);
        writeLines(alpha + QStringLiteral("TimedScores/TS_") + runName(i) + QStringLiteral(".txt"),
                   {QStringLiteral("12,1,5"), QStringLiteral("30,%1,%2").arg(2 + i % 5).arg(10 + i % 20)});
        writeLines(alpha + QStringLiteral("Reports/RP_") + runName(i) + QStringLiteral(".csv"),
                   {QStringLiteral("an older report")});
    }
    writeLines(root + QStringLiteral("/saved/board.csv"), {QStringLiteral("an older scoreboard")});

    const QString club = root + QStringLiteral("/export/Club/");
    QDir().mkpath(club + QStringLiteral("On-Site"));
    QDir().mkpath(club + QStringLiteral("Off-Site/Logs"));
    for (const QString &folder : {QStringLiteral("WavesAndChecks"), QStringLiteral("Logs"), QStringLiteral("TimedScores")}) {
        if (!copyTree(root + QStringLiteral("/program/Bravo/") + folder, club + QStringLiteral("On-Site/") + folder))
            return false;
    }
    TTextFile bravoCalls;
    readTextFile(root + QStringLiteral("/program/Bravo/WavesAndChecks/Bravo.txt"), &bravoCalls);
    for (int i = 0; i < 100; ++i) {
        writeLines(club + QStringLiteral("On-Site/Logs/Q") + runName(i) + QStringLiteral(".log"),
                   someCalls(bravoCalls.lines, i + 3));
        writeLines(club + QStringLiteral("Off-Site/Logs/R") + runName(i) + QStringLiteral(".log"),
                   someCalls(bravoCalls.lines, i + 5));
    }
    return true;
}

struct TCommand
{
    QString name;
    std::function<QStringList(const QString &work)> args;
    QString wholeFolder; // a pileup folder the command writes whole, or empty
    TSnapshot after;     // what running it to the end gives
    qint64 durationMs = 0;
    int kills = 0;
    int attempts = 0;
};

QStringList clearedRuns()
{
    QStringList runs;
    for (int i = 0; i < 150; i += 4)
        runs.append(runName(i));
    return runs;
}

QList<TCommand> commands()
{
    const QStringList newPileup = {QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--length"),
                                   QStringLiteral("60"), QStringLiteral("--players"), QStringLiteral("10")};
    return {
        {QStringLiteral("sync"), [](const QString &) { return QStringList{QStringLiteral("sync")}; }, {}, {}},
        {QStringLiteral("scoreboard --csv"),
         [](const QString &work) {
             return QStringList{QStringLiteral("scoreboard"), QStringLiteral("Alpha"), QStringLiteral("--csv"),
                                work + QStringLiteral("/saved/board.csv")};
         },
         {}, {}},
        {QStringLiteral("write-reports"),
         [](const QString &) {
             return QStringList{QStringLiteral("write-reports"), QStringLiteral("Alpha"), QStringLiteral("--all")};
         },
         {}, {}},
        {QStringLiteral("clear-logs"),
         [](const QString &) { return QStringList{QStringLiteral("clear-logs"), QStringLiteral("Alpha")} + clearedRuns(); },
         {}, {}},
        {QStringLiteral("make-pileup"),
         [newPileup](const QString &) { return QStringList{QStringLiteral("make-pileup"), QStringLiteral("Charlie")} + newPileup; },
         QStringLiteral("program/Charlie/"), {}},
        {QStringLiteral("make-pileup --replace"),
         [newPileup](const QString &) {
             return QStringList{QStringLiteral("make-pileup"), QStringLiteral("Alpha"), QStringLiteral("--replace")}
                 + newPileup;
         },
         QStringLiteral("program/Alpha/"), {}},
        {QStringLiteral("import"),
         [](const QString &work) {
             return QStringList{QStringLiteral("import"), work + QStringLiteral("/export/Club"), QStringLiteral("Club"),
                                QStringLiteral("--skip"), QStringLiteral("12")};
         },
         {}, {}},
    };
}

QSet<QString> linesOf(const TSnapshot &files, const QString &path)
{
    const QStringList lines = splitTextLines(decodeText(files.value(path)));
    return QSet<QString>(lines.cbegin(), lines.cend());
}

// The checks on what one kill left, before anything else touches it.
void checkWhatTheKillLeft(const QString &context, const TCommand &command, const TSnapshot &before,
                          const TSnapshot &killed)
{
    QSet<QString> paths;
    for (const TSnapshot *files : {&before, &command.after, &killed}) {
        for (auto it = files->cbegin(); it != files->cend(); ++it)
            paths.insert(it.key());
    }
    for (const QString &path : std::as_const(paths)) {
        if (leftByAKilledSave(path))
            continue;
        const std::optional<QByteArray> now =
            killed.contains(path) ? std::optional<QByteArray>(killed.value(path)) : std::nullopt;
        const std::optional<QByteArray> old =
            before.contains(path) ? std::optional<QByteArray>(before.value(path)) : std::nullopt;
        const std::optional<QByteArray> fresh =
            command.after.contains(path) ? std::optional<QByteArray>(command.after.value(path)) : std::nullopt;
        if (now != old && now != fresh) {
            fail(context, QStringLiteral("%1 is neither its old nor its new version (%2 bytes; old %3, new %4)")
                              .arg(path)
                              .arg(now ? now->size() : -1)
                              .arg(old ? old->size() : -1)
                              .arg(fresh ? fresh->size() : -1));
        }
    }
    if (!command.wholeFolder.isEmpty()) {
        const TSnapshot folder = under(killed, command.wholeFolder);
        if (folder != under(before, command.wholeFolder) && folder != under(command.after, command.wholeFolder))
            fail(context, command.wholeFolder + QStringLiteral(" is neither the whole old pileup nor the whole new one"));
    }
    const QSet<QString> working = linesOf(killed, QStringLiteral("data/ScoreHistory.csv"));
    const QSet<QString> backup = linesOf(killed, QStringLiteral("data/ScoreHistoryBackUp.csv"));
    for (const QString &row : working) {
        if (!backup.contains(row))
            fail(context, QStringLiteral("the score-history row \"%1\" is in the working copy only").arg(row));
    }
}

// The next start: it must clean up, and what it offers must be whole.
void checkTheNextStart(const QString &context, const QString &work)
{
    // The next start comes later: what the kill left has aged past the point
    // where a temporary may still be another station's save in progress.
    QDirIterator left(work, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (left.hasNext()) {
        const QString path = left.next();
        if (IsOwnTemporaryFileName(path)) {
            QFile file(path);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * TemporaryFileStaleSeconds),
                                 QFileDevice::FileModificationTime);
        }
    }
    const TRun sync = runCli(work, {QStringLiteral("sync")});
    if (sync.code != 0) {
        fail(context, QStringLiteral("the next start failed: ") + sync.err);
        return;
    }
    // The start cleans the folders it looks after; a scoreboard saved to a
    // folder of the user's choice is outside them.
    QDirIterator it(work, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(work).relativeFilePath(it.next());
        if (leftByAKilledSave(path) && !path.startsWith(QStringLiteral("export/"))
            && !path.startsWith(QStringLiteral("saved/")))
            fail(context, QStringLiteral("the next start left %1").arg(path));
    }
    const TPileupStore store(work + QStringLiteral("/program"), work + QStringLiteral("/data/"));
    for (const QString &offered : sync.out.split(u'\n', Qt::SkipEmptyParts)) {
        const std::optional<TPileupName> name = TPileupName::fromText(offered);
        if (!name) {
            fail(context, QStringLiteral("\"%1\" is offered but cannot name a pileup").arg(offered));
            continue;
        }
        const QString folder = store.wavesAndChecksFolder(*name);
        const QString validCalls = FindValidCallsFile(folder);
        const QString audio = FindAudioFile(folder);
        TTextFile calls;
        QString error;
        if (validCalls.isEmpty() || !readTextFile(validCalls, &calls, &error) || calls.lines.isEmpty())
            fail(context, QStringLiteral("the offered pileup %1 has no valid calls %2").arg(offered, error));
        if (audio.isEmpty() || AudioFileLengthMs(audio, &error) <= 0)
            fail(context, QStringLiteral("the offered pileup %1 has no audio %2").arg(offered, error));
    }
}

// A clear cut short is finished by clearing again the runs it left listed.
void checkClearingAgain(const QString &context, const QString &work)
{
    QStringList listed;
    for (const QString &run : clearedRuns()) {
        if (QFileInfo::exists(work + QStringLiteral("/data/Alpha/Logs/") + run + QStringLiteral(".log")))
            listed.append(run);
    }
    if (!listed.isEmpty()) {
        const TRun again = runCli(work, QStringList{QStringLiteral("clear-logs"), QStringLiteral("Alpha")} + listed);
        if (again.code != 0)
            fail(context, QStringLiteral("clearing again failed: ") + again.err);
    }
    for (const QString &run : clearedRuns()) {
        for (const QString &file : {QStringLiteral("Logs/") + run + QStringLiteral(".log"),
                                    QStringLiteral("PaperLogs/") + run + QStringLiteral(".log"),
                                    QStringLiteral("TimedScores/TS_") + run + QStringLiteral(".txt"),
                                    QStringLiteral("Reports/RP_") + run + QStringLiteral(".csv")}) {
            if (QFileInfo::exists(work + QStringLiteral("/data/Alpha/") + file))
                fail(context, QStringLiteral("after clearing again %1 is still there").arg(file));
        }
    }
}

int envNumber(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? static_cast<int>(value) : static_cast<int>(fallback);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: crash_safety_test QUORVEX_CLI\n");
        return 2;
    }
    cliPath = QString::fromLocal8Bit(argv[1]);
    const int totalKills = envNumber("QUORVEX_CRASH_KILLS", 14);
    const quint32 seed = static_cast<quint32>(
        envNumber("QUORVEX_CRASH_SEED", static_cast<qint64>(QDateTime::currentMSecsSinceEpoch() % 2000000000) + 1));
    std::printf("crash safety: seed %u (replay with QUORVEX_CRASH_SEED=%u), %d kills\n", seed, seed, totalKills);
    std::fflush(stdout);
    QRandomGenerator random(seed);

    QTemporaryDir scratch;
    const QString fixture = scratch.filePath(QStringLiteral("fixture"));
    QDir().mkpath(fixture);
    if (!buildFixture(fixture)) {
        std::fprintf(stderr, "cannot build the fixture\n");
        return 1;
    }
    const TSnapshot before = snapshot(fixture);

    // What each command gives when it runs to its end, and how long it takes.
    QList<TCommand> all = commands();
    for (TCommand &command : all) {
        const QString work = scratch.filePath(QStringLiteral("whole"));
        QDir(work).removeRecursively();
        copyTree(fixture, work);
        const TRun whole = runCli(work, command.args(work));
        if (whole.code != 0) {
            std::fprintf(stderr, "%s failed when left alone: %s\n", qPrintable(command.name), qPrintable(whole.err));
            return 1;
        }
        command.after = snapshot(work);
        command.durationMs = std::max<qint64>(whole.elapsedMs, 5);
    }

    const int killsEach = (totalKills + static_cast<int>(all.size()) - 1) / static_cast<int>(all.size());
    int trial = 0;
    for (TCommand &command : all) {
        while (command.kills < killsEach && command.attempts < killsEach * 20) {
            ++command.attempts;
            ++trial;
            const QString work = scratch.filePath(QStringLiteral("trial"));
            QDir(work).removeRecursively();
            copyTree(fixture, work);
            // The moment: anywhere in the run, from the start of the process
            // (Qt starting up) to a little after its usual end.
            const int delayMs = static_cast<int>(random.bounded(static_cast<quint32>(command.durationMs * 11 / 10 + 1)));
            QProcess process;
            process.start(cliPath, globalOptions(work) + command.args(work));
            if (!process.waitForStarted(-1)) {
                fail(command.name, QStringLiteral("cannot start quorvex-cli"));
                break;
            }
            if (process.waitForFinished(delayMs))
                continue; // done before the moment: no kill
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
            process.waitForFinished(-1);
            ++command.kills;
            const QString context = QStringLiteral("%1, trial %2, killed after %3 ms (seed %4)")
                                        .arg(command.name)
                                        .arg(trial)
                                        .arg(delayMs)
                                        .arg(seed);
            checkWhatTheKillLeft(context, command, before, snapshot(work));
            if (command.name == QStringLiteral("clear-logs"))
                checkClearingAgain(context, work);
            checkTheNextStart(context, work);
        }
    }

    int kills = 0;
    for (const TCommand &command : std::as_const(all)) {
        std::printf("  %-22s %4d kills in %4d runs (a whole run takes about %lld ms)\n", qPrintable(command.name),
                    command.kills, command.attempts, static_cast<long long>(command.durationMs));
        kills += command.kills;
    }
    std::printf("crash safety: %d kills, %d problems (seed %u)\n", kills, failures, seed);
    if (kills < totalKills) {
        std::fprintf(stderr, "only %d of the %d kills happened\n", kills, totalKills);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
