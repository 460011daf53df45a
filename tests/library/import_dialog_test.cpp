/*
 * Drives the TfmImport dialog through its modal run() using fakes for message boxes, audio and the
 * folder chooser. runWith registers steps that whenModalShown runs on the shown dialog. It presses
 * Escape if the steps left the dialog open, so run() always returns. The result is an empty
 * optional when the dialog is left without importing. The fixture builds a temporary export tree
 * with a wav, an mp3 and a calls file, and marks "Alpha" as a taken name.
 */
#include "common/file_system.h"
#include "library/ui/file_panels_bar.h"
#include "library/ui/import_dialog.h"
#include "library/ui/intro_skip_group.h"
#include "support/controls.h"
#include "support/fake_audio_player.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = FakeMessageBoxes::Kind;

class ImportDialogTest : public ::testing::Test
{
protected:
    ImportDialogTest() : dialog(messages, audio)
    {
        root = tree.path("export/Club Sprint");
        tree.writeBytes("export/Club Sprint/On-Site/WavesAndChecks/sprint.wav", "RIFF");
        tree.writeBytes("export/Club Sprint/On-Site/WavesAndChecks/sprint.mp3", "ID3");
        // The blank line is not counted, so the panel reports 3 calls.
        tree.writeLines("export/Club Sprint/On-Site/WavesAndChecks/calls.txt", {"K1ABC", "", "W1AW", "N0CALL"});
        // The fake audio length of 301500 is shown as 302 seconds in the panel.
        audio.length = 301500;
        taken.add("Alpha");
        // The chooser is replaced to record the folder it starts in and return nextFolder; the
        // cancelled-chooser step shows an empty nextFolder leaving the field as it was.
        dialog.chooseFolder = [this](QWidget *, const QString &start) {
            startedIn.append(start);
            return nextFolder;
        };
    }

