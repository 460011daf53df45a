/*
 * Tests the review commands timed-score, segments, race, onsite-summary and review through
 * captureCli against temporary trees. CliReviewTest writes on-site timed scores under
 * program/Alpha/TimedScores with onSite; each line holds a second followed by call and character
 * counts, as the timed-score output shows. Several tests first build a failing setup and then add
 * to it, so their cases run in order on one tree. CliRunReviewTest uses RunReviewFixture for the
 * review command.
 */
#include "cli_capture.h"
#include "common/text_file.h"
#include "store/pileup_name_check.h"
#include "review/call_match.h"
#include "review/run_review_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

QStringList outputLines(const CliCapture &result)
{
    // Skipping empty parts drops the empty piece after the final newline.
    return result.out.split(u'\n', Qt::SkipEmptyParts);
}

class CliReviewTest : public ::testing::Test
{
protected:
    CliCapture run(const QStringList &args)
    {
        return captureCli(QStringList{"--program-folder", tree.path("program"), "--data-folder", tree.path("data")}
                          + args);
    }

    void onSite(const QString &call, const QStringList &lines)
    {
        // Every on-site run shares the stamp 2018-11-29-1530, so players differ only by call.
        tree.writeLines(QString("program/Alpha/TimedScores/TS_%1_2018-11-29-1530.txt").arg(call), lines);
    }

    // Lane 1 ends at 560 characters, so a pixel is a character.
    void sixPlayers()
    {
        // K1AA is the top player with 20 calls and 560 characters; K6FF has a single line and
        // stays below the top five.
        onSite("K1AA", {"9,1,6", "100,20,560"});
        onSite("K2BB", {"12,1,4", "100,18,300"});
        onSite("K3CC", {"20,1,5", "100,15,200"});
        onSite("K4DD", {"25,1,5", "200,12,100"});
        onSite("K5EE", {"30,1,3", "200,10,50"});
        onSite("K6FF", {"40,1,5"});
    }
    void sixPlayersAndAnOffSiteRun()
    {
        sixPlayers();
        // The off-site run sits in the data folder, which is what the segment and race comparisons
        // need.
        tree.writeLines("data/Alpha/TimedScores/TS_N0CALL_2019-01-05-1200.txt", {"15,1,5", "150,12,250"});
    }

    TempTree tree;
};

QString repeated(const QString &value, int times)
{
    // Joins times copies of value with commas, e.g. ("1", 3) gives "1,1,1".
    return QStringList(times, value).join(u',');
}

