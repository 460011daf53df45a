/*
 * Tests how a run review is built from a pileup's valid calls and a run's log, how it is loaded
 * from the store, and how it is turned into text, CSV and a file name. BuildRunReview is checked
 * against ScoreLog on the same lines, so the review's right calls and characters always agree with
 * the player's score. LoadRunReview, ListReviewRuns and PreferredReviewRun are checked against the
 * hand-built fixture tree, including runs without logs, pileups without valid calls and answer
 * keys that are missing or damaged. Small helpers flatten the review's lists into strings, so each
 * expectation is a single list comparison that also checks order.
 */
#include "review/run_review.h"
#include "reports/report_reader.h"
#include "run_review_fixture.h"
#include "scoring/log_scoring.h"
#include "scoring/player_score.h"
#include "support/fake_message_boxes.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Builds the valid-call set from bare lines instead of a file, so BuildRunReview can be called
// without a tree.
TValidCalls validCallsOf(const QStringList &lines)
{
    TValidCalls calls;
    calls.addLines(lines);
    return calls;
}

// Keeps only the call names, in the review's own order, so each test checks that order as well.
QStringList missedCalls(const TRunReview &review)
{
    QStringList calls;
    for (const TMissedCall &call : review.missed)
        calls.append(call.call);
    return calls;
}

// Renders each wrong call as "logged: likely marks edits", joining tied likely calls with " | ". A
// wrong call with no likely call ends right after the colon, as ZZZZZZZ does below.
QStringList wrongLines(const TRunReview &review)
{
    QStringList lines;
    for (const TWrongCall &call : review.wrong) {
        QStringList likely;
        for (const TCallMatch &match : call.likely)
            likely.append(QStringLiteral("%1 %2 %3").arg(match.call, match.marked()).arg(match.distance));
        lines.append(call.logged + QStringLiteral(": ") + likely.join(QStringLiteral(" | ")));
    }
    return lines;
}

// "C sent/right/missed/mistaken" of every row.
QStringList characterCells(const TRunReview &review)
{
    QStringList cells;
    for (const TCharacterRow &row : review.characters)
        cells.append(QStringLiteral("%1 %2/%3/%4/%5")
                         .arg(row.character)
                         .arg(row.sent)
                         .arg(row.right)
                         .arg(row.missed)
                         .arg(row.mistaken));
    return cells;
}

// The fixture's answer key, parsed from its lines instead of read from the tree.
TAnswerKey fixtureKey()
{
    return TAnswerKey::parse(RunReviewFixture::answerKey());
}

TEST(RunReview, CountsTheCallsAsTheScoreDoes)
{
    RunReviewFixture fixture;
    // Both paths come from the store's folders, so ScoreLog reads the same log and calls.txt that
    // the fixture wrote. The review gets the same lines directly.
    const QString log = fixture.tree.store.logsFolder(RunReviewFixture::PileupName) + "/" + RunReviewFixture::Run + ".log";
    const QString valid =
        fixture.tree.store.wavesAndChecksFolder(RunReviewFixture::PileupName) + "/calls.txt";
    const TPlayerScore score(ScoreLog(log, valid));

    // Without a key, the lists come out sorted by call, not in log or valid-call order. Missed is
    // 6Y5AB, HB9XY, JA1QRP, and the wrong list puts BY5AB before HB9XZ although the log has them
    // the other way round.
    const TRunReview review = BuildRunReview(validCallsOf(RunReviewFixture::validCalls()), RunReviewFixture::runLog());
    EXPECT_EQ(review.right, QStringList({"DL1ABC", "K1ABC", "W1/K2XY"}));
    EXPECT_EQ(review.score(), score.GetCallsCopied());
    EXPECT_EQ(review.score(), 3);
    EXPECT_EQ(missedCalls(review), QStringList({"6Y5AB", "HB9XY", "JA1QRP"}));
    // Every valid call is either right or missed, never both and never neither: 3 + 3 = 6.
    EXPECT_EQ(review.right.size() + review.missed.size(), RunReviewFixture::validCalls().size());
    // Each wrong call once, whatever its letter case.
    EXPECT_EQ(wrongLines(review), QStringList({"5B9XY: HB9XY [H>5]B9XY 1", "BY5AB: 6Y5AB [6>B]Y5AB 1",
                                               "HB9XZ: HB9XY HB9X[Y>Z] 1", "K1ABD: K1ABC K1AB[C>D] 1",
                                               "ZZZZZZZ: "}));
}

