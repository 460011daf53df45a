/*
 * Checks the case-blind path helpers: finding and resolving names in any letter case, the order of
 * listings, TFolderEntries agreeing with childPath, pathHasMark, and anyFile agreeing with
 * listFiles. It also covers the rules for portable and own temporary file names, and copies of
 * whole folder trees. Each test works in a fresh TempTree and builds paths with tree.path, so the
 * tests share no files.
 */
#include "common/file_copy.h"
#include "common/file_names.h"
#include "common/file_system.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(FileSystem, LookupsIgnoreLetterCase)
{
    TempTree tree;
    tree.writeBytes("Pileup1/logs/K1ABC_2019-03-05-1407.log", "");
    // On disk the folders are Pileup1/logs, so these lookups ask in other letter cases.
    EXPECT_TRUE(folderExists(tree.path("pileup1/Logs")));
    EXPECT_TRUE(fileExists(tree.path("PILEUP1/LOGS/k1abc_2019-03-05-1407.LOG")));
    // childPath gives the spelling found on disk, not the spelling asked for.
    EXPECT_EQ(childPath(tree.path("pileup1"), "Logs"), tree.path("Pileup1/logs"));
    // A missing last part keeps the real spelling of the part that exists.
    EXPECT_EQ(resolvePath(tree.path("PILEUP1/Reports")), tree.path("Pileup1/Reports"));
}

TEST(FileSystem, ListingIsInCaseInsensitiveNameOrderWithFilesOnly)
{
    TempTree tree;
    tree.writeBytes("f/b.txt", "");
    tree.writeBytes("f/A.txt", "");
    tree.writeBytes("f/c.txt", "");
    // A folder named like a file is left out of listFiles but is shown by listSubfolders.
    tree.makeFolder("f/sub.txt");
    const QStringList files = listFiles(tree.path("f"));
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(fileNameOf(files.at(0)), "A.txt");
    EXPECT_EQ(fileNameOf(files.at(1)), "b.txt");
    EXPECT_EQ(fileNameOf(files.at(2)), "c.txt");
    EXPECT_EQ(listSubfolders(tree.path("f")), QStringList({tree.path("f/sub.txt")}));
}

TEST(FileSystem, NamesEqualButForCaseAreListedInCaseSensitiveOrder)
{
    TempTree tree;
    for (const QString &name : {QString("b.TXT"), QString("a.txt"), QString("B.txt"), QString("A.txt"),
                                QString("\u00e9.txt"), QString("\u00c9.txt"), QString("z.txt")})
        tree.writeBytes("f/" + name, "");
    QStringList names;
    for (const QString &path : listFiles(tree.path("f")))
        names.append(fileNameOf(path));
    // Names are first ordered without regard to case, so z comes before É and é, which lie above
    // the ASCII letters. Names equal but for case then put upper before lower: A before a, B.txt
    // before b.TXT, É before é.
    EXPECT_EQ(names, QStringList({"A.txt", "a.txt", "B.txt", "b.TXT", "z.txt", "\u00c9.txt", "\u00e9.txt"}));
}

// Resolving many names in one folder gives the very paths childPath gives.
TEST(FileSystem, FolderEntriesResolveAsChildPathDoes)
{
    TempTree tree;
    tree.writeBytes("Pileup/Reports/RP_K1ABC.csv", "");
    tree.writeBytes("Pileup/Reports/rp_w9xyz.csv", "");
    tree.writeBytes("Pileup/Reports/rp_q1abc.CSV", "");
    tree.writeBytes("Pileup/Reports/RP_Q1ABC.csv", "");
    tree.makeFolder("Pileup/Reports/Sub");
    // The names cover an exact match, other case, two files that differ only by case, a name not
    // present, a subfolder, dot entries, a name with a slash, and the empty name.
    const QStringList names = {"RP_K1ABC.csv", "RP_W9XYZ.csv", "RP_Q1ABC.CSV", "rp_q1abc.csv", "RP_NEW.csv",
                               "sub", ".", "..", "a/b.csv", ""};
    // The folder itself is also given in other case, with a trailing slash, with a dot part, and
    // as a folder that is missing.
    for (const QString &folder : {tree.path("Pileup/Reports"), tree.path("PILEUP/reports"), tree.path("Pileup/Reports/"),
                                  tree.path("Pileup/./Reports"), tree.path("Pileup/Missing")}) {
        const TFolderEntries entries(folder);
        for (const QString &name : names)
            EXPECT_EQ(entries.childPath(name), childPath(folder, name)) << folder.toStdString() << " " << name.toStdString();
    }
}

