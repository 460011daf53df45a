/*
 * Tests where the program keeps its per-user files and how it fills them. FindProgramLayout
 * decides between a portable folder beside the executable and an installed layout; there, shipped
 * files come from prefix/share/quorvex and user data goes to a separate folder. FillProgramFolder
 * copies shipped files through a sibling ".incoming" folder and merges ScoreHistory.csv rows
 * without overwriting the user's changes. PrepareProgramFolder ties both to XDG_DATA_HOME. runCli
 * must call its folder finder only for a command that is not given a program folder.
 */
#include "app/cli/cli_command.h"
#include "app/program_folder.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// --- Which folder is the program folder ---------------------------------

struct LayoutCase
{
    const char *name;
    // File name written into prefix/bin with one history row. The letter-case case shows that any
    // spelling of the history file still marks a portable folder.
    const char *historyBesideExecutable; // nullptr: none
    // Path relative to prefix, so "share/quorvex" names prefix/share/quorvex.
    const char *shareBeside; // the shipped files' folder beside bin, nullptr: none
    // Passed straight to FindProgramLayout as its writable flag, so no real permissions are
    // changed.
    bool writable;
    // Expected result. It also decides which programFolder and shippedFolder the test expects.
    bool installed;
};

class ProgramLayout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(ProgramLayout, FollowsTheFilesBesideTheExecutable)
{
    const LayoutCase &c = GetParam();
    TempTree tree;
    tree.makeFolder("prefix/bin");
    if (c.historyBesideExecutable)
        tree.writeLines(QStringLiteral("prefix/bin/") + QLatin1String(c.historyBesideExecutable), {"Alpha,N/A,0,0,0,YES,NO,12"});
    if (c.shareBeside)
        tree.makeFolder(QStringLiteral("prefix/") + QLatin1String(c.shareBeside));
    const QString user = tree.path("home/Quorvex/Program");

    // The user folder is never created. The layout only reports the path, so the test does not
    // need it to exist.
    const TProgramLayout layout = FindProgramLayout(tree.path("prefix/bin"), user, c.writable);

    EXPECT_EQ(layout.installed(), c.installed);
    EXPECT_EQ(layout.programFolder, c.installed ? user : tree.path("prefix/bin"));
    // Installed layouts always report prefix/share/quorvex, even when it is absent, as in "read
    // only without shipped files". Portable layouts report an empty path.
    EXPECT_EQ(layout.shippedFolder, c.installed ? tree.path("prefix/share/quorvex") : QString());
}

// A history file beside the executable wins over everything else. Otherwise an exactly spelt
// share/quorvex or a read-only folder means installed, and a writable folder with neither stays
// portable.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramLayout,
    testing::Values(
        // A build or portable folder keeps its files beside the executable,
        // even where it cannot be written.
        LayoutCase{"portable", "ScoreHistory.csv", nullptr, true, false},
        LayoutCase{"portable read only", "ScoreHistory.csv", nullptr, false, false},
        LayoutCase{"portable beside a share folder", "ScoreHistory.csv", "share/quorvex", true, false},
        LayoutCase{"history in other letter case", "scorehistory.CSV", nullptr, false, false},
        // Installed: by root too, or into a prefix the user owns.
        LayoutCase{"installed", nullptr, "share/quorvex", false, true},
        LayoutCase{"installed in a writable prefix", nullptr, "share/quorvex", true, true},
        // The installation's own folders are spelt exactly.
        LayoutCase{"share folder in other letter case", nullptr, "Share/Quorvex", true, false},
        LayoutCase{"read only without shipped files", nullptr, nullptr, false, true},
        // A lone executable in a folder of the user's own.
        LayoutCase{"lone executable", nullptr, nullptr, true, false}),
    CaseName());

TEST(ProgramLayout, AWritableFolderWithoutFilesStaysTheProgramFolder)
{
    TempTree tree;
    tree.makeFolder("bin");
    // Uses the two-argument form, so writability is not passed in. A fresh temp folder is writable
    // and has no files, and it must stay the program folder.
    EXPECT_EQ(FindProgramLayout(tree.path("bin"), tree.path("user")).programFolder, tree.path("bin"));
}

TEST(ProgramLayout, AFolderThatCannotBeWrittenIsInstalled)
{
    TempTree tree;
    const QString bin = tree.makeFolder("bin");
    // Checks first whether dropping write permission really stops this user from creating a file.
    // Permissions are restored before the skip so the folder can be written again.
    QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(bin + QStringLiteral("/probe"));
    const bool stillWritable = probe.open(QIODevice::WriteOnly);
    probe.remove();
    QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (stillWritable)
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const TProgramLayout layout = FindProgramLayout(bin, tree.path("user"));
    // Restored right after the call, before the expectations, so the folder is never left
    // read-only whatever the outcome.
    QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(layout.installed());
    EXPECT_EQ(layout.programFolder, tree.path("user"));
}

