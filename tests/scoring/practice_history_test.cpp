/*
 * These tests check the practice history. It reads the time stamp of run names into day numbers,
 * words the time since the last attempt, and works out attempts, high, low and average scores and
 * the last attempt for each pileup from its scored logs. It also lists the available pileups from
 * the score history file, sorts the practice table by each column, picks the least practised
 * pileup and asks before starting it. PileupTree builds the program and data folders with their
 * valid calls and logs, and FakeClock fixes the present at kNow.
 */
#include "common/date_time.h"
#include "common/name_list.h"
#include "scoring/practice_history.h"
#include "support/fake_clock.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = FakeMessageBoxes::Kind;

const QDateTime kNow(QDate(2019, 3, 5), QTime(14, 0));

double day(const QDateTime &moment)
{
    return toDayNumber(moment);
}

// Gives a record the caller owns; tests hand it to the list with release().
std::unique_ptr<TPracticeHistory> record(const QString &event, quint32 attempts, double lastAttempt,
                                         quint32 high = 0, quint32 low = 0, quint32 average = 0)
{
    auto r = std::make_unique<TPracticeHistory>(event);
    r->Attempts = attempts;
    r->LastAttempt = lastAttempt;
    r->HighScore = high;
    r->LowScore = low;
    r->AverageScore = average;
    return r;
}

QStringList events(const TPracticeHistoryList &list)
{
    QStringList names;
    for (const TPracticeHistory *r : list)
        names.append(r->Event);
    return names;
}

TEST(StampToDateTime, ReadsTheMinuteOfARunName)
{
    // A stamp of year, month, day and hour-minute reads as the day number of that minute.
    const auto value = StampToDateTime("2018-11-29-1530");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, day(QDateTime(QDate(2018, 11, 29), QTime(15, 30))));
    // Rejected: no time part, a fifth time digit, month 13, hour 24 with minute 60, slashes for
    // dashes, and a lone number.
    for (const char *bad : {"", "2018-11-29", "2018-11-29-15300", "2018-13-29-1530", "2018-11-29-2460", "2018/11/29-1530",
                            "0"})
        EXPECT_FALSE(StampToDateTime(bad)) << bad;
}

TEST(TimeSinceText, HoursUpToADayThenDays)
{
    FakeClock clock(kNow);
    const struct
    {
        qint64 minutesAgo;
        const char *text;
    } cases[] = {
        {20, "0 Hours"},   {59, "0 Hours"},   {60, "1 Hour"},    {90, "1 Hour"},  {120, "2 Hours"},
        {5 * 60, "5 Hours"}, {24 * 60, "24 Hours"}, {30 * 60, "1 Day"}, {47 * 60 + 59, "1 Day"}, {50 * 60, "2 Days"},
        {-90, "1 Hour"}, // an attempt stamped after the present counts by its distance
    };
    for (const auto &c : cases) {
        TPracticeHistory r("Alpha");
        r.LastAttempt = day(kNow.addSecs(-60 * c.minutesAgo));
        EXPECT_EQ(TimeSinceText(r, clock), c.text) << c.minutesAgo;
    }
    // A record never attempted has no last attempt and reads "N/A".
    EXPECT_EQ(TimeSinceText(TPracticeHistory("Never"), clock), "N/A");
}

class PracticeStatsTest : public ::testing::Test
{
protected:
    PracticeStatsTest() : clock(kNow) {}

    // A run of `pileup` scoring `score`, `hoursAgo` before the present.
    void addRun(const QString &pileup, const QString &player, double hoursAgo, int score)
    {
        // The stamp is written in the form that run names use, hoursAgo before kNow.
        const QString stamp = kNow.addSecs(static_cast<qint64>(-hoursAgo * 3600)).toString("yyyy-MM-dd-HHmm");
        // The log holds `score` calls, which count in full when the pileup's valid calls include
        // them.
        pileups.addLog(pileup, player + "_" + stamp, PileupTree::calls(score));
    }

