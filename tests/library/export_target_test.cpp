/*
 * Tests two export helpers on a temporary folder tree. ExportStartFolder picks the folder an
 * export opens in: the remembered folder, its nearest existing ancestor, or the given default when
 * nothing is remembered. CreateExportSubfolder makes one named folder under a base and reports why
 * it could not.
 */
#include "common/file_system.h"
#include "library/export_target.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportStartFolder, LastFolderOrWhatIsLeftOfIt)
{
    TempTree tree;
    tree.makeFolder("usb/exports");
    const QString documents = tree.makeFolder("Documents");
    EXPECT_EQ(ExportStartFolder(QString(), documents), documents);
    EXPECT_EQ(ExportStartFolder(tree.path("usb/exports"), documents), tree.path("usb/exports"));
    // The stick was cleared since: open on what is left.
    EXPECT_EQ(ExportStartFolder(tree.path("usb/exports/2019/March"), documents), tree.path("usb/exports"));
    // The test expects a path differing only in letter case to resolve to the existing folder in
    // its own spelling.
    EXPECT_EQ(ExportStartFolder(tree.path("USB/Exports"), documents), tree.path("usb/exports"));
}

TEST(CreateExportSubfolder, CreatesOneLevelOrSaysWhyNot)
{
    TempTree tree;
    const QString base = tree.makeFolder("usb");
    tree.makeFolder("usb/Club");
    tree.writeBytes("usb/notes.txt", "x");
    const struct
    {
        QString name;
        TSubfolderResult result;
        QString created; // relative to the tree; empty for none
        QString error;
    } cases[] = {
        {"", TSubfolderResult::NoName, "", ""},
        {"   ", TSubfolderResult::NoName, "", ""},
        {" Exports ", TSubfolderResult::Created, "usb/Exports", ""},
        {"club", TSubfolderResult::Created, "usb/Club", ""},
        {"a/b", TSubfolderResult::Failed, "", "\"a/b\" is not the name of a sub-directory"},
        {"a\\b", TSubfolderResult::Failed, "", "\"a\\b\" is not the name of a sub-directory"},
        {"..", TSubfolderResult::Failed, "", "\"..\" is not the name of a sub-directory"},
        {"notes.txt", TSubfolderResult::Failed, "",
         "Unable to create directory \"" + QDir::toNativeSeparators(tree.path("usb/notes.txt")) + "\""},
    };
    for (const auto &c : cases) {
        QString created;
        QString error;
        // Each case starts from empty out-parameters, so `created` and `error` must stay empty
        // when the call does not set them.
        EXPECT_EQ(CreateExportSubfolder(base, c.name, &created, &error), c.result) << c.name.toStdString();
        EXPECT_EQ(created, c.created.isEmpty() ? QString() : tree.path(c.created)) << c.name.toStdString();
        EXPECT_EQ(error, c.error) << c.name.toStdString();
    }
    EXPECT_TRUE(folderExists(tree.path("usb/Exports")));
    EXPECT_FALSE(tree.exists("usb/a"));
    // Only Club and Exports exist after every case: "club" matched the existing Club rather than
    // adding a folder, and notes.txt is a file.
    EXPECT_EQ(listSubfolders(base).size(), 2);
}

} // namespace
