#include "common/file_copy.h"
#include "common/file_names.h"
#include "common/file_system.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(FileSystem, LookupsIgnoreLetterCase)
{
    TempTree tree;
    tree.writeBytes("Pileup1/logs/K1ABC_2019-03-05-1407.log", "");
    EXPECT_TRUE(folderExists(tree.path("pileup1/Logs")));
    EXPECT_TRUE(fileExists(tree.path("PILEUP1/LOGS/k1abc_2019-03-05-1407.LOG")));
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
    tree.makeFolder("f/sub.txt");
    const QStringList files = listFiles(tree.path("f"));
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(fileNameOf(files.at(0)), "A.txt");
    EXPECT_EQ(fileNameOf(files.at(1)), "b.txt");
    EXPECT_EQ(fileNameOf(files.at(2)), "c.txt");
    EXPECT_EQ(listSubfolders(tree.path("f")), QStringList({tree.path("f/sub.txt")}));
}

TEST(FileSystem, MissingFolderListsNothing)
{
    TempTree tree;
    EXPECT_TRUE(listFiles(tree.path("nope")).isEmpty());
    EXPECT_FALSE(folderExists(tree.path("nope")));
}

TEST(FileSystem, CreateEmptyFileRefusesAnExistingFile)
{
    TempTree tree;
    ASSERT_TRUE(createEmptyFile(tree.path("a.log")));
    EXPECT_FALSE(createEmptyFile(tree.path("A.LOG")));
}

TEST(FileSystem, NamePieces)
{
    EXPECT_EQ(fileNameOf("a/b/calls.txt.bak"), "calls.txt.bak");
    EXPECT_EQ(withoutExtension("calls.txt.bak"), "calls.txt");
    EXPECT_EQ(withoutExtension("noext"), "noext");
    EXPECT_EQ(folderOf("a/b/c.log"), "a/b");
}

TEST(FileNames, PortableNames)
{
    for (const char *good : {"K1ABC", "K1ABC-2", "W1 AW", "JA1.ABC"})
        EXPECT_TRUE(isPortableFileName(good)) << good;
    for (const char *bad : {"", ".", "..", "K1/ABC", "K1\\A", "A:B", "A*", "A?", "A\"", "A<", "A>", "A|", "K1ABC.",
                            "K1ABC ", "CON", "con", "Lpt1", "NUL.txt", "COM9", "a\tb"})
        EXPECT_FALSE(isPortableFileName(bad)) << bad;
}

TEST(FileSystem, AFolderTreeIsCopiedAtEveryDepth)
{
    TempTree tree;
    tree.writeBytes("from/top.txt", "top");
    tree.writeBytes("from/Logs/K1ABC.log", "K1ABC\r\n");
    tree.writeBytes("from/Deeper/Still/data.bin", QByteArray("\0\1\2", 3));
    tree.makeFolder("from/Empty");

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
    EXPECT_FALSE(tree.exists("to"));
}

} // namespace