    // Works out one pileup's figures, expecting no problem, and gives a copy of its record.
    TPracticeHistory compute(const QString &pileup)
    {
        TPracticeHistoryList list;
        list.add(new TPracticeHistory(pileup));
        EXPECT_TRUE(ShowIfProblem(messages, ComputePracticeStats(pileups.store, list, clock)));
        return *list.at(0);
    }

    PileupTree pileups;
    FakeClock clock;
    FakeMessageBoxes messages;
};

TEST_F(PracticeStatsTest, ZeroScoresAreAbortedAttempts)
{
    pileups.addValidCalls("Alpha", PileupTree::calls(250));
    addRun("Alpha", "A", 1, 0);
    addRun("Alpha", "B", 30, 12);
    addRun("Alpha", "C", 50, 20);
    const TPracticeHistory r = compute("Alpha");
    // The run that scored 0 is left out: 2 attempts, high 20, low 12, average (12 + 20) / 2 = 16.
    EXPECT_EQ(r.Attempts, 2u);
    EXPECT_EQ(r.HighScore, 20u);
    EXPECT_EQ(r.LowScore, 12u);
    EXPECT_EQ(r.AverageScore, 16u);
    // The aborted attempt an hour ago is not the last one.
    EXPECT_EQ(TimeSinceText(r, clock), "1 Day");
}

TEST_F(PracticeStatsTest, AverageIsRoundedDownAndLowNeverExceeds200)
{
    pileups.addValidCalls("Alpha", PileupTree::calls(250));
    addRun("Alpha", "A", 3, 10);
    addRun("Alpha", "B", 2, 11);
    // (10 + 11) / 2 = 10.5 is rounded down to 10.
    EXPECT_EQ(compute("Alpha").AverageScore, 10u);

    pileups.addValidCalls("Big", PileupTree::calls(250));
    addRun("Big", "A", 3, 210);
    addRun("Big", "B", 2, 230);
    const TPracticeHistory big = compute("Big");
    // Both runs scored above 200, yet the low score is 200.
    EXPECT_EQ(big.LowScore, 200u);
    EXPECT_EQ(big.HighScore, 230u);
}

TEST_F(PracticeStatsTest, LastAttemptIsTheOneClosestToNow)
{
    pileups.addValidCalls("Alpha", PileupTree::calls(20));
    addRun("Alpha", "A", 72, 5);
    addRun("Alpha", "B", 5, 5);
    addRun("Alpha", "C", 26, 5);
    // The run 5 hours ago is the latest, though it was not added last.
    EXPECT_EQ(compute("Alpha").LastAttempt, day(kNow.addSecs(-5 * 3600)));
}

TEST_F(PracticeStatsTest, PileupWithoutLogsHasNoFigures)
{
    // No logs and no valid-calls file: all figures stay zero and nothing is shown as a problem.
    const TPracticeHistory r = compute("Empty");
    EXPECT_EQ(r.Attempts, 0u);
    EXPECT_EQ(r.HighScore, 0u);
    EXPECT_EQ(r.LowScore, 0u);
    EXPECT_EQ(r.AverageScore, 0u);
    EXPECT_EQ(r.LastAttempt, 0.0);
    EXPECT_EQ(TimeSinceText(r, clock), "N/A");
}

TEST_F(PracticeStatsTest, LogWithoutRunTimeStillCountsAsAnAttempt)
{
    pileups.addValidCalls("Alpha", PileupTree::calls(20));
    // The name has no readable time stamp, so the run counts in attempts and scores but leaves no
    // last attempt.
    pileups.addLog("Alpha", "K1ABC_yesterday", PileupTree::calls(7));
    const TPracticeHistory r = compute("Alpha");
    EXPECT_EQ(r.Attempts, 1u);
    EXPECT_EQ(r.HighScore, 7u);
    EXPECT_EQ(TimeSinceText(r, clock), "N/A");
}