TEST_F(CliReviewTest, TimedScorePrintsTheRecord)
{
    // The file name's call is lower case and a blank line sits between the two records; the output
    // shows the call in upper case and ignores the blank line.
    const QString file = tree.writeLines("TS_n0call_2018-11-29-1530.txt", {"3,1,4", "", "10,2,9"});
    const CliCapture r = run({"timed-score", file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // 360 values for seconds 0 to 359: zero before second 3, the first record's 1 call from second
    // 3 to 9, then 2 calls from the record at 10 onward.
    const QString calls = "0,0,0," + repeated("1", 7) + ',' + repeated("2", 350);
    const QString chars = "0,0,0," + repeated("4", 7) + ',' + repeated("9", 350);
    EXPECT_EQ(r.out, "Call=N0CALL\nTimeStamp=2018-11-29-1530\nTotalCalls=2\nTotalChars=9\nFirstScoringSecond=5\n"
                     "CallsAt=" + calls + "\nCharsAt=" + chars + "\n");
}

TEST_F(CliReviewTest, TimedScoreFailures)
{
    const CliCapture missing = run({"timed-score", tree.path("TS_NOBODY.txt")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.startsWith("Cannot open file")) << missing.err.toStdString();
    EXPECT_EQ(run({"timed-score"}).code, 2);
    EXPECT_EQ(run({"timed-score", "a", "b"}).code, 2);
    EXPECT_EQ(run({"timed-score", "--odd", "a"}).code, 2);
}

TEST_F(CliReviewTest, SegmentsPrintsHeadersAndSevenRows)
{
    sixPlayersAndAnOffSiteRun();
    const CliCapture r = run({"segments", "alpha"}); // pileup names ignore case
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Each cell is the characters gained within that 20-second segment; K1AA has 6 by second 9 and
    // 554 more, up to 560, by second 100. The last row takes the lowest of the top five in each
    // column less N0CALL's cell: at 0 that is 0 - 5 = -5.
    const QStringList expected = {
        "Call,Time Stamp,0,20,40,60,80,100,120,140,160,180,200,220,240,260,280,300,Avg",
        "K1AA,2018-11-29-1530,6,0,0,0,0,554,0,0,0,0,0,0,0,0,0,0,51",
        "K2BB,2018-11-29-1530,4,0,0,0,0,296,0,0,0,0,0,0,0,0,0,0,28",
        "K3CC,2018-11-29-1530,0,5,0,0,0,195,0,0,0,0,0,0,0,0,0,0,19",
        "K4DD,2018-11-29-1530,0,5,0,0,0,0,0,0,0,0,95,0,0,0,0,0,10",
        "K5EE,2018-11-29-1530,0,3,0,0,0,0,0,0,0,0,47,0,0,0,0,0,5",
        "N0CALL,2019-01-05-1200,5,0,0,0,0,0,0,245,0,0,0,0,0,0,0,0,23",
        "*Min-N0CALL,N/A,-5,0,0,0,0,0,0,-245,0,0,0,0,0,0,0,0,-22",
    };
    EXPECT_EQ(outputLines(r), expected);
    // The output ends with a newline and uses LF line endings only.
    EXPECT_TRUE(r.out.endsWith("-22\n"));
    EXPECT_FALSE(r.out.contains(u'\r'));
}

TEST_F(CliReviewTest, SegmentsFailsWithAReason)
{
    onSite("K1AA", {"9,1,6"});
    // One on-site player is fewer than the five the review needs.
    const CliCapture tooFew = run({"segments", "Alpha"});
    EXPECT_EQ(tooFew.code, 1);
    EXPECT_TRUE(tooFew.out.isEmpty());
    EXPECT_EQ(tooFew.err,
              "The segment review needs at least five on-site players with timed scores; this pileup has 1\n");

    sixPlayers();
    // Six on-site players but no timed score in the data folder leaves nothing to compare.
    const CliCapture noOffSite = run({"segments", "Alpha"});
    EXPECT_EQ(noOffSite.code, 1);
    EXPECT_EQ(noOffSite.err, "No run of this pileup on this installation has a timed score -- there is nothing to "
                             "compare with the top five\n");

    // Rewriting each player with a single line at second 320 means nothing was copied in the first
    // 320 seconds.
    for (const char *call : {"K1AA", "K2BB", "K3CC", "K4DD", "K5EE", "K6FF"})
        onSite(call, {"320,1,5"});
    tree.writeLines("data/Alpha/TimedScores/TS_N0CALL_2019-01-05-1200.txt", {"15,1,5"});
    const CliCapture nothing = run({"segments", "Alpha"});
    EXPECT_EQ(nothing.code, 1);
    EXPECT_EQ(nothing.err, "The top five on-site players copied nothing in the first 320 seconds -- there are no "
                           "segments to compare\n");

    // An unknown pileup fails with 1; a missing or extra name is a usage error with 2.
    EXPECT_EQ(run({"segments", "Nowhere"}).code, 1);
    EXPECT_EQ(run({"segments"}).code, 2);
    EXPECT_EQ(run({"segments", "Alpha", "Beta"}).code, 2);
}

TEST_F(CliReviewTest, RaceReplaysEverySecondFromTheStart)
{
    sixPlayersAndAnOffSiteRun();
    const CliCapture r = run({"race", "Alpha"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = outputLines(r);
    // Two header lines, then one line for each second from 9, the first scoring second, to 359.
    ASSERT_EQ(lines.size(), 2 + 351);
    // The lanes are the top five, their average, the best player, and the off-site run.
    EXPECT_EQ(lines.at(0), "Lanes=K1AA,K2BB,K3CC,K4DD,K5EE,Average,K1AA,N0CALL");
    EXPECT_EQ(lines.at(1), "StartSecond=9");
    // Second 9: only K1AA has copied; the average of six steps up to 1 call and 1 character.
    EXPECT_EQ(lines.at(2), "9,1,6,0,0,0,0,0,0,0,0,1,1,1,6,0,0,6,0,0,0,0,1,6,0,0,6");
    // Second 359: average (20+18+15+12+10+1)/6 calls up, 1215/6 chars down; marker from 50 to 560.
    EXPECT_EQ(lines.last(),
              "359,20,560,18,300,15,200,12,100,10,50,13,202,20,560,12,250,560,300,200,100,50,202,560,250,50,510");
}

TEST_F(CliReviewTest, RaceWithASelectedPlayerAndNoOffSiteRun)
{
    sixPlayers();
    // The selected call is given in lower case and still matches K6FF.
    const CliCapture r = run({"race", "Alpha", "--selected", "k6ff"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = outputLines(r);
    // With no off-site run the last lane name is left empty.
    EXPECT_EQ(lines.at(0), "Lanes=K1AA,K2BB,K3CC,K4DD,K5EE,Average,K6FF,");
    // Second 100: the selected K6FF has 1 call and 5 characters; the best lane rests at 0, 0 and width 2.
    const QString at100 = lines.at(2 + 100 - 9);
    EXPECT_EQ(at100, "100,20,560,18,300,15,200,1,5,1,3,10,178,1,5,0,0,560,300,200,5,3,178,5,2,3,557");
}

TEST_F(CliReviewTest, RaceFailures)
{
    onSite("K1AA", {"9,1,6"});
    const CliCapture tooFew = run({"race", "Alpha"});
    EXPECT_EQ(tooFew.code, 1);
    EXPECT_TRUE(tooFew.out.isEmpty());
    EXPECT_EQ(tooFew.err, "The Morse Race needs at least five on-site players with timed scores; this pileup has 1\n");

    sixPlayersAndAnOffSiteRun();
    // The selected call has to be one of the on-site players.
    const CliCapture unknown = run({"race", "Alpha", "--selected", "W9ZZ"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.err, "No on-site player is named \"W9ZZ\" -- choose one from the list\n");

    // Every player now ends with 0 characters, so the top player gives the bars no scale.
    for (const char *call : {"K1AA", "K2BB", "K3CC", "K4DD", "K5EE", "K6FF"})
        onSite(call, {"10,3,0"});
    const CliCapture noScale = run({"race", "Alpha"});
    EXPECT_EQ(noScale.code, 1);
    EXPECT_EQ(noScale.err,
              "The top on-site player (K1AA) has no characters copied -- the race has nothing to scale its bars by\n");

    // Usage errors: no pileup, --selected without a value, and an unknown option.
    EXPECT_EQ(run({"race"}).code, 2);
    EXPECT_EQ(run({"race", "Alpha", "--selected"}).code, 2);
    EXPECT_EQ(run({"race", "Alpha", "--speed", "2"}).code, 2);
}

TEST_F(CliReviewTest, OnSiteSummaryPrintsTheRow)
{
    tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"K1ABC", "K2ABC"});
    tree.writeBytes("program/Alpha/WavesAndChecks/pileup.wav", "RIFF");
    sixPlayersAndAnOffSiteRun();
    // K7GG is a seventh on-site player with 2 calls.
    onSite("K7GG", {"50,2,9"});
    // (20+18+15+12+10+1+2)/7 = 11.1 rounds up to 12.
    const CliCapture r = run({"onsite-summary", "Alpha"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The fields read top player K1AA with 20, average 12, and 8, which is 20 - 12; the last field
    // is two spaces when no --skip is given.
    EXPECT_EQ(r.out, "Alpha,K1AA,20,12,8,YES,YES,  \n");
    EXPECT_EQ(run({"onsite-summary", "Alpha", "--skip", "17"}).out, "Alpha,K1AA,20,12,8,YES,YES,17\n");
}

TEST_F(CliReviewTest, OnSiteSummaryFailsNamingAnOnSiteFileThatCannotBeRead)
{
    tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"K1ABC", "K2ABC"});
    tree.writeLines("program/Alpha/Logs/W1AW_2018-11-29-1530.log", {"K1ABC"});
    // A FIFO in place of a log cannot be read as a file, and the error must name it.
    tree.makeFifo("program/Alpha/Logs/K9ZZ_2018-11-29-1530.log");
    CliCapture r = run({"onsite-summary", "Alpha"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("K9ZZ_2018-11-29-1530.log")) << r.err.toStdString();

    // The same with the timed scores, which count from seven files on.
    sixPlayers();
    // A sparse file one byte over MaxTextFileBytes is too large to read as a text file.
    tree.makeSparse("program/Alpha/TimedScores/TS_K8HH_2018-11-29-1530.txt", MaxTextFileBytes + 1);
    r = run({"onsite-summary", "Alpha"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("TS_K8HH_2018-11-29-1530.txt")) << r.err.toStdString();
}

TEST_F(CliReviewTest, OnSiteSummaryFailsWhenLogsCannotBeScored)
{
    tree.writeLines("program/Alpha/Logs/W1AW_2018-11-29-1530.log", {"K1ABC"});
    const CliCapture r = run({"onsite-summary", "Alpha"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    // Logs exist but there is no valid-calls file to score them against, so the command fails with
    // 1.
    EXPECT_EQ(r.err, "Valid calls file is missing -- cannot score the on-site logs of Alpha\n");

    // Nothing to score at all is a real, empty result.
    tree.makeFolder("program/Beta");
    const CliCapture empty = run({"onsite-summary", "Beta"});
    EXPECT_EQ(empty.code, 0);
    // Beta has neither a calls file nor a wave, and shows N/A, zeros and NO,NO.
    EXPECT_EQ(empty.out, "Beta,N/A,0,0,0,NO,NO,  \n");
    EXPECT_EQ(run({"onsite-summary"}).code, 2);
    // --skip without a value is a usage error.
    EXPECT_EQ(run({"onsite-summary", "Alpha", "--skip"}).code, 2);
}

class CliRunReviewTest : public ::testing::Test
{
protected:
    CliCapture run(const QStringList &args)
    {
        return captureCli(QStringList{"--program-folder", fixture.tree.programFolder(), "--data-folder",
                                      fixture.tree.dataFolder()}
                          + args);
    }

    RunReviewFixture fixture;
};

TEST_F(CliRunReviewTest, ReviewPrintsTheReviewOfARun)
{
    const CliCapture r = run({"review", "club night", "k1abc_2024-05-01-1930"}); // names ignore case
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    const QStringList lines = r.out.split(u'\n');
    // The first four lines are the heading and the three counts; the blank line after them is
    // skipped by starting the next comparison at the sixth line.
    EXPECT_EQ(lines.mid(0, 4), QStringList({"Review of K1ABC_2024-05-01-1930 on Club Night (computer log)",
                                            "Copied right: 3", "Missed: 3", "Not in the pileup: 5"}));
    const QStringList expected = {
        "Copied right:", "  DL1ABC", "  K1ABC", "  W1/K2XY", "",
        "Missed:", "  6Y5AB  sent at 12.50", "  HB9XY  sent at 40.00 95.20", "  JA1QRP  not in the answer key", "",
        "Not in the pileup, with the call it most likely was:", "  5B9XY  likely HB9XY  [H>5]B9XY  (1 edit)",
        "  BY5AB  likely 6Y5AB  [6>B]Y5AB  (1 edit)", "  HB9XZ  likely HB9XY  HB9X[Y>Z]  (1 edit)",
        "  K1ABD  likely K1ABC  K1AB[C>D]  (1 edit)", "  ZZZZZZZ  no call of the pileup is near it", "",
        "Characters: sent, right, missed, mistaken, right %", "  A    4    3    1    0   75%"};
    EXPECT_EQ(lines.mid(5, expected.size()), expected);
    EXPECT_TRUE(lines.contains("  H    1    0    0    1    0%"));
    EXPECT_TRUE(lines.contains("  5 for H  (1)"));
    // The output closes with the marks legend and a newline.
    EXPECT_TRUE(r.out.endsWith(MarksLegend() + u'\n'));
}

TEST_F(CliRunReviewTest, ReviewChecksTheNamesAndArguments)
{
    const CliCapture noPileup = run({"review", "Nowhere", "K1ABC_2024-05-01-1930"});
    EXPECT_EQ(noPileup.code, 1);
    EXPECT_EQ(noPileup.err, "There is no pileup named \"Nowhere\"\n");
    // A name that cannot be a folder never reaches a path, even when one exists there.
    fixture.tree.tree.makeFolder("data/Outside");
    const CliCapture outside = run({"review", "../data/Outside", "K1ABC_2024-05-01-1930"});
    EXPECT_EQ(outside.code, 1);
    EXPECT_EQ(outside.err,
              "The pileup name \"../data/Outside\" cannot be used. " + PileupNameTexts::NotFolderName + "\n");

    // A valid pileup with an unknown run fails with 1 and prints nothing.
    const CliCapture noRun = run({"review", "Club Night", "K1ABC_1999-01-01-0000"});
    EXPECT_EQ(noRun.code, 1);
    EXPECT_TRUE(noRun.out.isEmpty());
    EXPECT_EQ(noRun.err, "There is no run named \"K1ABC_1999-01-01-0000\" in pileup \"Club Night\"\n");

    // A missing run name, an extra argument and an unknown option are usage errors.
    EXPECT_EQ(run({"review", "Club Night"}).code, 2);
    EXPECT_EQ(run({"review", "Club Night", "K1ABC_2024-05-01-1930", "extra"}).code, 2);
    EXPECT_EQ(run({"review", "--odd", "Club Night", "K1ABC_2024-05-01-1930"}).code, 2);
}

} // namespace
