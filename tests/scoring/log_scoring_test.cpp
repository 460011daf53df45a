/*
 * These tests check how practice logs are scored. ScoreLog turns one log and a valid-calls file
 * into a line "NAME,calls,chars": NAME is the log's file name upper-cased without its last
 * extension, calls counts the distinct valid calls in the log, and chars adds up their lengths.
 * TPlayerScore reads such a line back and ranks it. TPileupStore finds a pileup's folders, so
 * ScorePileupLogs can score every log of a pileup against its newest valid-calls file,
 * ListPaperLogNames can list the paper logs, and BuildRankedScores can rank the scores and mark
 * the paper ones. Runs that another station has marked as in progress are left out until their
 * mark lapses.
 */
#include "store/pileup_store.h"
#include "scoring/log_scoring.h"
#include "store/run_marks.h"
#include "support/fake_clock.h"
#include "support/fake_message_boxes.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The score lines of the scores, as the command line prints them.
QStringList scoreLines(const TLogScores &scores)
{
    // Collects the text each score prints, in the order of the scores, so whole results compare as
    // one list.
    QStringList lines;
    for (const TLogScore &score : scores)
        lines.append(score.line());
    return lines;
}

// Each case gives the lines of a log and of the valid-calls file, then the expected count of
// distinct valid calls and the sum of their lengths.
struct ScoreCase
{
    const char *name;
    QStringList log;
    QStringList validCalls;
    int calls;
    int chars;
};

class ScoreLogCases : public ::testing::TestWithParam<ScoreCase>
{
};

TEST_P(ScoreLogCases, CountsDistinctValidCallsAndTheirCharacters)
{
    const ScoreCase &c = GetParam();
    TempTree tree;
    // The log's name, without ".log", starts the expected score line.
    const QString log = tree.writeLines("Logs/K1ABC_2019-03-05-1407.log", c.log);
    const QString valid = tree.writeLines("calls.txt", c.validCalls);
    EXPECT_EQ(ScoreLog(log, valid), QString("K1ABC_2019-03-05-1407,%1,%2").arg(c.calls).arg(c.chars)) << c.name;
}

const QStringList kValid = {"Q1ABC", "W9XYZ", "JA1QRP", "K5Z"};

// Log lines are trimmed and compared without regard to case, but valid-calls lines are not
// trimmed: "Q1ABC " never matches the trimmed "Q1ABC", and a blank valid line never counts a blank
// log line. First case: Q1ABC (5) plus W9XYZ (5) gives 2 calls and 10 characters, and N0PE is not
// a valid call.
INSTANTIATE_TEST_SUITE_P(
    LogScoring, ScoreLogCases,
    ::testing::Values(
        ScoreCase{"valid and invalid", {"Q1ABC", "W9XYZ", "N0PE"}, kValid, 2, 10},
        ScoreCase{"twice counts once", {"Q1ABC", "Q1ABC"}, kValid, 1, 5},
        ScoreCase{"other case counts once", {"q1abc", "Q1ABC"}, kValid, 1, 5},
        ScoreCase{"matches whatever the case", {"ja1qrp"}, kValid, 1, 6},
        ScoreCase{"blanks around a call are trimmed", {"  K5Z "}, kValid, 1, 3},
        ScoreCase{"same call with other blanks counts once", {" W9XYZ", "W9XYZ"}, kValid, 1, 5},
        ScoreCase{"blank line is no call", {"", "   ", "Q1ABC"}, QStringList({"", "Q1ABC"}), 1, 5},
        ScoreCase{"valid line with blanks never matches", {"Q1ABC"}, QStringList({"Q1ABC "}), 0, 0},
        ScoreCase{"empty log", {}, kValid, 0, 0}),
    CaseName());

TEST(LogScoring, LongScoreLinesAreNotCut)
{
    TempTree tree;
    QStringList calls;
    // Each call is "AB", two digits and the 24 letters C to Z: 28 characters, so 12 calls give
    // 336.
    for (int i = 0; i < 12; ++i)
        calls.append(QString("AB%1CDEFGHIJKLMNOPQRSTUVWXYZ").arg(i, 2, 10, QChar('0')));
    const QString log = tree.writeLines("LONGPLAYER12_2019-03-05-1407.log", calls);
    const QString valid = tree.writeLines("calls.txt", calls);
    const QString line = ScoreLog(log, valid);
    EXPECT_EQ(line, "LONGPLAYER12_2019-03-05-1407,12,336");
    // Reading the line back keeps the full 336.
    EXPECT_EQ(TPlayerScore(line).GetCharsInCalls(), 336);
}