TEST_F(PracticeStatsTest, LogsThatCannotBeScoredStopTheFigures)
{
    // A log with no valid-calls file cannot be scored, so the figures stop with that error.
    addRun("NoCalls", "A", 1, 3);
    TPracticeHistoryList list;
    list.add(new TPracticeHistory("NoCalls"));
    EXPECT_FALSE(ShowIfProblem(messages, ComputePracticeStats(pileups.store, list, clock)));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"Valid calls file is missing -- cannot run this pileup"}));
}

TEST_F(PracticeStatsTest, ListsTheAvailablePileupsInNameOrder)
{
    // Hidden's test data is NO, so it is not available; the stale name and record are replaced,
    // and names are sorted without regard to case.
    pileups.setScoreHistory({"zulu,N/A,0,0,0,YES,NO,12", "Hidden,N/A,0,0,0,NO,NO,12", "alpha,N/A,0,0,0,YES,NO,12"});
    TNameList available = TNameList::sortedUnique();
    available.add("stale");
    TPracticeHistoryList list;
    list.add(new TPracticeHistory("stale"));
    ListPracticePileups(pileups.scoreHistoryFile(), available, list);
    EXPECT_EQ(available.lines(), QStringList({"alpha", "zulu"}));
    EXPECT_EQ(events(list), QStringList({"alpha", "zulu"}));
    EXPECT_EQ(list.at(1)->Attempts, 0u);
}

TEST(PracticeHistoryOrder, EachColumnSortsAsTheWindowDoes)
{
    const double recent = day(kNow.addSecs(-3600));
    const double older = day(kNow.addSecs(-7200));
    TPracticeHistoryList list;
    // Ties are set up: delta and Echo share attempts and average, alpha and delta share the high
    // score, alpha and Echo share the low score and the recent time, and two are never attempted.
    list.add(record("delta", 2, older, 30, 10, 20).release());
    list.add(record("Bravo", 0, 0).release());
    list.add(record("alpha", 5, recent, 30, 12, 18).release());
    list.add(record("Echo", 2, recent, 25, 12, 20).release());
    list.add(record("charlie", 0, 0).release());
    const struct
    {
        TPracticeColumn column;
        QStringList order;
    } cases[] = {
        {TPracticeColumn::Event, {"alpha", "Bravo", "charlie", "delta", "Echo"}},
        {TPracticeColumn::Attempts, {"alpha", "delta", "Echo", "Bravo", "charlie"}},
        {TPracticeColumn::HighScore, {"alpha", "delta", "Echo", "Bravo", "charlie"}},
        {TPracticeColumn::LowScore, {"alpha", "Echo", "delta", "Bravo", "charlie"}},
        {TPracticeColumn::AverageScore, {"delta", "Echo", "alpha", "Bravo", "charlie"}},
        // Most recent first, equal times by name descending; never attempted last.
        {TPracticeColumn::TimeSince, {"Echo", "alpha", "delta", "charlie", "Bravo"}},
    };
    // The list is not rebuilt, so each sort starts from the previous case's order.
    for (const auto &c : cases) {
        SortPracticeHistory(list, c.column);
        EXPECT_EQ(events(list), c.order) << static_cast<int>(c.column);
    }
}

TEST(PracticeHistoryOrder, RowsHoldTheSixCells)
{
    FakeClock clock(kNow);
    TPracticeHistoryList list;
    list.add(record("Alpha", 2, day(kNow.addSecs(-50 * 3600)), 20, 12, 16).release());
    EXPECT_EQ(PracticeHistoryColumnTitles(), QStringList({"Test Event", "Attempts", "High Score", "Low Score",
                                                          "Average Score", "Time Since Last Attempt"}));
    // 50 hours is over a day and reads "2 Days".
    EXPECT_EQ(PracticeHistoryRows(list, clock), QList<QStringList>({{"Alpha", "2", "20", "12", "16", "2 Days"}}));
}

