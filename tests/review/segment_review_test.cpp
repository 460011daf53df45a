/*
 * Checks TSegmentReview, which opens a pileup from a TPileupStore. It loads the on-site timed
 * scores from the program tree and an off-site run from the data tree, finds the pileup's audio
 * file and builds the segment table. Each test writes timed-score files into a temporary tree and
 * opens the review. It then checks the caption, the sorted on-site list, the table rows, and the
 * playback that the review passes to its audio player.
 */
#include "store/pileup_store.h"
#include "review/segment_review.h"
#include "support/fake_audio_player.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

class SegmentReviewTest : public ::testing::Test
{
protected:
    // The store reads on-site runs under "program" and off-site runs under "data/".
    SegmentReviewTest() : store(tree.path("program"), tree.path("data/")) {}

    // Writes an on-site timed score for the call into the Beta pileup. Each line holds the second
    // first and the running characters last.
    void onSite(const QString &call, const QStringList &lines)
    {
        tree.writeLines(QString("program/Beta/TimedScores/TS_%1_2018-11-29-1530.txt").arg(call), lines);
    }

    TempTree tree;
    TPileupStore store;
    FakeAudioPlayer player;
    TSegmentReview review{&player};
};

TEST_F(SegmentReviewTest, OpeningLoadsTheListsFindsTheAudioAndBuildsTheTable)
{
    onSite("K5EE", {"30,1,5"});
    onSite("K1AA", {"30,5,25"});
    onSite("K3CC", {"30,3,15"});
    onSite("K2BB", {"30,4,20"});
    onSite("K4DD", {"30,2,10"});
    // K6FF has the fewest characters and gets no row among the top five.
    onSite("K6FF", {"30,1,4"});
    tree.writeLines("data/Beta/TimedScores/TS_N0CALL_2019-01-05-1200.txt", {"50,2,8"});
    tree.writeBytes("program/Beta/WavesAndChecks/beta.mp3", "ID3");
    QString error;
    ASSERT_TRUE(review.open(store, "Beta", &error)) << error.toStdString();
    EXPECT_EQ(review.windowCaption(), "Segment Review of Beta");
    EXPECT_EQ(review.audioFileName(), tree.path("program/Beta/WavesAndChecks/beta.mp3"));
    // The on-site list is sorted by call, whatever order the files were written in.
    EXPECT_EQ(review.onSiteByCall().at(0)->GetCall(), "K1AA");
    EXPECT_EQ(review.onSiteByCall().at(5)->GetCall(), "K6FF");
    // The seven rows are the five top rows, the off-site run, and the shortfall row.
    ASSERT_EQ(review.table().rows().size(), 7);
    QStringList calls;
    for (const QStringList &row : review.table().rows())
        calls.append(row.first());
    EXPECT_EQ(calls, QStringList({"K1AA", "K2BB", "K3CC", "K4DD", "K5EE", "N0CALL", "*Min-N0CALL"}));

    // The playback plays from the audio file found.
    ASSERT_TRUE(review.playback().chooseColumn(3, 0));
    EXPECT_EQ(player.calls.first(), "open " + review.audioFileName());
}

TEST_F(SegmentReviewTest, AReopenedReviewShowsNoEarlierChoice)
{
    for (const char *call : {"A", "B", "C", "D", "E"})
        onSite(call, {"30,1,5"});
    tree.writeLines("data/Beta/TimedScores/TS_N0CALL_2019-01-05-1200.txt", {"50,2,8"});
    tree.writeBytes("program/Beta/WavesAndChecks/beta.mp3", "ID3");
    ASSERT_TRUE(review.open(store, "Beta"));
    QList<TColumnColour> fresh;
    for (int column = 0; column < SegmentTableColumns; ++column)
        fresh.append(review.playback().columnColour(column));

    // Closed during the lead-in of "60": red and yellow columns are left behind.
    ASSERT_TRUE(review.playback().chooseColumn(5, 5));
    review.playback().close();
    ASSERT_EQ(review.playback().columnColour(4), TColumnColour::Red);

    // Opening again resets the playback to what a first open shows: selected column 0 and no
    // lead-in column.
    ASSERT_TRUE(review.open(store, "Beta"));
    QList<TColumnColour> reopened;
    for (int column = 0; column < SegmentTableColumns; ++column)
        reopened.append(review.playback().columnColour(column));
    EXPECT_EQ(reopened, fresh);
    EXPECT_EQ(review.playback().selectedColumn(), 0);
    EXPECT_EQ(review.playback().leadInColumn(), -1);
}

TEST_F(SegmentReviewTest, AReopenedReviewWithoutEnoughPlayersHasNoTable)
{
    for (const char *call : {"A", "B", "C", "D", "E"})
        onSite(call, {"30,1,5"});
    tree.writeLines("data/Beta/TimedScores/TS_N0CALL_2019-01-05-1200.txt", {"50,2,8"});
    // No audio file is written here, and the first open still succeeds.
    ASSERT_TRUE(review.open(store, "Beta"));
    // Removing one on-site file leaves four players. The next open fails, gives the reason, and
    // empties the table left from the first open.
    QFile::remove(tree.path("program/Beta/TimedScores/TS_E_2018-11-29-1530.txt"));
    QString error;
    EXPECT_FALSE(review.open(store, "Beta", &error));
    EXPECT_EQ(error, "The segment review needs at least five on-site players with timed scores; this pileup has 4");
    EXPECT_TRUE(review.table().isEmpty());
}

} // namespace