TEST(ProgramLayout, ShippedFilesLieUnderTheSharedPrefixFolder)
{
    EXPECT_EQ(ShippedFilesFolder("/usr/bin"), "/usr/share/quorvex");
    // A trailing slash is ignored: "/opt/q/bin/" loses "bin/" and gains "share/quorvex", giving
    // "/opt/q/share/quorvex".
    EXPECT_EQ(ShippedFilesFolder("/opt/q/bin/"), "/opt/q/share/quorvex");
}

// --- Filling the per-user program folder ----------------------------------

const QDateTime ShippedTime(QDate(2024, 5, 1), QTime(9, 30));

// Ships three plain files, files under two pileup folders ("Demo Gentle", "Demo Contest") and a
// three-row history. "Field Day 2019" has a row but no folder.
class FillProgramFolderTest : public testing::Test
{
protected:
    FillProgramFolderTest()
    {
        ship("PracticeComputerLogInstruct.txt", "type the calls\r\n");
        ship("PracticePaperLogInstruct.txt", "write the calls\r\n");
        ship("PracticeSetUpAndUse.pdf", "%PDF-1.4 notes");
        ship("Demo Gentle/WavesAndChecks/Demo Gentle.wav", "RIFF gentle");
        ship("Demo Gentle/WavesAndChecks/Demo Gentle.txt", "K1ABC\r\n");
        ship("Demo Gentle/Logs/W1AW_2024-05-01-0930.log", "K1ABC\r\n");
        ship("Demo Contest/WavesAndChecks/Demo Contest.wav", "RIFF contest");
        shipHistory({"Demo Contest,W1AW,30,20,10,YES,YES,20", "Demo Gentle,K1ABC,25,18,10,YES,YES,20",
                     "Field Day 2019,N0XYZ,40,31,11,NO,NO,"});
    }

    void ship(const QString &relative, const QByteArray &bytes)
    {
        // Every shipped file gets ShippedTime as its modification time, so tests can check that
        // copies keep it.
        TempTree::setModified(tree.writeBytes("share/quorvex/" + relative, bytes), ShippedTime);
    }
    void shipHistory(const QStringList &rows) { tree.writeLines("share/quorvex/ScoreHistory.csv", rows); }

    bool fill(QString *error = nullptr)
    {
        return FillProgramFolder(tree.path("share/quorvex"), tree.path("user/Program"), error);
    }

    TempTree tree;
};

TEST_F(FillProgramFolderTest, TheFirstStartCopiesEverythingShipped)
{
    ASSERT_TRUE(fill());

    for (const char *file : {"PracticeComputerLogInstruct.txt", "PracticePaperLogInstruct.txt",
                             "PracticeSetUpAndUse.pdf", "Demo Gentle/WavesAndChecks/Demo Gentle.wav",
                             "Demo Gentle/WavesAndChecks/Demo Gentle.txt", "Demo Gentle/Logs/W1AW_2024-05-01-0930.log",
                             "Demo Contest/WavesAndChecks/Demo Contest.wav"}) {
        const QString relative = QLatin1String(file);
        EXPECT_EQ(tree.readBytes("user/Program/" + relative), tree.readBytes("share/quorvex/" + relative)) << file;
        // The store picks audio files by their time, so copies keep it.
        EXPECT_EQ(QFileInfo(tree.path("user/Program/" + relative)).lastModified(), ShippedTime) << file;
    }
    EXPECT_EQ(tree.readBytes("user/Program/ScoreHistory.csv"), tree.readBytes("share/quorvex/ScoreHistory.csv"));
    // The staging folder is gone after a successful fill.
    EXPECT_FALSE(tree.exists("user/Program.incoming"));
}