TEST(InfrequentPick, FewestAttemptsThenOldestThenFirstName)
{
    const double recent = day(kNow.addSecs(-3600));
    const double older = day(kNow.addSecs(-7200));
    const struct
    {
        const char *name;
        QList<std::pair<QString, std::pair<quint32, double>>> records;
        const char *pick;
    } cases[] = {
        {"never attempted, by name", {{"Charlie", {3, recent}}, {"Bravo", {0, 0}}, {"alpha", {0, 0}}, {"Delta", {5, recent}}},
         "alpha"},
        {"fewest attempts", {{"Alpha", {3, recent}}, {"Bravo", {2, recent}}, {"Charlie", {4, older}}}, "Bravo"},
        {"equal attempts, oldest", {{"Alpha", {2, older}}, {"Bravo", {2, recent}}}, "Alpha"},
        {"more than 1000 never qualifies", {{"Alpha", {1001, recent}}, {"Bravo", {1000, recent}}}, "Bravo"},
    };
    // Each case sorts with CompareInfrequent before picking: never attempted first by name without
    // regard to case, then fewest attempts, then the oldest last attempt; more than 1000 attempts
    // never qualifies.
    for (const auto &c : cases) {
        TPracticeHistoryList list;
        for (const auto &[event, figures] : c.records)
            list.add(record(event, figures.first, figures.second).release());
        list.sort(CompareInfrequent);
        EXPECT_EQ(PickInfrequentPileup(list).value_or("none"), c.pick) << c.name;
    }
    TPracticeHistoryList tooMany;
    tooMany.add(record("Alpha", 1001, recent).release());
    // A pileup with more than 1000 attempts, or an empty list, gives no pick.
    EXPECT_FALSE(PickInfrequentPileup(tooMany));
    EXPECT_FALSE(PickInfrequentPileup(TPracticeHistoryList()));
}

TEST_F(PracticeStatsTest, ChoosesTheLeastPractisedAvailablePileup)
{
    // Charlie has no test data and is not available.
    pileups.setScoreHistory({"Alpha,N/A,0,0,0,YES,NO,12", "Bravo,N/A,0,0,0,YES,NO,12", "Charlie,N/A,0,0,0,NO,NO,12"});
    for (const char *pileup : {"Alpha", "Bravo"})
        pileups.addValidCalls(pileup, PileupTree::calls(20));
    addRun("Alpha", "A", 2, 5);
    addRun("Bravo", "A", 3, 5);
    addRun("Bravo", "B", 4, 5);
    TNameList available = TNameList::sortedUnique();
    // Alpha, with 1 run against Bravo's 2, is the least practised; the available names are filled
    // in as well.
    EXPECT_EQ(valueShownIn(messages, ChooseInfrequentPileup(pileups.store, pileups.scoreHistoryFile(), available, clock)),
              std::optional<QString>("Alpha"));
    EXPECT_EQ(available.lines(), QStringList({"Alpha", "Bravo"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PracticeStatsTest, NothingToChooseSaysSo)
{
    // With no score history written there is nothing to choose, and an information box says so.
    TNameList available = TNameList::sortedUnique();
    EXPECT_FALSE(valueShownIn(messages, ChooseInfrequentPileup(pileups.store, pileups.scoreHistoryFile(), available, clock)));
    EXPECT_EQ(messages.textsOf(Kind::Information), QStringList({"There is no pileup available to start"}));
}

TEST(PracticeHistoryStart, AsksBeforeStarting)
{
    FakeMessageBoxes messages;
    messages.answerNext(TAnswer::Ok);
    // The first question gets the queued Ok and starts; the second has no Ok queued and does not
    // start.
    EXPECT_TRUE(ConfirmPileupStart("Alpha", messages));
    EXPECT_FALSE(ConfirmPileupStart("Alpha", messages));
    EXPECT_EQ(messages.textsOf(Kind::OkCancel), QStringList({"Do you want to start Alpha?", "Do you want to start Alpha?"}));
}

} // namespace