TEST(LogScoring, LogNameIsTheUpperCasedFileNameWithoutItsLastExtension)
{
    TempTree tree;
    // Only ".bak" is dropped, so ".log" stays in the name and is upper-cased to ".LOG".
    const QString log = tree.writeLines("k1abc_2019-03-05-1407.log.bak", {"Q1ABC"});
    const QString valid = tree.writeLines("calls.txt", {"Q1ABC"});
    EXPECT_EQ(ScoreLog(log, valid), "K1ABC_2019-03-05-1407.LOG,1,5");
}

// A board scores thousands of logs without listing their calls; the score
// must still be what the listed calls of a run review add up to.
TEST(LogScoring, TheScoreIsTheTallyOfTheCopiedCalls)
{
    TempTree tree;
    // Spellings that differ by case, by blanks or tabs, or by accented capitals, so the in-memory
    // tally and the file scoring must agree on trimming and case.
    const QStringList words = {"K1ABC", "k1abc", " K1ABC", "W9XYZ\t", "w9xyz", "Q1ABC ", "", "  ", "N0PE",
                               "\u00e9T", "\u00c9t", "JA1QRP", "ja1qrp "};
    const QStringList validLines = {"K1ABC", "W9XYZ", "JA1QRP ", "\u00c9T", "", "Q1ABC", "q1abc"};
    const QString valid = tree.writeLines("calls.txt", validLines);
    TValidCalls validCalls;
    ASSERT_TRUE(validCalls.load(valid));
    // A fixed seed makes a failing round repeat on every run; the streamed log names its lines.
    QRandomGenerator random(11);
    for (int round = 0; round < 200; ++round) {
        QStringList log;
        // Each round writes from zero to nine lines picked from the words.
        for (int i = static_cast<int>(random.bounded(10)); i > 0; --i)
            log.append(words.at(random.bounded(words.size())));
        const QString file = tree.writeLines("Logs/K1ABC_2019-03-05-1407.log", log);
        const TLogTally tally = TallyLog(log, validCalls);
        TLogScore score;
        // ScoreLog reads the file written from the same lines that TallyLog counted in memory, and
        // the two must give the same line.
        ASSERT_TRUE(ScoreLog(file, validCalls, &score));
        ASSERT_EQ(score.line(), QString("K1ABC_2019-03-05-1407,%1,%2").arg(tally.copied.size()).arg(tally.chars()))
            << log.join(u'|').toStdString();
    }
}

TEST(LogScoring, ValidCallsListedSortedEachOnce)
{
    TempTree tree;
    TValidCalls validCalls;
    // "k1abc" and "K1ABC" count once, keeping the first spelling, and the list is sorted without
    // regard to case.
    ASSERT_TRUE(validCalls.load(tree.writeLines("calls.txt", {"W9XYZ", "k1abc", "K1ABC", "A1BC"})));
    EXPECT_EQ(validCalls.calls().lines(), QStringList({"A1BC", "k1abc", "W9XYZ"}));
    EXPECT_EQ(validCalls.count(), 3);
    // "a1bc" matches A1BC already there and is not added again.
    validCalls.addLines({"B2CD", "a1bc"});
    EXPECT_EQ(validCalls.calls().lines(), QStringList({"A1BC", "B2CD", "k1abc", "W9XYZ"}));
    EXPECT_EQ(validCalls.indexOf(u"b2cd"), 3);
    // Loading another file replaces the list rather than adding to it.
    ASSERT_TRUE(validCalls.load(tree.writeLines("other.txt", {"Q1ABC"})));
    EXPECT_EQ(validCalls.calls().lines(), QStringList({"Q1ABC"}));
    EXPECT_FALSE(validCalls.contains(u"K1ABC"));
}