// The user edits one file, adds a history row and deletes the Demo Contest folder. The package
// then changes that same file, adds Demo Sprint and changes the Demo Contest row.
TEST_F(FillProgramFolderTest, LaterStartsAddWhatIsNewAndKeepTheUsersFiles)
{
    ASSERT_TRUE(fill());
    tree.writeBytes("user/Program/PracticeComputerLogInstruct.txt", "our club's own words\r\n");
    tree.writeLines("user/Program/ScoreHistory.csv", {"Demo Contest,W1AW,30,20,10,YES,YES,20",
                                                      "Demo Gentle,K1ABC,25,18,10,YES,YES,20",
                                                      "Field Day 2019,N0XYZ,40,31,11,NO,NO,",
                                                      "Club Night,N/A,0,0,0,YES,NO,15"});
    QDir(tree.path("user/Program/Demo Contest")).removeRecursively();
    // A newer package: a new pileup, and different rows for old ones.
    ship("Demo Sprint/WavesAndChecks/Demo Sprint.wav", "RIFF sprint");
    ship("PracticeComputerLogInstruct.txt", "newer words\r\n");
    shipHistory({"Demo Contest,W9ZZZ,33,21,10,YES,YES,20", "Demo Gentle,K1ABC,25,18,10,YES,YES,20",
                 "Demo Sprint,K2XX,12,9,10,YES,YES,20", "Field Day 2019,N0XYZ,40,31,11,NO,NO,"});

    ASSERT_TRUE(fill());

    // A file the user already has is never replaced by a newer shipped one.
    EXPECT_EQ(tree.readBytes("user/Program/PracticeComputerLogInstruct.txt"), "our club's own words\r\n");
    EXPECT_EQ(tree.readBytes("user/Program/Demo Sprint/WavesAndChecks/Demo Sprint.wav"), "RIFF sprint");
    // Removed with its row kept: the user's choice stands.
    EXPECT_FALSE(tree.exists("user/Program/Demo Contest"));
    // The user's rows stay in their order, and the changed W9ZZZ row for Demo Contest is not
    // taken. Only Demo Sprint, whose first field is new, is appended at the end.
    EXPECT_EQ(tree.readLines("user/Program/ScoreHistory.csv"),
              QStringList({"Demo Contest,W1AW,30,20,10,YES,YES,20", "Demo Gentle,K1ABC,25,18,10,YES,YES,20",
                           "Field Day 2019,N0XYZ,40,31,11,NO,NO,", "Club Night,N/A,0,0,0,YES,NO,15",
                           "Demo Sprint,K2XX,12,9,10,YES,YES,20"}));
}

TEST_F(FillProgramFolderTest, AUsersFolderOfAShippedNameIsLeftAlone)
{
    // The folder name differs from "Demo Gentle" only in letter case. The fill must treat it as
    // the same pileup, adding neither a second folder nor the Logs subfolder.
    tree.writeBytes("user/Program/demo gentle/WavesAndChecks/mine.wav", "RIFF mine");

    ASSERT_TRUE(fill());

    EXPECT_EQ(tree.readBytes("user/Program/demo gentle/WavesAndChecks/mine.wav"), "RIFF mine");
    EXPECT_FALSE(tree.exists("user/Program/demo gentle/Logs"));
    EXPECT_FALSE(tree.exists("user/Program/Demo Gentle"));
}

// Leaves a half-copied wav in Program.incoming and a Demo Contest folder already in place without
// a history row.
TEST_F(FillProgramFolderTest, AnInterruptedFillIsFinishedAtTheNextStart)
{
    // A copy cut short, and a pileup renamed into place whose row was not
    // written yet.
    tree.writeBytes("user/Program.incoming/Demo Gentle/WavesAndChecks/Demo Gentle.wav", "RIFF ge");
    ASSERT_TRUE(QDir().mkpath(tree.path("user/Program")));
    tree.writeBytes("user/Program/Demo Contest/WavesAndChecks/Demo Contest.wav", "RIFF contest");

    ASSERT_TRUE(fill());

    // The partial staged copy "RIFF ge" is replaced by the full shipped content.
    EXPECT_EQ(tree.readBytes("user/Program/Demo Gentle/WavesAndChecks/Demo Gentle.wav"), "RIFF gentle");
    // Demo Contest gets its row now that its folder exists. With no user rows, the history ends up
    // in shipped order.
    EXPECT_EQ(tree.readLines("user/Program/ScoreHistory.csv"),
              QStringList({"Demo Contest,W1AW,30,20,10,YES,YES,20", "Demo Gentle,K1ABC,25,18,10,YES,YES,20",
                           "Field Day 2019,N0XYZ,40,31,11,NO,NO,"}));
    EXPECT_FALSE(tree.exists("user/Program.incoming"));
}

