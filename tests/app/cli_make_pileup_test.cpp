/*
 * Tests the make-pileup command end to end by running the program through captureCli against a
 * temporary folder tree, then checking the exit code, the printed text and the files left behind.
 * runCliIn points every run at the tree's own "program" and "data" folders, so each test sees only
 * what it wrote. The cases cover the written pileup and its score-history row, refusing and then
 * replacing an existing pileup, a replacement that is all old or all new, presets with options
 * over them, club call lists, the help text, calls that do not fit, and usage errors that exit
 * with 2.
 */
#include "cli_capture.h"
#include "common/file_system.h"
#include "store/answer_key.h"
#include "support/temp_tree.h"

#include <QDirIterator>
#include <QMap>

#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int code;
    QString out;
    QString err;
};

CliResult runCliIn(const TempTree &tree, QStringList args)
{
    // Prepending in reverse leaves the list as "--program-folder", the program path,
    // "--data-folder", the data path, and then the caller's arguments.
    args.prepend(tree.path("data"));
    args.prepend("--data-folder");
    args.prepend(tree.path("program"));
    args.prepend("--program-folder");
    const CliCapture result = captureCli(args);
    return {result.code, result.out, result.err};
}

// A fixed seed with a short length and few players keeps runs quick and repeatable; the 8 players
// are what the first test counts in TimedScores and Logs.
const QStringList SmallPileup = {"--seed", "3", "--length", "90", "--intro", "12", "--wpm", "25-30",
                                 "--group", "2-3", "--noise", "1", "--players", "8"};

TEST(CliMakePileup, WritesAPileupAndItsScoreHistoryRow)
{
    TempTree tree;
    // An older row is seeded so the test can see the new row appended after it rather than
    // replacing the file.
    tree.writeLines("program/ScoreHistory.csv", {"Older,N/A,0,0,0,YES,NO,20"});
    const CliResult r = runCliIn(tree, QStringList{"make-pileup", "Test Pileup"} + SmallPileup);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(tree.exists("program/Test Pileup/WavesAndChecks/Test Pileup.wav"));
    EXPECT_GT(tree.readLines("program/Test Pileup/WavesAndChecks/Test Pileup.txt").size(), 5);
    EXPECT_EQ(listFiles(tree.path("program/Test Pileup/TimedScores")).size(), 8);
    EXPECT_EQ(listFiles(tree.path("program/Test Pileup/Logs")).size(), 8);
    const QStringList history = tree.readLines("program/ScoreHistory.csv");
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0], "Older,N/A,0,0,0,YES,NO,20");
    EXPECT_TRUE(history[1].startsWith("Test Pileup,")) << history[1].toStdString();
    // The last field is 12, the same value SmallPileup passes to --intro.
    EXPECT_TRUE(history[1].endsWith(",YES,YES,12")) << history[1].toStdString();
    EXPECT_TRUE(r.out.contains("Score history: " + history[1])) << r.out.toStdString();
    // The command is given a data folder but must not create it.
    EXPECT_FALSE(tree.exists("data")); // the data folder is left alone
}

TEST(CliMakePileup, AnExistingPileupWantsReplace)
{
    TempTree tree;
    ASSERT_EQ(runCliIn(tree, QStringList{"make-pileup", "Twice"} + SmallPileup).code, 0);
    // The second name differs only in case and is still refused with exit code 1, and the message
    // points at --replace.
    const CliResult refused = runCliIn(tree, QStringList{"make-pileup", "twice"} + SmallPileup);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains("--replace")) << refused.err.toStdString();
    // The replacing run gives only a new seed and none of the SmallPileup options.
    const CliResult replaced = runCliIn(tree, QStringList{"make-pileup", "Twice", "--replace", "--seed", "4"});
    EXPECT_EQ(replaced.code, 0) << replaced.err.toStdString();
    // Replacing a pileup leaves a single score-history row for it rather than adding a second.
    EXPECT_EQ(tree.readLines("program/ScoreHistory.csv").size(), 1);
}