TEST(PlayerScore, ParsesTheScoreLine)
{
    // The name is split at "_" into player and time stamp; a parsed line counts as a computer log.
    const TPlayerScore score("K1ABC_2019-03-05-1407,12,45");
    EXPECT_EQ(score.GetPlayer(), "K1ABC");
    EXPECT_EQ(score.GetTimeStamp(), "2019-03-05-1407");
    EXPECT_EQ(score.GetCallsCopied(), 12);
    EXPECT_EQ(score.GetCharsInCalls(), 45);
    EXPECT_TRUE(score.GetIsComputerLog());
    // The player is cut to 22 characters and the time stamp to 15, so the trailing "x" is dropped.
    EXPECT_EQ(TPlayerScore("ABCDEFGHIJKLMNOPQRSTUVWXYZ_2019-03-05-1407x,x,7").GetPlayer(), "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(TPlayerScore("ABCDEFGHIJKLMNOPQRSTUVWXYZ_2019-03-05-1407x,x,7").GetTimeStamp(), "2019-03-05-1407");
    // A count that is not a number reads as 0, while the character field still reads.
    EXPECT_EQ(TPlayerScore("A_B,x,7").GetCallsCopied(), 0);
    EXPECT_EQ(TPlayerScore("A_B,x,7").GetCharsInCalls(), 7);
}

TEST(PlayerScore, RankingOrder)
{
    // More calls rank first (C's 13 above A's 12); on equal calls, more characters (A's 45 above
    // B's 40); with both equal the player's name does not decide, so A and D compare equal.
    const TPlayerScore a("A_2019-03-05-1407,12,45");
    const TPlayerScore b("B_2019-03-05-1407,12,40");
    const TPlayerScore c("C_2019-03-05-1407,13,20");
    const TPlayerScore d("D_2019-03-05-1407,12,45");
    EXPECT_LT(CompareScores(a, b), 0);
    EXPECT_GT(CompareScores(a, c), 0);
    EXPECT_EQ(CompareScores(a, d), 0);
}

TEST(PlayerScore, IsListedInComparesTheLogNameWithoutRegardToCase)
{
    TNameList paper;
    paper.add("k1abc_2019-03-05-1407");
    // Only the time stamp differs in the second line, so it is not listed.
    EXPECT_TRUE(TPlayerScore("K1ABC_2019-03-05-1407,1,5").IsListedIn(paper));
    EXPECT_FALSE(TPlayerScore("K1ABC_2019-03-05-1408,1,5").IsListedIn(paper));
}

class PileupScoringTest : public ::testing::Test
{
protected:
    // The data folder is given with a trailing slash.
    PileupScoringTest() : store(tree.path("program"), tree.path("data/")) {}
    TempTree tree;
    TPileupStore store;
    FakeMessageBoxes messages;
};

TEST_F(PileupScoringTest, ScoresEveryLogAgainstTheNewestValidCallsAndRanks)
{
    const QString old = tree.writeLines("program/Alpha/WavesAndChecks/old.txt", {"Q1ABC"});
    // old.txt is dated 2018 and new.txt is written now, so scoring uses new.txt, where W9XYZ and
    // K5Z are also valid.
    TempTree::setModified(old, QDateTime(QDate(2018, 1, 1), QTime(0, 0)));
    tree.writeLines("program/Alpha/WavesAndChecks/new.txt", {"Q1ABC", "W9XYZ", "K5Z"});
    tree.writeLines("data/Alpha/Logs/A_2019-03-05-1407.log", {"Q1ABC"});
    tree.writeLines("data/Alpha/Logs/B_2019-03-05-1408.log", {"Q1ABC", "W9XYZ", "K5Z"});
    tree.writeLines("data/Alpha/Logs/C_2019-03-05-1409.LOG", {"K5Z", "W9XYZ"});
    // notes.md does not end in ".log" and is not scored; C's ".LOG" is.
    tree.writeLines("data/Alpha/Logs/notes.md", {"Q1ABC"});
    tree.writeLines("data/Alpha/PaperLogs/c_2019-03-05-1409.log", {"K5Z"});

    TLogScores lines;
    // The pileup is asked for as "alpha" while its folders are named "Alpha". B scores 5+5+3 = 13
    // characters and C scores 3+5 = 8.
    ASSERT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "alpha", &lines)));
    EXPECT_EQ(scoreLines(lines), QStringList({"A_2019-03-05-1407,1,5", "B_2019-03-05-1408,3,13", "C_2019-03-05-1409,2,8"}));

    TNameList paper;
    ListPaperLogNames(store, "Alpha", &paper);
    // The paper log's name comes back upper-cased and without its extension.
    EXPECT_EQ(paper.lines(), QStringList({"C_2019-03-05-1409"}));

    TPlayerScoreList scores;
    // Ranked by calls: B with 3, C with 2, A with 1; C is marked a paper log because its name is
    // on the paper list.
    BuildRankedScores(lines, paper, scores);
    ASSERT_EQ(scores.count(), 3);
    EXPECT_EQ(scores.at(0)->GetPlayer(), "B");
    EXPECT_EQ(scores.at(1)->GetPlayer(), "C");
    EXPECT_FALSE(scores.at(1)->GetIsComputerLog());
    EXPECT_TRUE(scores.at(0)->GetIsComputerLog());
    EXPECT_EQ(scores.at(2)->GetPlayer(), "A");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PileupScoringTest, OnlyFilesEndingInLogAreScored)
{
    tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"Q1ABC", "W9XYZ"});
    tree.writeLines("data/Alpha/Logs/A_2019-03-05-1407.log", {"Q1ABC"});
    // Names that only contain ".log" before another extension are neither scored nor listed as
    // paper logs.
    tree.writeLines("data/Alpha/Logs/B_2019-03-05-1408.log.AbCdEf", {"Q1ABC", "W9XYZ"});
    tree.writeLines("data/Alpha/Logs/C_2019-03-05-1409.log.bak", {"Q1ABC", "W9XYZ"});
    tree.writeLines("data/Alpha/PaperLogs/A_2019-03-05-1407.log.QwErTy", {"Q1ABC"});

    TLogScores lines;
    ASSERT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &lines)));
    EXPECT_EQ(scoreLines(lines), QStringList({"A_2019-03-05-1407,1,5"}));
    TNameList paper;
    ListPaperLogNames(store, "Alpha", &paper);
    EXPECT_TRUE(paper.isEmpty());
}