TEST(FileSystem, FolderEntriesKnowTheFilesAddedSince)
{
    TempTree tree;
    tree.writeBytes("Reports/RP_A.csv", "");
    TFolderEntries entries(tree.path("Reports"));
    EXPECT_EQ(entries.childPath("rp_a.csv"), tree.path("Reports/RP_A.csv"));
    tree.writeBytes("Reports/RP_B.csv", "");
    // The file written after the entries were taken is made known through added before it is
    // looked up.
    entries.added("RP_B.csv");
    EXPECT_EQ(entries.childPath("rp_b.csv"), tree.path("Reports/RP_B.csv"));
    EXPECT_EQ(entries.childPath("rp_b.csv"), childPath(tree.path("Reports"), "rp_b.csv"));
}

struct MarkCase
{
    const char *name;
    QString path;
    const char *mark;
};

class PathMarks : public ::testing::TestWithParam<MarkCase>
{
};

// The test is the upper-cased path containing the mark, whatever the path holds.
TEST_P(PathMarks, AreFoundInTheUpperCasedPath)
{
    const MarkCase &c = GetParam();
    // The expected result comes from QString::toUpper, so pathHasMark must upper-case as Qt does,
    // ß to SS included.
    EXPECT_EQ(pathHasMark(c.path, QLatin1String(c.mark)), c.path.toUpper().contains(QLatin1String(c.mark)));
}

// Some cases change length or letters when upper-cased (ſ to S, ß to SS), so the mark must be
// sought in the upper-cased text.
INSTANTIATE_TEST_SUITE_P(
    FileSystem, PathMarks,
    ::testing::Values(MarkCase{"log", "data/Alpha/Logs/K1ABC_2019.log", ".LOG"},
                      MarkCase{"log with a further extension", "data/Logs/K1ABC.Log.bak", ".LOG"},
                      MarkCase{"mark in the folder", "data/x.log/notes.md", ".LOG"},
                      MarkCase{"no mark", "data/Logs/K1ABC.lo", ".LOG"},
                      MarkCase{"mark at the end", "a/ts_", "TS_"},
                      MarkCase{"mark longer than the path", "a", ".TXT"},
                      MarkCase{"long s upper-cases to S", "a/t\u017f_x.txt", "TS_"},
                      MarkCase{"sharp s upper-cases to SS", "a/k\u00df.txt", "SS."},
                      MarkCase{"accented", "\u00e9/TS_K1.TXT", "TS_"},
                      MarkCase{"accented without mark", "\u00e9/K1.md", ".TXT"}),
    CaseName());

TEST(FileSystem, MissingFolderListsNothing)
{
    TempTree tree;
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(listFiles(tree.path("nope")).isEmpty());
    EXPECT_FALSE(folderExists(tree.path("nope")));
}

// anyFile answers what a listing would, without the listing.
TEST(FileSystem, AnyFileAnswersAsTheListingDoes)
{
    TempTree tree;
    tree.makeFolder("folders only/sub.log");
    // Each of these two folders holds only what listFiles skips, either a subfolder or an own
    // temporary name, so anyFile must skip them too.
    tree.writeBytes("temporary only/K1ABC_2019-03-05-1407.log.AbCdEf", "");
    tree.writeBytes("Other Case/b.txt", "");
    tree.writeBytes("reports/K1ABC.txt", "");
    tree.writeBytes("reports/RP_K1ABC_2019-03-05-1407.csv", "");
    for (const char *folder : {"missing", "folders only", "temporary only", "other case", "reports"})
        EXPECT_EQ(anyFile(tree.path(folder)), !listFiles(tree.path(folder)).isEmpty()) << folder;
    EXPECT_FALSE(anyFile(tree.path("folders only")));
    EXPECT_FALSE(anyFile(tree.path("temporary only")));
    EXPECT_TRUE(anyFile(tree.path("OTHER CASE")));
    // With a name test, only files it accepts count: reports holds a report name, while Other Case
    // holds only b.txt.
    EXPECT_TRUE(anyFile(tree.path("reports"), IsReportFileName));
    EXPECT_FALSE(anyFile(tree.path("Other Case"), IsReportFileName));
}

TEST(FileSystem, CreateEmptyFileRefusesAnExistingFile)
{
    TempTree tree;
    ASSERT_TRUE(createEmptyFile(tree.path("a.log")));
    // The name differs from a.log only in case, so it is taken as the existing file and refused.
    EXPECT_FALSE(createEmptyFile(tree.path("A.LOG")));
}