// Every file and folder under `folder` by its path inside it; a folder's
// path ends with "/".
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    // Hidden entries are included and the walk goes into every subfolder, so a stray dot file or
    // temporary folder shows up in the map.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            // Folders map to empty bytes, so an empty folder still appears and can make two maps
            // differ.
            contents.insert(relative + u'/', {});
        } else {
            QFile file(path);
            // A file that cannot be opened still gets an entry, holding placeholder bytes instead
            // of its contents.
            contents.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        }
    }
    return contents;
}

// The new pileup is first built in a scratch tree to learn exactly what a complete replacement
// contains. The old pileup is then built in a second tree, the path of the new one's last log is
// blocked so the replacement cannot finish, and the result must equal either the whole old tree or
// the whole new one.
TEST(CliMakePileup, AReplacedPileupIsTheWholeOldOneOrTheWholeNewOne)
{
    const QStringList newPileup = {"make-pileup", "Alpha", "--replace", "--seed", "4", "--length", "45", "--players", "7"};
    TempTree scratch;
    ASSERT_EQ(runCliIn(scratch, newPileup).code, 0);
    const QMap<QString, QByteArray> whole = contentsOf(scratch.path("program/Alpha"));

    TempTree tree;
    ASSERT_EQ(runCliIn(tree, QStringList{"make-pileup", "Alpha"} + SmallPileup).code, 0);
    // A folder where the new pileup's last log goes: writing into the old
    // pileup's folders meets it only after the old files are gone.
    QString lastLog;
    // QMap keys come out sorted, so this keeps the alphabetically last file under "Logs/",
    // skipping folder entries that end with "/".
    for (const QString &path : whole.keys()) {
        if (path.startsWith("Logs/") && !path.endsWith(u'/'))
            lastLog = path;
    }
    ASSERT_FALSE(lastLog.isEmpty());
    // A folder at the file's path makes writing that log fail.
    tree.makeFolder("program/Alpha/" + lastLog);
    const QMap<QString, QByteArray> old = contentsOf(tree.path("program/Alpha"));

    // The exit code is not checked, because either outcome is accepted below.
    runCliIn(tree, newPileup);

    const QMap<QString, QByteArray> now = contentsOf(tree.path("program/Alpha"));
    EXPECT_TRUE(now == old || now == whole) << QStringList(now.keys()).join(' ').toStdString();
    // Nothing of the building is left beside the pileups.
    EXPECT_EQ(QDir(tree.path("program")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"Alpha", "ScoreHistory.csv"}));
}