// A score travels as its figures, not as a line cut up again at every "_"
// and ",": a log whose name has one "_" too many keeps its count of calls
// (cut up, the time stamp's year became the score).
TEST_F(PileupScoringTest, ALogNameWithAnExtraUnderscoreKeepsItsScore)
{
    tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"Q1ABC", "W9XYZ"});
    // The name has an extra "_", yet the score keeps 1 call and 5 characters.
    tree.writeLines("data/Alpha/Logs/K1_ABC_2019-03-05-1407.log", {"Q1ABC"});
    TLogScores logScores;
    ASSERT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &logScores)));
    TPlayerScoreList scores;
    BuildRankedScores(logScores, {}, scores);
    ASSERT_EQ(scores.count(), 1);
    EXPECT_EQ(scores.at(0)->GetCallsCopied(), 1);
    EXPECT_EQ(scores.at(0)->GetCharsInCalls(), 5);
}

TEST_F(PileupScoringTest, ALogWhoseNameIsNotUtf8IsNamedAsSkipped)
{
    tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"Q1ABC"});
    tree.writeLines("data/Alpha/Logs/A_2019-03-05-1407.log", {"Q1ABC"});
    // The byte 0xD6 alone is not valid UTF-8, so this name cannot be read as text.
    tree.writeRawName("data/Alpha/Logs", "B\xD6_2019-03-05-1408.log", "Q1ABC\r\n");

    TLogScores lines;
    // The bad name does not fail the scoring: A is still scored and one error names the skipped
    // log, with U+FFFD where the bad byte was.
    ASSERT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &lines)));
    EXPECT_EQ(scoreLines(lines), QStringList({"A_2019-03-05-1407,1,5"}));
    const QStringList errors = messages.textsOf(FakeMessageBoxes::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(u"B\uFFFD_2019-03-05-1408.log"_s)) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains("not valid UTF-8")) << errors.first().toStdString();
}