TEST(RunReview, AgreesWithTheScoreOnEveryScoringRule)
{
    // The scoring's own cases: blanks, letter case, duplicates, blank lines,
    // valid-call lines with blanks that never match.
    const QList<QPair<QStringList, QStringList>> cases = {
        {{"Q1ABC", "q1abc", " Q1ABC ", "", "  ", "N0PE"}, {"Q1ABC", "W9XYZ"}},
        {{"Q1ABC"}, {"Q1ABC ", "W9XYZ"}},
        {{"", "Q1ABC"}, {"", "Q1ABC"}},
        {{}, {"Q1ABC"}},
    };
    // Each case gets a fresh tree, so files from one case cannot reach the next.
    for (const auto &[log, valid] : cases) {
        PileupTree tree;
        const QString validFile = tree.addValidCalls("P", valid);
        const QString logFile = tree.addLog("P", "K1ABC_2024-05-01-1930", log);
        const TRunReview review = BuildRunReview(validCallsOf(valid), log);
        const TPlayerScore score(ScoreLog(logFile, validFile));
        EXPECT_EQ(review.score(), score.GetCallsCopied()) << log.join(u'|').toStdString();
        // Characters are compared as well as calls: the summed length of the right calls must
        // equal GetCharsInCalls.
        int chars = 0;
        for (const QString &call : review.right)
            chars += static_cast<int>(call.size());
        EXPECT_EQ(chars, score.GetCharsInCalls()) << log.join(u'|').toStdString();
    }
}

TEST(RunReview, AnEmptyLogMissesEveryCallAndEveryCharacter)
{
    // An empty log: all six fixture calls are missed and no wrong call exists.
    const TRunReview review = BuildRunReview(validCallsOf(RunReviewFixture::validCalls()), {});
    EXPECT_TRUE(review.right.isEmpty());
    EXPECT_TRUE(review.wrong.isEmpty());
    EXPECT_EQ(review.missed.size(), 6);
    EXPECT_TRUE(review.confusions.isEmpty());
    for (const TCharacterRow &row : review.characters) {
        // Every sending of each character counts as missed, so no row can reach any percent right.
        EXPECT_EQ(row.missed, row.sent) << QString(row.character).toStdString();
        EXPECT_EQ(row.rightPercent(), 0);
    }
}

TEST(RunReview, NoValidCallsLeaveEveryLoggedCallWithoutALikelyCall)
{
    // With no valid calls there is nothing to be near, so the logged call is wrong with no likely
    // call. The character table has no rows, since it counts only the characters of valid calls.
    const TRunReview review = BuildRunReview(validCallsOf({}), {"K1ABC"});
    EXPECT_EQ(wrongLines(review), QStringList({"K1ABC: "}));
    EXPECT_TRUE(review.characters.isEmpty());
}

TEST(RunReview, TheCharacterTableCountsEverySentCharacterOnce)
{
    // Rows run letters first, then digits, then '/', as the expected list shows.
    const TRunReview review = BuildRunReview(validCallsOf(RunReviewFixture::validCalls()), RunReviewFixture::runLog());
    // Right calls count right; HB9XY is compared with 5B9XY (H mistaken) and
    // 6Y5AB with BY5AB (6 mistaken); HB9XZ finds HB9XY taken; JA1QRP, which
    // no wrong call stands for, is missed whole.
    EXPECT_EQ(characterCells(review),
              QStringList({"A 4/3/1/0", "B 4/4/0/0", "C 2/2/0/0", "D 1/1/0/0", "H 1/0/0/1", "J 1/0/1/0", "K 2/2/0/0",
                           "L 1/1/0/0", "P 1/0/1/0", "Q 1/0/1/0", "R 1/0/1/0", "W 1/1/0/0", "X 2/2/0/0", "Y 3/3/0/0",
                           "1 4/3/1/0", "2 1/1/0/0", "5 1/1/0/0", "6 1/0/0/1", "9 1/1/0/0", "/ 1/1/0/0"}));
    // Each row splits its sent count into right, missed and mistaken with nothing left over.
    // Together the rows cover every character of the valid calls: 6+5+5+7+6+5 = 34.
    int sent = 0;
    for (const TCharacterRow &row : review.characters) {
        EXPECT_EQ(row.sent, row.right + row.missed + row.mistaken);
        sent += row.sent;
    }
    const QStringList calls = RunReviewFixture::validCalls();
    EXPECT_EQ(sent, std::accumulate(calls.cbegin(), calls.cend(), 0,
                                    [](int n, const QString &call) { return n + static_cast<int>(call.size()); }));
    // The first row is A: 3 right of 4 sent gives 75 percent.
    EXPECT_EQ(review.characters.at(0).rightPercent(), 75);

    QStringList confusions;
    for (const TConfusion &confusion : review.confusions)
        confusions.append(QStringLiteral("%1 x%2").arg(confusion.text()).arg(confusion.count));
    // A confusion reads as "copied for sent": 5B9XY logged for HB9XY gives "5 for H".
    EXPECT_EQ(confusions, QStringList({"5 for H x1", "B for 6 x1"}));
}