TEST(CliMakePileup, APresetAndTheOptionsOverItMakeThePileup)
{
    TempTree tree;
    const CliResult r = runCliIn(tree, {"make-pileup", "Sprint", "--preset", "Contest", "--seed", "9", "--length", "90",
                                        "--intro", "10", "--players", "7", "--filter", "800", "--nearby", "0"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The preset gives 28-38 WPM, and none of the options given override the speed.
    EXPECT_TRUE(r.out.contains("at 28-38 WPM")) << r.out.toStdString(); // the preset's speeds
    TAnswerKey key;
    QString error;
    // LoadAnswerKey reports failure through its return value and fills error with the reason.
    ASSERT_TRUE(LoadAnswerKey(tree.path("program/Sprint/AnswerKey.csv"), &key, &error)) << error.toStdString();
    // The callers in the answer key must be exactly the valid-calls list.
    EXPECT_EQ(key.callers(), tree.readLines("program/Sprint/WavesAndChecks/Sprint.txt"));
    for (const TAnswerKeyLine &line : key.lines()) {
        EXPECT_GE(line.wpm, 28);
        EXPECT_LE(line.wpm, 38);
    }
    EXPECT_EQ(listFiles(tree.path("program/Sprint/Logs")).size(), 7);
    // The same command gives the same bytes.
    const CliCapture again = captureCli({"--program-folder", tree.path("again"), "--data-folder", tree.path("data"),
                                         "make-pileup", "Sprint", "--preset", "contest", "--seed", "9", "--length", "90",
                                         "--intro", "10", "--players", "7", "--filter", "800", "--nearby", "0"});
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_EQ(tree.readBytes("again/Sprint/WavesAndChecks/Sprint.wav"), tree.readBytes("program/Sprint/WavesAndChecks/Sprint.wav"));
    EXPECT_EQ(tree.readBytes("again/Sprint/AnswerKey.csv"), tree.readBytes("program/Sprint/AnswerKey.csv"));
}

TEST(CliMakePileup, CallsComeFromAClubList)
{
    TempTree tree;
    const QStringList club = {"K1ABC", "DL2XY", "G4ZZZ", "JA1QRP", "OK1RR", "W1AW", "F5AB", "VK2DX", "OH2BH", "N6TR"};
    // writeLines returns the full path of the file it wrote, which is passed to --calls-from.
    const QString list = tree.writeLines("club.txt", club);
    const CliResult r = runCliIn(tree, QStringList{"make-pileup", "Club", "--calls-from", list} + SmallPileup);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList valid = tree.readLines("program/Club/WavesAndChecks/Club.txt");
    EXPECT_FALSE(valid.isEmpty());
    // Every valid call has to be drawn from the club list.
    for (const QString &call : valid)
        EXPECT_TRUE(club.contains(call)) << call.toStdString();

    tree.writeLines("bad.txt", {"K1ABC", "K1,AB"});
    const CliResult bad = runCliIn(tree, {"make-pileup", "Bad", "--calls-from", tree.path("bad.txt")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains("line 2")) << bad.err.toStdString();
    const CliResult missing = runCliIn(tree, {"make-pileup", "Missing", "--calls-from", tree.path("none.txt")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_FALSE(missing.err.isEmpty());
    // Neither a bad list nor a missing one leaves a pileup folder behind.
    EXPECT_FALSE(tree.exists("program/Bad"));
    EXPECT_FALSE(tree.exists("program/Missing"));
}

TEST(CliMakePileup, HelpDocumentsThePresetsAndTheAnswerKey)
{
    const CliCapture help = captureCli({"make-pileup", "--help"});
    EXPECT_EQ(help.code, 0);
    // The help must name each of the four presets and give the answer key's header line word for
    // word.
    for (const char *text : {"--preset", "gentle:", "club-night:", "contest:", "zero-beat:", "--calls-from", "--filter",
                             "--nearby", "AnswerKey.csv", "Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb"})
        EXPECT_TRUE(help.out.contains(QLatin1String(text))) << text;
}

TEST(CliMakePileup, CallsThatDoNotFitFailWithOne)
{
    TempTree tree;
    // 300 calls cannot be placed in 60 seconds, so the command fails with 1 and writes no folder.
    const CliResult r = runCliIn(tree, {"make-pileup", "Crowded", "--calls", "300", "--length", "60"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("do not fit")) << r.err.toStdString();
    EXPECT_FALSE(tree.exists("program/Crowded"));
}

TEST(CliMakePileup, UsageErrorsExitWithTwo)
{
    // Each case is malformed in one way: a missing or second name, a reversed or non-numeric
    // range, an option missing its value, or a value or name outside what the option accepts.
    const QList<QStringList> cases = {
        {"make-pileup"},
        {"make-pileup", "A", "B"},
        {"make-pileup", "A", "--wpm", "30-20"},
        {"make-pileup", "A", "--wpm", "fast"},
        {"make-pileup", "A", "--length"},
        {"make-pileup", "A", "--calls", "many"},
        {"make-pileup", "A", "--seed", "-1"},
        {"make-pileup", "A", "--noise", "12"},
        {"make-pileup", "A", "--speed", "3"},
        {"make-pileup", "A", "--preset", "hard"},
        {"make-pileup", "A", "--preset"},
        {"make-pileup", "A", "--filter", "wide"},
        {"make-pileup", "A", "--filter", "250", "--spread", "200"},
        {"make-pileup", "A", "--fading", "40"},
        {"make-pileup", "A", "--nearby", "11"},
    };
    for (const QStringList &args : cases) {
        // A fresh tree for each case means the "program" check below sees only that case's
        // effects.
        TempTree tree;
        const CliResult r = runCliIn(tree, args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        // A usage error must stop before anything is written, not even the program folder.
        EXPECT_FALSE(tree.exists("program")) << args.join(' ').toStdString();
    }
}

} // namespace
