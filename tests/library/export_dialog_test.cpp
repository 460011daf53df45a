/*
 * Tests the export folder dialog and the ExportCurrentPileup command built on it. The fixture
 * makes a usb folder holding one file and a sub-folder with another, and sets it as the starting
 * folder. runWith schedules the steps for when the modal dialog shows, and returns the chosen
 * folder, or nothing if the dialog is cancelled. QFileSystemModel loads folders in the background,
 * so the helpers keep the event loop running until the rows appear, for up to ten seconds. The
 * command tests answer the confirmation with Yes in advance and check the folders the export
 * writes.
 */
#include "common/name_list.h"
#include "library/pileup_export.h"
#include "library/ui/export_dialog.h"
#include "support/controls.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"
#include "support/pileup_tree.h"

#include <QDeadlineTimer>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// The names the file list shows, once the file system model has read them
// (it reads in the background).
QStringList shownFiles(const QListView *list, int expected)
{
    QStringList names;
    // Ten seconds at most; do-while reads the list at least once, even when expected is 0.
    QDeadlineTimer deadline(10000);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        names.clear();
        const QModelIndex root = list->rootIndex();
        // Rows under the list's root index are the entries of the folder it shows.
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names.append(list->model()->index(row, 0, root).data().toString());
    } while (names.size() < expected && !deadline.hasExpired());
    // Sorted, so the result does not depend on the order in which the model loads entries.
    names.sort();
    return names;
}

// True once the tree has read the folders above the chosen one and shows its row.
bool chosenFolderInView(const QTreeView *tree)
{
    QDeadlineTimer deadline(10000);
    auto inView = [tree] {
        // The current row counts as in view only if it lies wholly inside the viewport.
        const QRect row = tree->visualRect(tree->currentIndex());
        return row.top() >= 0 && row.bottom() < tree->viewport()->height();
    };
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const auto *model = static_cast<const QFileSystemModel *>(tree->model());
        // More than one row under the root path means the model has read the root; the loop then
        // waits until the chosen row is scrolled into view.
        if (model->rowCount(model->index(QDir::rootPath())) > 1 && inView())
            break;
    }
    // Checked again after the loop, so an expired deadline reports the actual state.
    return inView();
}

QString treeFolder(const TfmExport *w)
{
    // The tree's current index maps back to a path through its QFileSystemModel.
    const auto *model = static_cast<const QFileSystemModel *>(control<QTreeView>(w, "ExportDirectoryListBox1")->model());
    return model->filePath(control<QTreeView>(w, "ExportDirectoryListBox1")->currentIndex());
}

class ExportDialogTest : public ::testing::Test
{
protected:
    // messages is declared before dialog, so it exists when the dialog is built.
    ExportDialogTest() : dialog(messages)
    {
        usb = pileups.tree.makeFolder("usb");
        pileups.tree.writeBytes("usb/readme.txt", "x");
        pileups.tree.writeBytes("usb/Old/calls.txt", "x");
        // Set before run, so the dialog opens at usb.
        dialog.setCurrentFolder(usb);
    }