TEST(RunReview, CommonestConfusionsComeFirst)
{
    // HA1AA and HB2BB are both copied with 5 for H, so that confusion counts twice and leads; the
    // two single confusions follow it.
    const TRunReview review =
        BuildRunReview(validCallsOf({"HA1AA", "HB2BB", "HC3CC", "S6XX"}), {"5A1AA", "5B2BB", "HC3CE", "B6XX"});
    QStringList confusions;
    for (const TConfusion &confusion : review.confusions)
        confusions.append(QStringLiteral("%1 x%2").arg(confusion.text()).arg(confusion.count));
    EXPECT_EQ(confusions, QStringList({"5 for H x2", "E for C x1", "B for S x1"}));
}

TEST(RunReview, AFarWrongCallStandsForNoMissedCall)
{
    // K7 is four edits from K1ABC, more than half its length: K1ABC counts
    // missed whole.
    const TRunReview review = BuildRunReview(validCallsOf({"K1ABC"}), {"K7"});
    // ASSERT instead of EXPECT, because first() on an empty list must not be reached.
    ASSERT_EQ(review.wrong.size(), 1);
    ASSERT_EQ(review.wrong.first().likely.size(), 1);
    // In the marks, [1>7] is a sent 1 copied as 7, and (ABC) are characters of the likely call
    // that the logged call lacks.
    EXPECT_EQ(review.wrong.first().likely.first().marked(), "K[1>7](ABC)");
    // Since K7 stands for no missed call, each character of K1ABC counts as missed, not mistaken,
    // and no confusion is recorded.
    EXPECT_EQ(characterCells(review), QStringList({"A 1/0/1/0", "B 1/0/1/0", "C 1/0/1/0", "K 1/0/1/0", "1 1/0/1/0"}));
    EXPECT_TRUE(review.confusions.isEmpty());
}

TEST(RunReview, WithAnAnswerKeyMissedCallsHaveTheirTimesInTheOrderSent)
{
    const TAnswerKey key = fixtureKey();
    // With a key, missed calls sort by their first sending: 6Y5AB at 12.50 comes before HB9XY at
    // 40.00, and HB9XY keeps both of its sendings.
    const TRunReview review =
        BuildRunReview(validCallsOf(RunReviewFixture::validCalls()), RunReviewFixture::runLog(), &key);
    EXPECT_TRUE(review.hasAnswerKey);
    ASSERT_EQ(missedCalls(review), QStringList({"6Y5AB", "HB9XY", "JA1QRP"}));
    EXPECT_EQ(review.missed.at(0).sentAtText(), "12.50");
    EXPECT_EQ(review.missed.at(1).sentAtText(), "40.00 95.20");
    EXPECT_DOUBLE_EQ(review.missed.at(1).sendings.first().endSecond, 41.75);
    // A call the key does not have comes last, without times.
    EXPECT_EQ(review.missed.at(2).sentAtText(), "");

    // A key that sends JA1QRP first reverses the order. HB9XY, which this key lacks, falls to the
    // end.
    TAnswerKey reordered = TAnswerKey::parse({TAnswerKey::Header, "3.00,4.00,JA1QRP,caller,600,25,0",
                                              "50.00,52.00,6Y5AB,caller,600,25,0"});
    const TRunReview byTime =
        BuildRunReview(validCallsOf(RunReviewFixture::validCalls()), RunReviewFixture::runLog(), &reordered);
    EXPECT_EQ(missedCalls(byTime), QStringList({"JA1QRP", "6Y5AB", "HB9XY"}));
}

