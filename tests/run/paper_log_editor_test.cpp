/*
 * Checks TPaperLogEditor, which revises the paper log of one run. Activate reads the paper log,
 * SaveForScoring writes it and the scoring log, and SaveForRevising writes the paper log alone.
 * CloseQuery decides whether the window may close and asks to save after MarkEdited.
 */
#include "run/paper_log_editor.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

class PaperLogEditorTest : public ::testing::Test
{
protected:
    // The editor is built before its files exist, so construction must not need them; tree is
    // declared before editor, so its paths are ready here.
    PaperLogEditorTest()
        : editor("K1ABC_2019-03-05-1407", tree.path("PaperLogs/K1ABC_2019-03-05-1407.log"),
                 tree.path("Logs/K1ABC_2019-03-05-1407.log"))
    {
        tree.writeLines("PaperLogs/K1ABC_2019-03-05-1407.log", {"Q1ABC"});
        tree.writeLines("Logs/K1ABC_2019-03-05-1407.log", {});
    }
    // What the window does on any attempt to close: asks, shows a failed save,
    // and closes when it may.
    bool mayClose(const QStringList &lines)
    {
        const TResult<bool> mayClose = editor.CloseQuery(lines, messages);
        // A failed save is shown through ShowIfProblem, and the window closes only when the query
        // succeeded and said yes.
        return ShowIfProblem(messages, mayClose) && *mayClose;
    }

    TempTree tree;
    FakeMessageBoxes messages;
    TPaperLogEditor editor;
};

TEST_F(PaperLogEditorTest, SaveForScoringWritesBothFilesAsEntered)
{
    EXPECT_EQ(editor.caption(), "Revising log for K1ABC_2019-03-05-1407");
    EXPECT_EQ(editor.Activate(), QStringList({"Q1ABC"}));
    EXPECT_TRUE(ShowIfProblem(messages, editor.SaveForScoring({"w9xyz", "", "q1abc", "w9xyz"})));
    // Lines are written as entered, each ending in CRLF, with empty lines, duplicates and lower
    // case kept.
    const QByteArray expected("w9xyz\r\n\r\nq1abc\r\nw9xyz\r\n");
    EXPECT_EQ(tree.readBytes("Logs/K1ABC_2019-03-05-1407.log"), expected);
    EXPECT_EQ(tree.readBytes("PaperLogs/K1ABC_2019-03-05-1407.log"), expected);
    EXPECT_TRUE(editor.isSavedForScoring());
    // Once saved for scoring, closing asks nothing, even with changed lines.
    EXPECT_TRUE(mayClose({"changed"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PaperLogEditorTest, SaveForRevisingTouchesOnlyThePaperLog)
{
    editor.Activate();
    EXPECT_TRUE(ShowIfProblem(messages, editor.SaveForRevising({"JA1QRP"})));
    EXPECT_EQ(tree.readLines("PaperLogs/K1ABC_2019-03-05-1407.log"), QStringList({"JA1QRP"}));
    EXPECT_EQ(tree.readBytes("Logs/K1ABC_2019-03-05-1407.log"), QByteArray());
    EXPECT_FALSE(editor.isSavedForScoring());
}

TEST_F(PaperLogEditorTest, ClosingAfterEditingAsksToSave)
{
    editor.Activate();
    EXPECT_TRUE(mayClose({"Q1ABC"}));
    EXPECT_TRUE(messages.shown().isEmpty());

    editor.MarkEdited();
    // Without a queued answer, the question keeps the window open and nothing is written.
    EXPECT_FALSE(mayClose({"Q1ABC", "NEW"}));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::YesNoCancel), QStringList({"Save your changes?"}));
    EXPECT_EQ(tree.readLines("PaperLogs/K1ABC_2019-03-05-1407.log"), QStringList({"Q1ABC"}));

    messages.answerNext(TAnswer::No);
    EXPECT_TRUE(mayClose({"Q1ABC", "NEW"}));
    EXPECT_EQ(tree.readLines("PaperLogs/K1ABC_2019-03-05-1407.log"), QStringList({"Q1ABC"}));

    editor.MarkEdited();
    // Yes saves to the paper log only; the scoring log stays empty.
    messages.answerNext(TAnswer::Yes);
    EXPECT_TRUE(mayClose({"Q1ABC", "NEW"}));
    EXPECT_EQ(tree.readLines("PaperLogs/K1ABC_2019-03-05-1407.log"), QStringList({"Q1ABC", "NEW"}));
    EXPECT_EQ(tree.readBytes("Logs/K1ABC_2019-03-05-1407.log"), QByteArray());
}

TEST_F(PaperLogEditorTest, AFileThatCannotBeWrittenKeepsTheWindowOpen)
{
    // Both folders are missing: Activate gives no lines, and the save fails with one error and no
    // mark.
    TPaperLogEditor broken("X_1", tree.path("missing/X_1.log"), tree.path("missing/Logs/X_1.log"));
    EXPECT_TRUE(broken.Activate().isEmpty());
    EXPECT_FALSE(ShowIfProblem(messages, broken.SaveForScoring({"Q1ABC"})));
    EXPECT_FALSE(broken.isSavedForScoring());
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error).size(), 1);
}

} // namespace
