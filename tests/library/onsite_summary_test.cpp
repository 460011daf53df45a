/*
 * Tests how the on-site results of a pileup are computed from the files beside the program and
 * turned into one score-history row. The helpers write timed-score files, logs that end in one
 * call missing from the valid list, and the test data (calls list and audio) under program/Alpha
 * in a temporary tree. summaryRow mirrors the import: it computes the results, shows their
 * warnings through fake message boxes, and then builds the row with the given intro text. In every
 * expected row the fifth field is the third minus the fourth, for example 41 - 27 = 14.
 */
#include "library/onsite_summary.h"
#include "store/pileup_store.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

class OnSiteSummaryTest : public ::testing::Test
{
protected:
    OnSiteSummaryTest() : store(tree.path("program"), tree.path("data/")) {}

    void timedScore(const QString &call, int calls)
    {
        // The second comma field is the call count that the row's top and average are built from;
        // in the first test, 41 here becomes the top of 41.
        tree.writeLines(QString("program/Alpha/TimedScores/TS_%1_2018-11-29-1530.txt").arg(call),
                        {QString("100,%1,%2").arg(calls).arg(calls * 5)});
    }
    void log(const QString &player, int validCalls)
    {
        // The first validCalls names match the test data list, and NOTVALID is added after them,
        // so a top of 30 for 30 valid calls shows that the extra line does not score.
        QStringList calls;
        for (int i = 0; i < validCalls; ++i)
            calls.append(QString("K%1ABC").arg(i));
        calls.append("NOTVALID");
        tree.writeLines(QString("program/Alpha/Logs/%1_2018-11-29-1530.log").arg(player), calls);
    }
    // The default of 40 calls covers every call the log helper writes in these tests, since none
    // writes more than 30.
    void testData(int calls = 40)
    {
        QStringList valid;
        for (int i = 0; i < calls; ++i)
            valid.append(QString("K%1ABC").arg(i));
        tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", valid);
        tree.writeBytes("program/Alpha/WavesAndChecks/pileup.wav", "RIFF");
    }

    // The row as the import makes it, its warnings shown.
    QString summaryRow(const QString &introSkipText)
    {
        const TOnSiteResults results = ComputeOnSiteResults(store, "Alpha");
        ShowProblems(messages, results.warnings);
        return BuildOnSiteSummaryRow(store, "Alpha", results, introSkipText);
    }

    TempTree tree;
    TPileupStore store;
    FakeMessageBoxes messages;
};

TEST_F(OnSiteSummaryTest, EightTimedScoresGiveWinnerTopAndRoundedUpAverage)
{
    testData();
    const int calls[] = {41, 38, 35, 30, 30, 20, 10, 9};
    for (int i = 0; i < 8; ++i)
        timedScore(QString("P%1").arg(i), calls[i]);
    // (41+38+35+30+30+20+10+9) / 8 = 213 / 8 = 26.6 -> 27
    EXPECT_EQ(summaryRow("20"), "Alpha,P0,41,27,14,YES,YES,20");
}

TEST_F(OnSiteSummaryTest, SixTimedScoresAreNotEnoughSoTheLogsCount)
{
    testData();
    for (int i = 0; i < 6; ++i)
        timedScore(QString("P%1").arg(i), 40);
    // The six timed-score files are still present, yet the winner W1AW and the top of 30 come from
    // the logs.
    log("W1AW", 30);
    log("K9XX", 25);
    // 27.5 rounds up to 28; the difference is 2.
    EXPECT_EQ(summaryRow("12"), "Alpha,W1AW,30,28,2,YES,NO,12");
}

TEST_F(OnSiteSummaryTest, OneLogIsWinnerTopAndAverage)
{
    testData();
    log("W1AW", 30);
    // The intro text is copied into the last field as given, leading space included.
    EXPECT_EQ(summaryRow(" 5"), "Alpha,W1AW,30,30,0,YES,NO, 5");
}

TEST_F(OnSiteSummaryTest, NoOnSiteFilesAtAll)
{
    // Without test data the sixth field is NO, and it turns YES once the calls list and audio
    // exist, even with no logs or scores.
    EXPECT_EQ(summaryRow("20"), "Alpha,N/A,0,0,0,NO,NO,20");
    testData();
    EXPECT_EQ(summaryRow("20"), "Alpha,N/A,0,0,0,YES,NO,20");
}

TEST_F(OnSiteSummaryTest, SevenFilesWithoutTimedScoresGiveNoWinner)
{
    testData();
    for (int i = 0; i < 7; ++i)
        tree.writeLines(QString("program/Alpha/TimedScores/other%1.dat").arg(i), {"1,1,1"});
    EXPECT_EQ(summaryRow("20"), "Alpha,N/A,0,0,0,YES,YES,20");
}

TEST_F(OnSiteSummaryTest, AFileThatCannotBeReadIsAnErrorWithItsName)
{
    testData();
    log("W1AW", 30);
    // A FIFO in place of a log cannot be read like a regular file, and the error must name it.
    tree.makeFifo("program/Alpha/Logs/K9ZZ_2018-11-29-1530.log");
    EXPECT_TRUE(ComputeOnSiteResults(store, "Alpha").error.contains("K9ZZ_2018-11-29-1530.log"));

    for (int i = 0; i < 6; ++i)
        timedScore(QString("P%1").arg(i), 40);
    // Six readable timed scores plus an unreadable seventh make the error name the timed-score
    // file.
    tree.makeFifo("program/Alpha/TimedScores/TS_P6_2018-11-29-1530.txt");
    EXPECT_TRUE(ComputeOnSiteResults(store, "Alpha").error.contains("TS_P6_2018-11-29-1530.txt"));
}

TEST_F(OnSiteSummaryTest, LogsWithoutValidCallsGiveNoWinnerAndAMessage)
{
    // Logs without a valid calls list cannot be scored, so the row has no winner and an error box
    // says why.
    log("W1AW", 30);
    EXPECT_EQ(summaryRow("20"), "Alpha,N/A,0,0,0,NO,NO,20");
    EXPECT_TRUE(messages.textsOf(FakeMessageBoxes::Kind::Error)
                    .contains("Valid calls file is missing -- cannot run this pileup"));
    EXPECT_TRUE(ComputeOnSiteResults(store, "Alpha").validCallsMissing);
    testData();
    EXPECT_FALSE(ComputeOnSiteResults(store, "Alpha").validCallsMissing);
}

} // namespace