TEST(RunReview, LoadsARunOfThePileup)
{
    RunReviewFixture fixture;
    FakeMessageBoxes messages;
    QList<TReviewRun> runs;
    ASSERT_TRUE(ShowIfProblem(messages, ListReviewRuns(fixture.tree.store, RunReviewFixture::PileupName, &runs)));
    QStringList names;
    for (const TReviewRun &run : runs)
        names.append(run.runName());
    // Runs are listed newest first, whether they were logged on the computer or on paper.
    EXPECT_EQ(names, QStringList({RunReviewFixture::OtherRun, RunReviewFixture::Run, RunReviewFixture::PaperRun}));
    // The call count in the label is the run's score. The paper run's single call is counted in
    // the singular.
    EXPECT_EQ(runs.at(1).label(), "K1ABC 2024-05-01-1930, 3 calls, computer log");
    EXPECT_EQ(runs.at(2).label(), "W9XYZ 2024-04-30-2000, 1 call, paper log");

    TRunReview review;
    QString error;
    // runs.at(1) is the fixture's computer-logged run, the one with the duplicates and busts.
    ASSERT_TRUE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, runs.at(1), &review, &error))
        << error.toStdString();
    EXPECT_EQ(review.pileup, RunReviewFixture::Pileup);
    EXPECT_EQ(review.runName, RunReviewFixture::Run);
    EXPECT_TRUE(review.isComputerLog);
    // The score stored in the run listing must match the score of the loaded review.
    EXPECT_EQ(review.score(), runs.at(1).score);
    EXPECT_TRUE(review.hasAnswerKey);
    EXPECT_TRUE(review.answerKeyNote.isEmpty());
    EXPECT_EQ(review.missed.at(1).sentAtText(), "40.00 95.20");
    // The audio path points into the pileup's WavesAndChecks folder, where the fixture wrote
    // club.wav.
    EXPECT_EQ(review.audioFile, fixture.audioFile());

    // The same review object is reused, so loading the paper run must replace the earlier
    // contents; its right list holds only JA1QRP.
    ASSERT_TRUE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, runs.at(2), &review, &error));
    EXPECT_FALSE(review.isComputerLog);
    EXPECT_EQ(review.right, QStringList({"JA1QRP"}));
}

TEST(RunReview, WithoutAnAnswerKeyTheReviewSaysWhyThereAreNoTimes)
{
    // false leaves AnswerKey.csv out of the tree.
    RunReviewFixture fixture(false);
    TRunReview review;
    // A run can be named by call and time without listing runs first; the error pointer is left
    // out here.
    ASSERT_TRUE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, {"K1ABC", "2024-05-01-1930"}, &review));
    EXPECT_FALSE(review.hasAnswerKey);
    EXPECT_EQ(review.answerKeyNote, RunReviewTexts::NoAnswerKey);
    for (const TMissedCall &call : review.missed)
        EXPECT_TRUE(call.sendings.isEmpty());
    EXPECT_EQ(review.score(), 3);
}

TEST(RunReview, AKeyWithBadLinesIsUsedAndTheLinesLeftOutAreNamed)
{
    RunReviewFixture fixture;
    QStringList key = RunReviewFixture::answerKey();
    key.insert(2, "oops");
    fixture.tree.tree.writeLines("program/" + RunReviewFixture::Pileup + "/AnswerKey.csv", key);
    TRunReview review;
    ASSERT_TRUE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, {"K1ABC", "2024-05-01-1930"}, &review));
    EXPECT_TRUE(review.hasAnswerKey);
    EXPECT_EQ(review.answerKeyNote,
              "1 line of the answer key could not be read and was left out (Line 3: 1 fields instead of 7)");
    // Lines after the bad one are still used, so 6Y5AB keeps its time.
    EXPECT_EQ(review.missed.at(0).sentAtText(), "12.50");

    // A file holding only one unreadable line leaves the review without a key, and the note says
    // why.
    fixture.tree.tree.writeLines("program/" + RunReviewFixture::Pileup + "/AnswerKey.csv", {"not a key"});
    ASSERT_TRUE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, {"K1ABC", "2024-05-01-1930"}, &review));
    EXPECT_FALSE(review.hasAnswerKey);
    EXPECT_TRUE(review.answerKeyNote.startsWith("The answer key could not be read")) << review.answerKeyNote.toStdString();
}

TEST(RunReview, ARunWithoutItsLogOrAPileupWithoutValidCallsIsRefused)
{
    RunReviewFixture fixture;
    TRunReview review;
    QString error;
    // GONE has no log, so the load fails, and the error names both the run and the pileup.
    EXPECT_FALSE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, {"GONE", "2024-05-01-1930"}, &review,
                               &error));
    EXPECT_EQ(error, "There is no log of the run GONE_2024-05-01-1930 of Club Night");
    // Removing calls.txt after the fixture is built makes the same load fail, this time with the
    // valid-calls text.
    QFile::remove(fixture.tree.store.wavesAndChecksFolder(RunReviewFixture::PileupName) + "/calls.txt");
    EXPECT_FALSE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, {"K1ABC", "2024-05-01-1930"}, &review,
                               &error));
    EXPECT_EQ(error, ValidCallsMissingText);
}