// Many logs are scored on several cores at once: the lines still come in
// the folder's order, and the log named is the first in that order that
// cannot be read.
TEST_F(PileupScoringTest, ManyLogsKeepTheirOrderAndTheFirstUnreadableIsNamed)
{
    // Enough logs for the scoring to share them out between threads.
    tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"Q1ABC", "W9XYZ"});
    QStringList expected;
    // Zero-padded names keep the folder's order the same as the numeric order. Every third log
    // also copies "w9xyz", so it scores 2 calls and 10 characters.
    for (int i = 0; i < 1500; ++i) {
        const QString name = QStringLiteral("P%1_2019-03-05-1407").arg(i, 4, 10, QChar(u'0'));
        const QStringList calls = i % 3 ? QStringList({"Q1ABC"}) : QStringList({"Q1ABC", "w9xyz"});
        tree.writeLines("data/Alpha/Logs/" + name + ".log", calls);
        expected.append(name + (i % 3 ? ",1,5" : ",2,10"));
    }
    TLogScores lines;
    ASSERT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &lines)));
    EXPECT_EQ(scoreLines(lines), expected);

    // Scores the pileup again, expects a failure and gives its text, or an empty text if it
    // succeeded.
    const auto firstUnreadable = [&] {
        const TStatus scored = ScorePileupLogs(store, "Alpha", &lines);
        EXPECT_FALSE(scored);
        return scored ? QString() : scored.problem().text;
    };
    // Only near the end of the folder, then also near its beginning.
    tree.makeFifo("data/Alpha/Logs/P1321X_2019-03-05-1407.log");
    tree.makeFifo("data/Alpha/Logs/P1444X_2019-03-05-1407.log");
    QString error = firstUnreadable();
    EXPECT_TRUE(error.contains("P1321X_2019-03-05-1407.log")) << error.toStdString();
    // A third unreadable entry near the beginning now comes first and must be the one named.
    tree.makeFifo("data/Alpha/Logs/P0321X_2019-03-05-1407.log");
    error = firstUnreadable();
    EXPECT_TRUE(error.contains("P0321X_2019-03-05-1407.log")) << error.toStdString();
}

TEST_F(PileupScoringTest, MissingLogsFolderGivesNoScores)
{
    // The stale entry must go: a missing logs folder leaves no scores and is not a problem.
    TLogScores lines = {{"stale"}};
    EXPECT_TRUE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &lines)));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PileupScoringTest, MissingValidCallsFileStopsWithItsMessage)
{
    // A log but no valid-calls file: scoring stops, its message is shown and no scores are left.
    tree.writeLines("data/Alpha/Logs/A_2019-03-05-1407.log", {"Q1ABC"});
    TLogScores lines;
    EXPECT_FALSE(ShowIfProblem(messages, ScorePileupLogs(store, "Alpha", &lines)));
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
              QStringList({"Valid calls file is missing -- cannot run this pileup"}));
    EXPECT_TRUE(lines.isEmpty());
}

// Another station's run reserves its empty log at sign-in; until the run
// ends it has no score, and a 0/0 run on the board would be wrong.
TEST(LogScoringStations, ARunInProgressIsLeftOutUntilItEndsOrItsMarkLapses)
{
    TempTree tree;
    FakeClock clock;
    const TPileupStore store(tree.path("program"), tree.path("data/"), &clock);
    tree.writeLines("program/Alpha/WavesAndChecks/calls.txt", {"Q1ABC"});
    tree.writeLines("data/Alpha/Logs/A_2019-03-05-1401.log", {"Q1ABC"});
    tree.writeLines("data/Alpha/Logs/B_2019-03-05-1407.log", {});
    const QString logs = store.logsFolder("Alpha");
    // B's empty log is marked as a run in progress until 300 seconds from now.
    ASSERT_TRUE(MarkRunInProgress(logs, "B_2019-03-05-1407", clock.now().addSecs(300)).ok());

    TLogScores scores;
    ASSERT_TRUE(ScorePileupLogs(store, "Alpha", &scores).ok());
    EXPECT_EQ(scoreLines(scores), QStringList({"A_2019-03-05-1401,1,5"}));
    // The mark is found whatever the case of the log's name.
    EXPECT_TRUE(store.RunInProgress("Alpha", "b_2019-03-05-1407"));

    // A station that died mid-run: its mark stops counting after the run's end and the margin.
    clock.advanceSeconds(300 + RunMarks::Margin.count());
    // Once 300 seconds and the margin have passed, the mark no longer counts and B's empty log
    // scores 0 calls and 0 characters.
    ASSERT_TRUE(ScorePileupLogs(store, "Alpha", &scores).ok());
    EXPECT_EQ(scoreLines(scores), QStringList({"A_2019-03-05-1401,1,5", "B_2019-03-05-1407,0,0"}));
}

} // namespace