TEST_F(FillProgramFolderTest, APileupThatCannotBeCopiedGetsNoRowAndIsTriedAgain)
{
    // A plain file at the staging path stops every pileup from being copied.
    tree.writeBytes("user/Program.incoming", "a file where the copies should go");

    QString error;
    EXPECT_FALSE(fill(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(tree.exists("user/Program/Demo Gentle"));
    // Plain top-level files are still copied when staging fails.
    EXPECT_EQ(tree.readBytes("user/Program/PracticePaperLogInstruct.txt"), "write the calls\r\n");
    // Only the row without a pileup folder is written. Rows for pileups that failed to copy wait,
    // so they can be retried.
    EXPECT_EQ(tree.readLines("user/Program/ScoreHistory.csv"), QStringList({"Field Day 2019,N0XYZ,40,31,11,NO,NO,"}));

    QFile::remove(tree.path("user/Program.incoming"));
    ASSERT_TRUE(fill());
    EXPECT_EQ(tree.readBytes("user/Program/Demo Gentle/WavesAndChecks/Demo Gentle.wav"), "RIFF gentle");
    // The retry appends the two pileup rows after the row already present, in shipped order.
    EXPECT_EQ(tree.readLines("user/Program/ScoreHistory.csv"),
              QStringList({"Field Day 2019,N0XYZ,40,31,11,NO,NO,", "Demo Contest,W1AW,30,20,10,YES,YES,20",
                           "Demo Gentle,K1ABC,25,18,10,YES,YES,20"}));
}

TEST(FillProgramFolder, WithoutShippedFilesTheFolderIsMadeEmpty)
{
    TempTree tree;
    // A missing shipped folder is not an error: the program folder is still created, and no
    // history is written.
    ASSERT_TRUE(FillProgramFolder(tree.path("share/quorvex"), tree.path("user/Program")));
    EXPECT_TRUE(QFileInfo(tree.path("user/Program")).isDir());
    EXPECT_FALSE(tree.exists("user/Program/ScoreHistory.csv"));
}

TEST(PrepareProgramFolder, AnInstalledProgramFillsTheUsersDataFolder)
{
    TempTree tree;
    tree.makeFolder("usr/bin");
    tree.writeLines("usr/share/quorvex/ScoreHistory.csv", {"Demo Gentle,K1ABC,25,18,10,YES,YES,20"});
    tree.writeBytes("usr/share/quorvex/Demo Gentle/WavesAndChecks/Demo Gentle.wav", "RIFF gentle");
    // qgetenv returns a null array when the variable is unset. That lets the restore below tell
    // "unset" apart from "set to empty".
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", tree.path("home/.local/share").toUtf8());

    QString error;
    // usr/bin has no history file beside it but usr/share/quorvex exists, so this counts as
    // installed. The folder becomes XDG_DATA_HOME/Quorvex/Program and is filled from the share
    // folder.
    const QString folder = PrepareProgramFolder(tree.path("usr/bin"), &error);

    // The environment is restored before any expectation runs, so later tests see the original
    // XDG_DATA_HOME.
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(folder, tree.path("home/.local/share/Quorvex/Program"));
    EXPECT_EQ(tree.readBytes("home/.local/share/Quorvex/Program/Demo Gentle/WavesAndChecks/Demo Gentle.wav"),
              "RIFF gentle");
}

// --- When quorvex-cli looks for its program folder ---------------------------

struct FinderCase
{
    const char *name;
    // May contain the placeholder "GIVEN", which the test swaps for the real given folder path.
    QStringList arguments;
    // Whether the finder lambda is expected to be called exactly once.
    bool asks;
    // The finder's folder and the given folder each hold one row, "Found" or "Given". Sync's
    // output therefore shows which folder was used.
    const char *listed; // what sync lists; nullptr: no sync
};

class CliProgramFolder : public testing::TestWithParam<FinderCase>
{
};

TEST_P(CliProgramFolder, IsFoundOnlyForACommandWithoutAFolderOfItsOwn)
{
    const FinderCase &c = GetParam();
    TempTree tree;
    tree.writeLines("found/ScoreHistory.csv", {"Found,N/A,0,0,0,YES,NO,12"});
    tree.writeLines("given/ScoreHistory.csv", {"Given,N/A,0,0,0,YES,NO,12"});
    QStringList arguments = c.arguments;
    arguments.replaceInStrings("GIVEN", tree.path("given"));
    // Prepended in reverse, so the arguments start with "--data-folder" followed by its path.
    arguments.prepend(tree.path("data"));
    arguments.prepend("--data-folder");
    int asked = 0;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);

    // The finder counts its calls and returns the "found" folder. Every case must exit with code
    // 0.
    const int code = runCli(arguments, [&] { ++asked; return tree.path("found"); }, outStream, errStream);
    // Flushes so the text written through the stream reaches the string before it is compared.
    outStream.flush();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(asked, c.asks ? 1 : 0);
    if (c.listed) {
        EXPECT_EQ(out, QLatin1String(c.listed));
    }
}

// Only a plain sync asks the finder. An explicit --program-folder, --version, --help and "help
// sync" never do.
INSTANTIATE_TEST_SUITE_P(Cases, CliProgramFolder,
                         testing::Values(FinderCase{"a command", {"sync"}, true, "Found\n"},
                                         FinderCase{"a folder given", {"--program-folder", "GIVEN", "sync"}, false,
                                                    "Given\n"},
                                         FinderCase{"version", {"--version"}, false, nullptr},
                                         FinderCase{"help", {"--help"}, false, nullptr},
                                         FinderCase{"help on a command", {"help", "sync"}, false, nullptr}),
                         CaseName());

} // namespace