    std::optional<TPileupImport> runWith(const std::function<void(TfmImport *)> &steps)
    {
        bool shown = false;
        whenModalShown<TfmImport>([&](TfmImport *d) {
            shown = true;
            steps(d);
            // The steps may already have closed the dialog with Import or Cancel; Escape is only
            // sent when it is still open.
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        const std::optional<TPileupImport> result = dialog.run(taken);
        EXPECT_TRUE(shown);
        return result;
    }

    // Text of the given panel in the sbarFiles bar; panel 0 is about audio and panel 1 about valid
    // calls.
    static QString panel(TfmImport *d, int index) { return control<TFilePanelsBar>(d, "sbarFiles")->panel(index)->text(); }

    TempTree tree;
    FakeMessageBoxes messages;
    FakeAudioPlayer audio;
    TfmImport dialog;
    TNameList taken = TNameList::sortedUnique();
    QString root;
    QString nextFolder;
    QStringList startedIn;
};

TEST_F(ImportDialogTest, ShowsTheControlsAsNamed)
{
    runWith([](TfmImport *d) {
        EXPECT_EQ(d->windowTitle(), "Importing an Exported Pileup");
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->text(), "Type name of pileup here");
        EXPECT_EQ(control<QLineEdit>(d, "ebPileupName")->selectedText(), "Type name of pileup here");
        EXPECT_EQ(control<QLabel>(d, "lblRootDir")->text(), " Root Directory Containing the Data of the Pileup to be Imported");
        EXPECT_EQ(control<QLineEdit>(d, "ebRootDir")->text(), "");
        EXPECT_EQ(control<QPushButton>(d, "bnBrowseRoot")->text(), "Browse");
        EXPECT_EQ(control<TIntroSkipGroup>(d, "gbSkipSecs")->title(),
                  "Use the Start/Stop buttons to listen to the audio and  set the seconds of intro to skip");
        // The empty masked field displays two spaces.
        EXPECT_EQ(control<QLineEdit>(d, "mebSkipSecs")->displayText(), "  ");
        EXPECT_EQ(control<QPushButton>(d, "bnApply")->text(), "Import");
        EXPECT_EQ(control<QPushButton>(d, "bnCancel")->text(), "Cancel");
        EXPECT_FALSE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
    });
}

TEST_F(ImportDialogTest, TypingTheRootShowsTheTreeOnceItIsComplete)
{
    runWith([this](TfmImport *d) {
        control<QLineEdit>(d, "ebRootDir")->setFocus();
        // Typing all but the last character leaves the path incomplete, so no tree is found and
        // playing stays off.
        QTest::keyClicks(control<QLineEdit>(d, "ebRootDir"), root.left(root.size() - 1));
        EXPECT_EQ(panel(d, 0), "Audio file does not exist");
        EXPECT_EQ(panel(d, 1), "Valid calls file does not exist");
        EXPECT_FALSE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
        QTest::keyClicks(control<QLineEdit>(d, "ebRootDir"), root.right(1));
        EXPECT_EQ(panel(d, 0), "The audio file is 302 seconds long");
        EXPECT_EQ(panel(d, 1), "There are 3 calls to copy");
        // The wav is chosen although an mp3 lies beside it.
        EXPECT_EQ(fileNameOf(d->foundAudioFile()), "sprint.wav");
        EXPECT_EQ(fileNameOf(d->foundValidCallsFile()), "calls.txt");
        EXPECT_TRUE(control<QPushButton>(d, "bnStartAudio")->isEnabled());
    });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ImportDialogTest, ATreeWithoutValidCallsIsReportedOnceWhileTyping)
{
    QFile::remove(root + "/On-Site/WavesAndChecks/calls.txt");
    runWith([this](TfmImport *d) {
        control<QLineEdit>(d, "ebRootDir")->setFocus();
        // The path is complete once root is typed, and the trailing "/" keeps it complete; the one
        // error below shows the missing file is reported once.
        QTest::keyClicks(control<QLineEdit>(d, "ebRootDir"), root + "/");
        EXPECT_EQ(panel(d, 1), "Valid calls file does not exist");
    });
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Valid calls file is missing -- cannot run this pileup"}));
}

TEST_F(ImportDialogTest, ListensAndGivesTheEntries)
{
    const auto result = runWith([this](TfmImport *d) {
        nextFolder = root;
        QTest::mouseClick(control<QPushButton>(d, "bnBrowseRoot"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(d, "ebRootDir")->text(), QDir::toNativeSeparators(root));
        QTest::mouseClick(control<QPushButton>(d, "bnStartAudio"), Qt::LeftButton);
        // The timer slot is called directly, one call per second, so no real time passes.
        for (int second = 0; second < 23; ++second)
            d->tmSkipSecsTimer();
        QTest::mouseClick(control<QPushButton>(d, "bnStopAudio"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(d, "mebSkipSecs")->displayText(), "23");
        // The name is stored trimmed.
        control<QLineEdit>(d, "ebPileupName")->setText(" Club Sprint ");
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
    });

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->name, "Club Sprint");
    EXPECT_EQ(result->rootFolder, QDir::toNativeSeparators(root));
    EXPECT_EQ(result->introSkipText, "23");
    // With the field empty, the chooser starts in the home folder; in the next test it starts from
    // the field's text.
    EXPECT_EQ(startedIn, QStringList({QDir::homePath()}));
}

TEST_F(ImportDialogTest, ImportStaysOpenOnThePromptATakenNameOrAFolderWithoutATree)
{
    const auto result = runWith([this](TfmImport *d) {
        control<QLineEdit>(d, "ebRootDir")->setText(tree.makeFolder("elsewhere"));
        // The name field still holds its prompt text, so this Import is refused as having no name.
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
        // Taken names are compared without case, so ALPHA clashes with Alpha.
        control<QLineEdit>(d, "ebPileupName")->setText("ALPHA");
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
        control<QLineEdit>(d, "ebPileupName")->setText("Sprint");
        QTest::mouseClick(control<QPushButton>(d, "bnApply"), Qt::LeftButton);
        // A cancelled chooser leaves the field as it was.
        QTest::mouseClick(control<QPushButton>(d, "bnBrowseRoot"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(d, "ebRootDir")->text(), tree.path("elsewhere"));
        EXPECT_TRUE(d->isVisible());
    });

    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(messages.textsOf(Kind::Error),
              QStringList({"Please give the pileup a name - try again",
                           "A pileup of this name already exists - Please try anothter",
                           "This folder holds no exported pileup: choose the folder that holds On-Site and Off-Site - "
                           "try again"}));
    EXPECT_EQ(startedIn, QStringList({tree.path("elsewhere")}));
}

TEST_F(ImportDialogTest, ClosingWhilePlayingStopsTheAudioAndTheCounter)
{
    runWith([this](TfmImport *d) {
        control<QLineEdit>(d, "ebRootDir")->setText(root);
        QTest::mouseClick(control<QPushButton>(d, "bnStartAudio"), Qt::LeftButton);
        // Earlier calls are cleared so that only those made by Cancel are checked.
        audio.calls.clear();
        QTest::mouseClick(control<QPushButton>(d, "bnCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(audio.calls, QStringList({"stop", "rewind", "close"}));
    // The counter's timer must be stopped once the dialog has closed.
    EXPECT_FALSE(control<QTimer>(dialog, "tmSkipSecs")->isActive());
}

} // namespace