TEST(FileSystem, NamePieces)
{
    EXPECT_EQ(fileNameOf("a/b/calls.txt.bak"), "calls.txt.bak");
    // Only the last extension is removed.
    EXPECT_EQ(withoutExtension("calls.txt.bak"), "calls.txt");
    EXPECT_EQ(withoutExtension("noext"), "noext");
    EXPECT_EQ(folderOf("a/b/c.log"), "a/b");
}

TEST(FileNames, PortableNames)
{
    for (const char *good : {"K1ABC", "K1ABC-2", "W1 AW", "JA1.ABC"})
        EXPECT_TRUE(isPortableFileName(good)) << good;
    // Refused: empty and dot names, path separators, characters Windows forbids, a trailing dot or
    // blank, device names in any case and with an extension, and control characters.
    for (const char *bad : {"", ".", "..", "K1/ABC", "K1\\A", "A:B", "A*", "A?", "A\"", "A<", "A>", "A|", "K1ABC.",
                            "K1ABC ", "CON", "con", "Lpt1", "NUL.txt", "COM9", "a\tb"})
        EXPECT_FALSE(isPortableFileName(bad)) << bad;
}

// A killed save leaves the file's name with six letters after it
// ("calls.txt.AbCdEf"); nothing else may pass for one, or tidying removes it.
TEST(FileNames, OwnTemporaryNames)
{
    // The six letters may be in any case. These pass with log, txt, csv, rst, wav and mp3 before
    // the letters, and even a lone dot before the extension counts as a name.
    for (const char *temporary : {"K1ABC_2019-03-05-1407.log.AbCdEf", "data/Logs/x.LOG.abcdef", "ScoreHistory.csv.QWERTY",
                                  "a.Txt.zzzzzz", "n.rst.abcdef", "s.wav.ABCDEF", "s.mp3.aBcDeF", "..log.abcdef",
                                  "d.x/\u00e9.log.abcdef"})
        EXPECT_TRUE(IsOwnTemporaryFileName(QString::fromUtf8(temporary))) << temporary;
    // Refused: no name before the extension, five or seven letters, a digit, an underscore or an
    // accented letter among the six, doc or logs as the extension, a separator other than a dot,
    // and anything after the six letters.
    for (const char *other : {"", "x.log", ".log.abcdef", "dir/.log.abcdef", "x.log.abcde", "x.log.abcdefg",
                              "x.log.abc1ef", "x.log.abc_ef", "x.doc.abcdef", "x.logs.abcdef", "x.log-abcdef",
                              "xlog.abcdef", "x.log.abcd\u00e9f", "x.log.abcdef/", "x.log.abcdef/y.txt"})
        EXPECT_FALSE(IsOwnTemporaryFileName(QString::fromUtf8(other))) << other;
}

TEST(FileSystem, AFolderTreeIsCopiedAtEveryDepth)
{
    TempTree tree;
    tree.writeBytes("from/top.txt", "top");
    tree.writeBytes("from/Logs/K1ABC.log", "K1ABC\r\n");
    // A NUL byte among the data checks that the copy is byte for byte, not a copy of text.
    tree.writeBytes("from/Deeper/Still/data.bin", QByteArray("\0\1\2", 3));
    // An empty subfolder must be recreated as well.
    tree.makeFolder("from/Empty");

    // The parent folder "to" does not exist yet, so the copy must create the whole destination
    // path.
    ASSERT_TRUE(CopyFolderTree(tree.path("from"), tree.path("to/copy")));

    EXPECT_EQ(tree.readBytes("to/copy/top.txt"), "top");
    EXPECT_EQ(tree.readBytes("to/copy/Logs/K1ABC.log"), "K1ABC\r\n");
    EXPECT_EQ(tree.readBytes("to/copy/Deeper/Still/data.bin"), QByteArray("\0\1\2", 3));
    EXPECT_TRUE(folderExists(tree.path("to/copy/Empty")));
}

TEST(FileSystem, CopyingAMissingFolderTreeSaysSo)
{
    TempTree tree;
    QString error;
    EXPECT_FALSE(CopyFolderTree(tree.path("missing"), tree.path("to"), &error));
    EXPECT_TRUE(error.contains("does not exist"));
    // A failed copy leaves no destination behind.
    EXPECT_FALSE(tree.exists("to"));
}

} // namespace
