/*
 * These tests check the score history table: how its rows sort under each column, the titles and
 * cells it shows, loading the working copy, what F1 does on a row, and the winner lookup address.
 * Rows are built from comma-separated lines whose first seven fields become the seven cells.
 * Problems come back as results that ShowIfProblem turns into message boxes on FakeMessageBoxes,
 * whose queued answers stand in for the user.
 */
#include "scoring/history_table.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// Chosen to make ties: Delta and Charlie share a winner that differs only in case, Charlie and
// Echo share top score 45, and Delta and Charlie share average 30, so each sort's tie-break shows
// in its expected order.
const QStringList kRows = {
    "Delta,k2xyz,40,30,10,YES,NO,20",
    "alpha,N/A,0,0,0,YES,NO,12",
    "Charlie,K2XYZ,45,30,15,NO,YES,20",
    "bravo,W1AW,38,35,5,NO,NO,20",
    "Echo,A1BC,45,32,13,YES,YES,20",
};

// Clears first, so each call yields the same five rows in the same unsorted order.
void fill(THistoryList &history)
{
    history.clear();
    for (const QString &line : kRows)
        history.add(new THistory(line));
}

QStringList events(const THistoryList &history)
{
    QStringList names;
    for (const THistory *row : history)
        names.append(row->Event);
    return names;
}

TEST(HistoryTable, EachColumnSortsAsTheWindowDoes)
{
    const struct
    {
        THistoryColumn column;
        QStringList order;
    } cases[] = {
        {THistoryColumn::Event, {"alpha", "bravo", "Charlie", "Delta", "Echo"}},
        // Equal winners (letter case ignored): top score highest first.
        {THistoryColumn::Winner, {"Echo", "Charlie", "Delta", "alpha", "bravo"}},
        // Equal top scores: average highest first.
        {THistoryColumn::TopScore, {"Echo", "Charlie", "Delta", "bravo", "alpha"}},
        // Equal averages: top highest first.
        {THistoryColumn::AverageScore, {"bravo", "Echo", "Charlie", "Delta", "alpha"}},
        {THistoryColumn::TopMinusAverage, {"Charlie", "Echo", "Delta", "bravo", "alpha"}},
        // Every NO above every YES; each group by top score.
        {THistoryColumn::TestData, {"Charlie", "bravo", "Echo", "Delta", "alpha"}},
        {THistoryColumn::TimedScores, {"Delta", "bravo", "alpha", "Charlie", "Echo"}},
    };
    THistoryList history;
    for (const auto &c : cases) {
        // Refilled for every case, so no sort starts from the previous case's result.
        fill(history);
        SortHistory(history, c.column);
        // The column's number is streamed so a failure names the case that broke.
        EXPECT_EQ(events(history), c.order) << static_cast<int>(c.column);
    }
}

TEST(HistoryTable, RowsHoldTheSevenCells)
{
    THistoryList history;
    // The lower-case "yes" and "no" come out as "YES" and "NO", while the winner keeps its lower
    // case.
    history.add(new THistory("Contest 7,k1abc,41,33,8,yes,no,20"));
    EXPECT_EQ(HistoryColumnTitles(), QStringList({"Event", "Winner", "Top Score", "Average Score", "Top - Average",
                                                  "Test Data", "Timed Scores"}));
    EXPECT_EQ(HistoryRows(history), QList<QStringList>({{"Contest 7", "k1abc", "41", "33", "8", "YES", "NO"}}));
}

TEST(HistoryTable, MissingWorkingCopyKeepsTheWindowShut)
{
    TempTree tree;
    FakeMessageBoxes messages;
    THistoryList history;
    // Nothing is written yet, so loading fails, the error is shown and ShowIfProblem gives false.
    EXPECT_FALSE(ShowIfProblem(messages, LoadHistoryTable(tree.path("ScoreHistory.csv"), history)));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Can not find the ScoreHistory file - contact support"}));

    messages.clear();
    // writeLines gives back the path it wrote, used as the file to load.
    const QString file = tree.writeLines("ScoreHistory.csv", kRows);
    EXPECT_TRUE(ShowIfProblem(messages, LoadHistoryTable(file, history)));
    EXPECT_EQ(history.count(), 5);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// As the window does on F1: a refusal is shown. Gives whether to start.
bool confirmShown(const THistory &row, FakeMessageBoxes &messages)
{
    // Gives true only when there was no problem to show and the user agreed to start.
    const TResult<bool> start = ConfirmHistoryStart(row, messages);
    return ShowIfProblem(messages, start) && *start;
}

TEST(HistoryTable, F1OnAPileupWithoutTestDataOnlyInforms)
{
    FakeMessageBoxes messages;
    // Even with Ok queued the result is false: kRows.at(2) is Charlie, whose test data is NO, so
    // only an information box appears.
    messages.answerNext(TAnswer::Ok);
    EXPECT_FALSE(confirmShown(THistory(kRows.at(2)), messages));
    EXPECT_EQ(messages.texts(),
              QStringList({"Selected pileup Charlie has insufficient data to run - Please select another"}));
    EXPECT_EQ(messages.shown().first().kind, Kind::Information);
}

// A row edited by hand may name a path: it is listed, but F1 never starts it.
TEST(HistoryTable, F1OnANameThatCannotBeAFolderOnlyInforms)
{
    // A parent step, a path with a slash and a reserved device name: none can serve as one pileup
    // folder.
    for (const char *row :
         {"../Alpha,N/A,0,0,0,YES,NO,12", "Club/Night,N/A,0,0,0,YES,NO,12", "CON,N/A,0,0,0,YES,NO,12"}) {
        FakeMessageBoxes messages;
        messages.answerNext(TAnswer::Ok);
        const THistory history(QString::fromLatin1(row));
        EXPECT_FALSE(confirmShown(history, messages)) << row;
        EXPECT_EQ(messages.texts(), QStringList({"Selected pileup " + history.Event + HistoryNameNotUsableText}));
        EXPECT_EQ(messages.shown().first().kind, Kind::Information);
    }
}

TEST(HistoryTable, F1OnARunnablePileupAsksFirst)
{
    FakeMessageBoxes messages;
    // Answers are used in order: the first question gets Ok and starts, the second gets Cancel and
    // does not.
    messages.answerNext(TAnswer::Ok);
    messages.answerNext(TAnswer::Cancel);
    EXPECT_TRUE(confirmShown(THistory(kRows.at(0)), messages));
    EXPECT_FALSE(confirmShown(THistory(kRows.at(0)), messages));
    EXPECT_EQ(messages.textsOf(Kind::OkCancel), QStringList({"Do you want to start Delta?", "Do you want to start Delta?"}));
}

TEST(HistoryTable, LookupUsesTheFirstRowOfTheWinner)
{
    THistoryList history;
    fill(history);
    // Matched without regard to case, but the address uses the first matching row's spelling,
    // Delta's "k2xyz".
    EXPECT_EQ(WinnerLookupAddress(history, "K2XYZ"), callLookupAddress() + "k2xyz");
    EXPECT_TRUE(WinnerLookupAddress(history, "N0NE").isEmpty());
    // A pileup without an on-site winner has no page to open.
    EXPECT_TRUE(WinnerLookupAddress(history, "N/A").isEmpty());
}

} // namespace