    std::optional<QString> runWith(std::function<void(TfmExport *)> steps)
    {
        whenModalShown<TfmExport>(steps);
        return dialog.run("Alpha");
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
    TfmExport dialog;
    QString usb;
};

TEST_F(ExportDialogTest, ShowsTheFolderAndItsFilesAndGivesTheChosenFolder)
{
    const auto chosen = runWith([this](TfmExport *w) {
        EXPECT_EQ(w->windowTitle(), "Exporting pileup Alpha");
        EXPECT_EQ(control<QPlainTextEdit>(w, "moInstruct")->toPlainText(),
                  "Use this form to define the root directory to which all scores and reports are to be exported. ");
        EXPECT_TRUE(control<QPlainTextEdit>(w, "moInstruct")->isReadOnly());
        EXPECT_EQ(control<QPushButton>(w, "bnExport")->text(), "Export");
        EXPECT_EQ(control<QPushButton>(w, "bnCancel")->text(), "Cancel");
        // The sub-folder tool button shows no text.
        EXPECT_TRUE(control<QToolButton>(w, "bbSubDir")->text().isEmpty());
        EXPECT_EQ(treeFolder(w), usb);
        EXPECT_TRUE(chosenFolderInView(control<QTreeView>(w, "ExportDirectoryListBox1")));
        // Files only: the sub-folder is in the tree, not in the list.
        EXPECT_EQ(shownFiles(control<QListView>(w, "ExportFileListBox1"), 1), QStringList({"readme.txt"}));

        // Choosing another folder in the tree shows its files.
        const auto *model = static_cast<const QFileSystemModel *>(control<QTreeView>(w, "ExportDirectoryListBox1")->model());
        // Moving the tree's current index also changes currentFolder and what the file list shows.
        control<QTreeView>(w, "ExportDirectoryListBox1")->setCurrentIndex(model->index(usb + "/Old"));
        EXPECT_EQ(w->currentFolder(), usb + "/Old");
        EXPECT_EQ(shownFiles(control<QListView>(w, "ExportFileListBox1"), 1), QStringList({"calls.txt"}));
        QTest::mouseClick(control<QPushButton>(w, "bnExport"), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.isAccepted());
    EXPECT_EQ(chosen, std::optional<QString>(usb + "/Old"));
}

TEST_F(ExportDialogTest, CreatesASubFolderChoosesItAndOpensThereNextTime)
{
    auto chosen = runWith([this](TfmExport *w) {
        QTest::keyClicks(control<QLineEdit>(w, "ebSubdir"), "Exports");
        // Creating the sub-folder also selects it in the tree and clears the box.
        QTest::mouseClick(control<QToolButton>(w, "bbSubDir"), Qt::LeftButton);
        EXPECT_TRUE(pileups.tree.exists("usb/Exports"));
        EXPECT_EQ(w->currentFolder(), usb + "/Exports");
        EXPECT_EQ(treeFolder(w), usb + "/Exports");
        EXPECT_TRUE(control<QLineEdit>(w, "ebSubdir")->text().isEmpty());
        // Enter in the box creates the folder and does not export.
        QTest::keyClicks(control<QLineEdit>(w, "ebSubdir"), "2019");
        QTest::keyClick(control<QLineEdit>(w, "ebSubdir"), Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(pileups.tree.exists("usb/Exports/2019"));
        QTest::mouseClick(control<QPushButton>(w, "bnExport"), Qt::LeftButton);
    });
    EXPECT_EQ(chosen, std::optional<QString>(usb + "/Exports/2019"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // The same dialog opened again starts at the last chosen folder and is not accepted yet.
    chosen = runWith([this](TfmExport *w) {
        EXPECT_FALSE(w->isAccepted());
        EXPECT_EQ(treeFolder(w), usb + "/Exports/2019");
        QTest::keyClick(control<QTreeView>(w, "ExportDirectoryListBox1"), Qt::Key_Escape);
    });
    EXPECT_FALSE(chosen.has_value());
    EXPECT_FALSE(dialog.isAccepted());
}

TEST_F(ExportDialogTest, BadSubFolderNameIsShownAndNothingIsCreated)
{
    const auto chosen = runWith([this](TfmExport *w) {
        // A name with a slash is refused with an error, and the current folder does not change.
        QTest::keyClicks(control<QLineEdit>(w, "ebSubdir"), "a/b");
        QTest::mouseClick(control<QToolButton>(w, "bbSubDir"), Qt::LeftButton);
        EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"\"a/b\" is not the name of a sub-directory"}));
        EXPECT_EQ(w->currentFolder(), usb);
        QTest::keyClick(control<QLineEdit>(w, "ebSubdir"), Qt::Key_Escape);
    });
    EXPECT_FALSE(chosen.has_value());
    EXPECT_FALSE(pileups.tree.exists("usb/a"));
}

TEST_F(ExportDialogTest, CommandExportsTheActivePileupToTheChosenFolder)
{
    pileups.addValidCalls("Alpha", PileupTree::calls(3));
    pileups.addLog("Alpha", "N0CALL_2019-01-02-0900", PileupTree::calls(2));
    TNameList names = TNameList::sortedUnique();
    names.add("Alpha");

    // Without an active pileup the dialog does not open.
    dialog.ExportCurrentPileup(pileups.store, QString(), names);
    EXPECT_EQ(messages.texts(), QStringList({NoCurrentPileupText}));
    messages.clear();

    // answerNext queues Yes for the confirmation that follows the folder choice.
    messages.answerNext(TAnswer::Yes);
    whenModalShown<TfmExport>([](TfmExport *w) { QTest::mouseClick(control<QPushButton>(w, "bnExport"), Qt::LeftButton); });
    dialog.ExportCurrentPileup(pileups.store, "Alpha", names);
    EXPECT_EQ(messages.texts(), QStringList({ExportQuestion("Alpha", usb)}));
    // Valid calls are written under On-Site/WavesAndChecks and logs under Off-Site/Logs, inside a
    // folder named after the pileup.
    EXPECT_EQ(pileups.tree.readLines("usb/Alpha/On-Site/WavesAndChecks/calls.txt"), PileupTree::calls(3));
    EXPECT_EQ(pileups.tree.readLines("usb/Alpha/Off-Site/Logs/N0CALL_2019-01-02-0900.log"), PileupTree::calls(2));

    // Cancelling the dialog asks nothing.
    messages.clear();
    whenModalShown<TfmExport>([](TfmExport *w) { QTest::mouseClick(control<QPushButton>(w, "bnCancel"), Qt::LeftButton); });
    dialog.ExportCurrentPileup(pileups.store, "Alpha", names);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ExportDialogTest, CommandShowsWhatCouldNotBeExported)
{
    pileups.addValidCalls("Alpha", PileupTree::calls(3));
    TNameList names = TNameList::sortedUnique();
    names.add("Alpha");
    // A file named like the pileup stands where its folder should be made.
    pileups.tree.writeBytes("usb/Alpha", "not a folder");

    messages.answerNext(TAnswer::Yes);
    whenModalShown<TfmExport>([](TfmExport *w) { QTest::mouseClick(control<QPushButton>(w, "bnExport"), Qt::LeftButton); });
    dialog.ExportCurrentPileup(pileups.store, "Alpha", names);
    const QStringList shown = messages.texts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0), ExportQuestion("Alpha", usb));
    // The second message is the only error, and it begins with the summary of what failed.
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList({shown.at(1)}));
    EXPECT_TRUE(shown.at(1).startsWith("Not everything could be exported")) << shown.at(1).toStdString();
}

} // namespace
