/*
 * Tests TReportSaveFolder, which picks the folder a save dialog opens in and remembers where the
 * last copy went. startFolder falls back from the last save's folder to the folder given at
 * construction, then to the default folder, using each only while it exists. saveFolder returns
 * the value to keep, which is the one given until SaveCopy records the target's folder. Problems
 * from SaveCopy come back through ShowIfProblem.
 */
#include "reports/report_save_folder.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class ReportSaveFolderTest : public ::testing::Test
{
protected:
    ReportSaveFolderTest()
    {
        // The report uses LF and has no final line end, so the copy's CRLF form can be checked.
        report = tree.writeBytes("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv", "Details\nK1ABC,YES");
        defaultFolder = tree.makeFolder("data/QuorvexSavedReports");
    }

    TempTree tree;
    FakeMessageBoxes messages;
    QString report;
    QString defaultFolder;
};

TEST_F(ReportSaveFolderTest, StartsInTheSavedFolderWhileItExists)
{
    const QString saved = tree.makeFolder("mine");
    const QString gone = tree.path("gone");
    const struct
    {
        QString savedReportsFolder;
        QString start;
    } cases[] = {
        {saved, saved},
        {gone, defaultFolder},
        {QString(), defaultFolder},
    };
    for (const auto &c : cases) {
        const TReportSaveFolder folder(c.savedReportsFolder, defaultFolder);
        EXPECT_EQ(folder.startFolder(), c.start) << c.savedReportsFolder.toStdString();
        // Nothing saved: the folder given goes back as it came, even when it is gone.
        EXPECT_EQ(folder.saveFolder(), c.savedReportsFolder);
    }
}

TEST_F(ReportSaveFolderTest, FollowsTheFolderOfTheCopySaved)
{
    const QString saved = tree.makeFolder("mine");
    TReportSaveFolder folder(saved, defaultFolder);
    const QString other = tree.makeFolder("other");
    ASSERT_TRUE(ShowIfProblem(messages, folder.SaveCopy(report, other + "/Alpha-RP_K1ABC_2019-03-05-1407.csv")));
    EXPECT_EQ(tree.readBytes("other/Alpha-RP_K1ABC_2019-03-05-1407.csv"), "Details\r\nK1ABC,YES\r\n");
    EXPECT_EQ(folder.saveFolder(), other);
    EXPECT_EQ(folder.startFolder(), other);

    // When that folder goes, the dialog opens where the viewer started.
    ASSERT_TRUE(QDir(other).removeRecursively());
    EXPECT_EQ(folder.startFolder(), saved);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportSaveFolderTest, ACopyThatCannotBeWrittenShowsWhyAndKeepsTheFolder)
{
    TReportSaveFolder folder(defaultFolder, defaultFolder);
    const QString blocked = tree.writeBytes("blocked", "a file, not a folder");
    EXPECT_FALSE(ShowIfProblem(messages, folder.SaveCopy(report, blocked + "/copy.csv")));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 1);
    // A failed save still records the folder tried. startFolder skips it because it is a file, not
    // a folder.
    EXPECT_EQ(folder.saveFolder(), blocked);
    EXPECT_EQ(folder.startFolder(), defaultFolder);
}

} // namespace