TEST(RunReview, TheRunJustEndedIsChosenFirst)
{
    const QList<TReviewRun> runs = {{"N0CALL", "2024-05-02-0800"}, {"K1ABC", "2024-05-01-1930"}};
    // The last run's name matches in any letter case. An empty or unknown name falls back to index
    // 0, and an empty list gives -1.
    EXPECT_EQ(PreferredReviewRun(runs, "k1abc_2024-05-01-1930"), 1);
    EXPECT_EQ(PreferredReviewRun(runs, ""), 0);
    EXPECT_EQ(PreferredReviewRun(runs, "GONE_2024-05-01-1930"), 0);
    EXPECT_EQ(PreferredReviewRun({}, "K1ABC_2024-05-01-1930"), -1);
}

TEST(RunReview, TextShowsEveryPartOfTheReview)
{
    const TAnswerKey key = fixtureKey();
    TRunReview review = BuildRunReview(validCallsOf(RunReviewFixture::validCalls()), RunReviewFixture::runLog(), &key);
    review.pileup = RunReviewFixture::Pileup;
    review.runName = RunReviewFixture::Run;
    const QStringList lines = RunReviewTextLines(review);
    // The title and the three counts come first; "Not in the pileup" counts the five distinct
    // wrong calls.
    EXPECT_EQ(lines.mid(0, 4), QStringList({"Review of K1ABC_2024-05-01-1930 on Club Night (computer log)",
                                            "Copied right: 3", "Missed: 3", "Not in the pileup: 5"}));
    // Entries are indented two spaces. Missed calls show their times or say the key lacks them,
    // and the A row ends with 75%.
    for (const char *line : {"  W1/K2XY", "  HB9XY  sent at 40.00 95.20", "  JA1QRP  not in the answer key",
                             "  5B9XY  likely HB9XY  [H>5]B9XY  (1 edit)",
                             "  ZZZZZZZ  no call of the pileup is near it", "  A    4    3    1    0   75%",
                             "  5 for H  (1)"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(lines.last(), MarksLegend());
}

TEST(RunReview, TheCsvIsSavedUnderANameNoReportLookupTakes)
{
    // A player and a pileup whose names would make "RP_" if they were joined
    // the way report files are named.
    EXPECT_EQ(RunReviewFileName("Club_RP_Night", "ABCRP_2024-05-01-1930", "csv"),
              "Review-Club-RP-Night-ABCRP-2024-05-01-1930.csv");

    RunReviewFixture fixture;
    TRunReview review;
    ASSERT_TRUE(LoadRunReview(fixture.tree.store, RunReviewFixture::PileupName, {"K1ABC", "2024-05-01-1930"}, &review));
    review.runName = "ABCRP_2024-05-01-1930";
    // Even saved into the pileup's own Reports folder, it is no report.
    const QString folder = fixture.tree.store.reportsFolder(RunReviewFixture::PileupName);
    QString error;
    const QString path = SaveRunReviewCsv(folder, review, &error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    // The pileup's space is kept as it is; only the run's underscore becomes a hyphen.
    EXPECT_EQ(path, folder + "/Review-Club Night-ABCRP-2024-05-01-1930.csv");
    QStringList reports;
    ListReportNames(fixture.tree.store, RunReviewFixture::PileupName, &reports);
    // ListReportNames must not pick up the review file, even in the Reports folder.
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u',').toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("Review of run: ABCRP_2024-05-01-1930\r\nPileup: Club Night\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every newline is part of a CRLF pair.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    const QStringList lines = RunReviewCsvLines(review);
    // After the heading lines, index 6 is a line holding a single space, then the Calls section
    // title and its column header.
    EXPECT_EQ(lines.mid(6, 3), QStringList({" ", "Calls", "Kind,Call,Likely call,Marks,Edits,Sent at"}));
    // Empty columns stay as empty fields, so each call row keeps all six fields.
    for (const char *line : {"right,DL1ABC,,,,", "missed,HB9XY,,,,40.00 95.20", "not in pileup,HB9XZ,HB9XY,HB9X[Y>Z],1,",
                             "not in pileup,ZZZZZZZ,,,,", "Character,Sent,Right,Missed,Mistaken,Right %", "A,4,3,1,0,75",
                             "Copied,Sent,Count", "5,H,1"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

} // namespace
