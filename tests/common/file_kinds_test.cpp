/*
 * Checks that readTextFile and CopyFileBytes refuse entries that are not regular files and name
 * the entry in the error. It also checks that a link to a real file is read through, that a text
 * read refuses anything over MaxTextFileBytes, and that a copy does not. The parameterised fixture
 * builds one odd entry per case, and both of its tests run against that entry.
 */
#include "common/file_copy.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Entries in a pileup folder that are not files to read: each would hang a
// reader or feed it without end.
struct EntryCase
{
    const char *name;
    // Builds the entry in the tree at the given relative path and returns the path it made.
    std::function<QString(TempTree &, const QString &)> make;
};

class NotARegularFile : public ::testing::TestWithParam<EntryCase>
{
protected:
    TempTree tree;
    // Each entry is made under a log-like name in Logs, so both tests can look for that name in
    // the error text.
    QString entry = GetParam().make(tree, "Logs/K1ABC_2019-03-05-1407.log");
};

TEST_P(NotARegularFile, IsRefusedByTheReaderWithItsName)
{
    TTextFile file;
    QString error;
    EXPECT_FALSE(readTextFile(entry, &file, &error));
    EXPECT_TRUE(error.contains("K1ABC_2019-03-05-1407.log")) << qPrintable(error);
}

TEST_P(NotARegularFile, IsNotCopied)
{
    QString error;
    // The destination must not be left behind, as well as the result being Failed.
    EXPECT_EQ(CopyFileBytes(entry, tree.path("copy.log"), TCopyMode::Replace, &error), TCopyResult::Failed);
    EXPECT_TRUE(error.contains("K1ABC_2019-03-05-1407.log")) << qPrintable(error);
    EXPECT_FALSE(tree.exists("copy.log"));
}

INSTANTIATE_TEST_SUITE_P(
    FileKinds, NotARegularFile,
    ::testing::Values(
        EntryCase{"fifo", [](TempTree &t, const QString &at) { return t.makeFifo(at); }},
        EntryCase{"socket", [](TempTree &t, const QString &at) { return t.makeSocket(at); }},
        EntryCase{"link to dev zero", [](TempTree &t, const QString &at) { return t.makeLink(at, "/dev/zero"); }},
        EntryCase{"link to a fifo", [](TempTree &t, const QString &at) {
                      // The fifo sits outside Logs, so only the link stands at the tested name.
                      t.makeFifo("elsewhere/pipe");
                      return t.makeLink(at, t.path("elsewhere/pipe"));
                  }}),
    CaseName());

TEST(FileKinds, ALinkToAFileIsReadAsTheFile)
{
    TempTree tree;
    // The CRLF ending is dropped, so the single line read is just the call.
    tree.writeBytes("real.log", "K1ABC\r\n");
    const QString link = tree.makeLink("Logs/link.log", tree.path("real.log"));
    TTextFile file;
    ASSERT_TRUE(readTextFile(link, &file));
    EXPECT_EQ(file.lines, QStringList({"K1ABC"}));
}

TEST(FileKinds, ATextFileBeyondTheLimitIsRefusedWithItsName)
{
    TempTree tree;
    // One byte over the limit is the smallest size the reader must refuse.
    const QString big = tree.makeSparse("Logs/huge.log", MaxTextFileBytes + 1);
    TTextFile file;
    QString error;
    EXPECT_FALSE(readTextFile(big, &file, &error));
    EXPECT_TRUE(error.contains("huge.log")) << qPrintable(error);
    // On refusal nothing is put into the lines.
    EXPECT_TRUE(file.lines.isEmpty());
}

TEST(FileKinds, ALargeFileIsStillCopied)
{
    // Copies stream, so a file beyond the text limit (an audio recording)
    // is no danger to them.
    TempTree tree;
    const QString big = tree.makeSparse("long.wav", MaxTextFileBytes + 1);
    ASSERT_EQ(CopyFileBytes(big, tree.path("copy.wav"), TCopyMode::Replace), TCopyResult::Copied);
    // The copy keeps the full size, one byte over the text limit.
    EXPECT_EQ(QFileInfo(tree.path("copy.wav")).size(), MaxTextFileBytes + 1);
}

} // namespace
