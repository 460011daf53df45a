/*
 * Tests the on-site simulation in three layers: TOnSiteRun turns one player's typed calls into log
 * and timed score lines, OnSiteSummaryRow folds many runs' totals into one CSV row, and
 * TOnSiteSimulator plays whole runs against a planned pileup. The simulator tests first build a
 * plan with PlanPileup. They then reserve every caller's call in the station generator before
 * calling simulate, and expect no player to use one of those calls. Every random source is a
 * TSeededRandom with a fixed seed, so the counts and thresholds expected below are tied to these
 * seeds.
 */
#include "library/generator/on_site_run.h"
#include "library/generator/on_site_simulator.h"
#include "library/generator/on_site_summary_row.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

namespace {

// TOnSiteRun is handed a sorted, unique TNameList, and it judges each logged call against that
// list.
TNameList validCalls(const QStringList &calls)
{
    TNameList list = TNameList::sortedUnique();
    list.addLines(calls);
    return list;
}

TEST(OnSiteRun, KeepsTheRulesOfARun)
{
    // The player is given in lower case, and the expected names show it upper-cased.
    TOnSiteRun run(QStringLiteral("q1abc"), QStringLiteral("2019-03-05-1407"),
                   validCalls({QStringLiteral("K1ABC"), QStringLiteral("DL2XY"), QStringLiteral("JA1ZZZ")}));
    run.log(30400, QStringLiteral("k1abc"));  // valid, new
    run.log(31000, QStringLiteral("K1ABC"));  // again: no timed line
    run.log(45500, QStringLiteral("DL2XX"));  // not valid: logged only
    run.log(46500, QStringLiteral(" dl2xy")); // valid after trimming
    run.log(97499, QStringLiteral("JA1ZZZ"));
    EXPECT_EQ(run.runName(), "Q1ABC_2019-03-05-1407");
    EXPECT_EQ(run.logFileName(), "Q1ABC_2019-03-05-1407.log");
    EXPECT_EQ(run.timedScoreFileName(), "TS_Q1ABC_2019-03-05-1407.txt");
    // The log holds every distinct entry in sorted order, the invalid DL2XX included; K1ABC
    // appears once and DL2XY appears trimmed and upper-cased.
    EXPECT_EQ(run.logLines(), QStringList({"DL2XX", "DL2XY", "JA1ZZZ", "K1ABC"}));
    // Each line is "second,calls,characters". 30400 ms rounds to 30 with K1ABC (5 characters).
    // 46500 ms falls on a half and goes to the even 46, adding DL2XY for 10 characters. 97499 ms
    // gives 97, adding JA1ZZZ for 16.
    EXPECT_EQ(run.timedScoreLines(), QStringList({"30,1,5", "46,2,10", "97,3,16"}));
    EXPECT_EQ(run.callsCopied(), 3);
    EXPECT_EQ(run.charsInCalls(), 16);
}

TEST(OnSiteRun, SecondsRoundAHalfToTheEvenNeighbour)
{
    // Pairs of milliseconds and expected seconds. 500 and 2500 sit on a half and go to the even 0
    // and 2, while 1500 goes up to the even 2.
    const qint64 cases[][2] = {{0, 0}, {499, 0}, {500, 0}, {501, 1}, {1500, 2}, {2500, 2}, {2501, 3}, {3499, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(TOnSiteRun::roundedSeconds(c[0]), c[1]) << c[0];
}

// The braces fill TOnSiteTotals in order: a file name built from the player, the player, its
// calls, then its characters.
TOnSiteTotals totals(const char *player, int calls, int chars)
{
    return {QStringLiteral("TS_%1_2020-01-01-1000.txt").arg(QLatin1String(player)), QString::fromLatin1(player), calls,
            chars};
}

TEST(OnSiteSummaryRow, WinnerTopAndRoundedUpAverage)
{
    const QList<TOnSiteTotals> eight = {totals("N1A", 35, 170), totals("K2BB", 41, 200), totals("W3CC", 38, 190),
                                        totals("DL4D", 20, 100), totals("G5EE", 12, 60),  totals("F6FF", 30, 150),
                                        totals("I7GG", 25, 120), totals("EA8H", 10, 50)};
    // 211 calls over 8 runs is 26.4, rounded up to 27.
    EXPECT_EQ(OnSiteSummaryRow("Alpha", eight, true, true, "20"), "Alpha,K2BB,41,27,14,YES,YES,20");
    // With two runs, N1A wins with 30 calls, and the average of 55 over 2 (27.5) is rounded up to
    // 28.
    EXPECT_EQ(OnSiteSummaryRow("Alpha", {totals("N1A", 30, 150), totals("K2BB", 25, 120)}, true, false, "20"),
              "Alpha,N1A,30,28,2,YES,NO,20");
    // With no runs the winner is shown as N/A and the counts are zero; the two flags print as YES
    // or NO and the last argument is passed through as text.
    EXPECT_EQ(OnSiteSummaryRow("Alpha", {}, false, false, "12"), "Alpha,N/A,0,0,0,NO,NO,12");
}

TEST(OnSiteSummaryRow, MoreCharactersBreakATieAndThenTheFileOrder)
{
    // On equal calls, K2BB wins with 101 characters against N1A's 95.
    EXPECT_EQ(OnSiteSummaryRow("B", {totals("N1A", 20, 95), totals("K2BB", 20, 101)}, true, true, "20"),
              "B,K2BB,20,20,0,YES,YES,20");
    // With calls and characters both equal, K2BB still wins; its file name TS_K2BB_… sorts before
    // TS_N1A_….
    EXPECT_EQ(OnSiteSummaryRow("B", {totals("N1A", 20, 95), totals("K2BB", 20, 95)}, true, true, "20"),
              "B,K2BB,20,20,0,YES,YES,20");
}

class OnSiteSimulatorTest : public ::testing::Test
{
protected:
    // Seeds 21 to 24 keep the caller calls, station calls, plan and simulator apart. gtest builds
    // the fixture again for each test, so every test sees the same ten runs.
    OnSiteSimulatorTest() : m_callSigns(TSeededRandom(21)), m_stationCalls(TSeededRandom(24))
    {
        TPileupSettings settings;
        settings.seed = 21;
        settings.minWpm = 24;
        settings.maxWpm = 34;
        QString error;
        EXPECT_TRUE(PlanPileup(settings, m_callSigns, m_stationCalls, TSeededRandom(22), &m_plan, &error));
        // The plan's calls are reserved before simulating, and the player checks below expect no
        // player to take one.
        for (const QString &call : m_plan.calls)
            m_stationCalls.reserve(call);
        m_runs = TOnSiteSimulator(m_plan, TSeededRandom(23)).simulate(10, m_stationCalls);
    }

    TCallSignGenerator m_callSigns;
    TCallSignGenerator m_stationCalls;
    TPileupPlan m_plan;
    QList<TOnSiteRun> m_runs;
};

TEST_F(OnSiteSimulatorTest, PlayersAreDistinctAndSignInTurnsOnOneDay)
{
    ASSERT_EQ(m_runs.size(), 10);
    QSet<QString> players;
    QString previous;
    for (const TOnSiteRun &run : m_runs) {
        EXPECT_FALSE(players.contains(run.player()));
        EXPECT_FALSE(m_plan.calls.contains(run.player()));
        EXPECT_NE(run.player(), m_plan.runningCall);
        EXPECT_FALSE(run.player().contains(u'/'));
        players.insert(run.player());
        // section(u'_', 1) keeps all after the first underscore, a stamp such as "2019-03-05-1407"
        // of 15 characters. Its first 10 characters are the date, which must match the first
        // run's. The stamp must also rise strictly; the empty starting value is below any stamp.
        const QString stamp = run.runName().section(u'_', 1);
        EXPECT_EQ(stamp.size(), 15);
        EXPECT_EQ(stamp.left(10), m_runs.first().runName().section(u'_', 1).left(10));
        EXPECT_GT(stamp, previous);
        previous = stamp;
    }
}

TEST_F(OnSiteSimulatorTest, CallsAreLoggedAfterTheyEndAndWithinTheAudio)
{
    // The end of the first chance to copy each call.
    QMap<int, qint64> firstEnd;
    // Only the first hearing listed for each call index is kept, with its end time in
    // milliseconds.
    for (const TCallHearing &hearing : HearingOfCalls(m_plan)) {
        if (!firstEnd.contains(hearing.callIndex))
            firstEnd.insert(hearing.callIndex, hearing.endMs);
    }
    const QList<qint64> endSeconds = firstEnd.values();
    for (const TOnSiteRun &run : m_runs) {
        qint64 previousSecond = 0;
        for (const QString &line : run.timedScoreLines()) {
            const QStringList fields = line.split(u',');
            ASSERT_EQ(fields.size(), 3);
            const qint64 second = fields[0].toLongLong();
            const int calls = fields[1].toInt();
            EXPECT_GE(second, previousSecond);
            // 300 is the run's length in seconds for the default plan length, which the plan tests
            // pin at 300 seconds.
            EXPECT_LE(second, 300);
            previousSecond = second;
            // By this second no more calls can be copied than have ended.
            const qsizetype ended = std::count_if(endSeconds.cbegin(), endSeconds.cend(),
                                                  [second](qint64 endMs) { return endMs <= second * 1000 + 500; });
            EXPECT_LE(calls, ended) << run.runName().toStdString() << " " << line.toStdString();
        }
    }
}

TEST_F(OnSiteSimulatorTest, SkillShowsAndMistakesLookHuman)
{
    int best = 0;
    // Starts far above any count, so the first run sets it.
    int worst = 1 << 30;
    int misCopied = 0;
    for (const TOnSiteRun &run : m_runs) {
        best = std::max(best, run.callsCopied());
        worst = std::min(worst, run.callsCopied());
        // Log lines include the invalid entries, so lines beyond the copied calls count as
        // miscopies.
        misCopied += int(run.logLines().size()) - run.callsCopied();
        EXPECT_LT(run.callsCopied(), m_plan.calls.size()); // nobody copies everything
    }
    // The best player copies over half the calls and the worst fewer than two thirds of the best,
    // which shows a spread of skill.
    EXPECT_GT(best, m_plan.calls.size() / 2);
    EXPECT_LT(worst, best * 2 / 3);
    EXPECT_GT(misCopied, 10);
    // skillOf pins the first of ten players at 950 and the last at 300.
    EXPECT_EQ(TOnSiteSimulator::skillOf(0, 10), 950);
    EXPECT_EQ(TOnSiteSimulator::skillOf(9, 10), 300);
}

} // namespace

namespace {

bool isValid(const TPileupPlan &plan, const QString &call)
{
    return plan.calls.contains(call);
}

// K1ABC -> ("K1", "ABC")
std::pair<QString, QString> prefixAndSuffix(const QString &call)
{
    // Only the part before any slash is used, scanned back from the end to its last digit. K1ABC
    // stops at '1', giving "K1" and "ABC"; a call with no digit gives an empty prefix and the
    // whole call as suffix.
    const QString home = call.section(u'/', 0, 0);
    qsizetype at = home.size() - 1;
    while (at >= 0 && !home.at(at).isDigit())
        --at;
    return {home.left(at + 1), home.mid(at + 1)};
}

} // namespace

TEST(OnSiteMistakes, AreOfTheKindsRealPlayersMake)
{
    // Three contest evenings of twenty players each.
    int partial = 0;
    int merged = 0;
    int queries = 0;
    int other = 0;
    for (const int seed : {31, 32, 33}) {
        // The contest preset with a per-seed seed; the generators, plan and simulator use seed,
        // +1, +2 and +3.
        TPileupSettings settings = FindPileupPreset("contest")->settings;
        settings.seed = seed;
        TCallSignGenerator callers{TSeededRandom(quint64(seed))};
        TCallSignGenerator stations{TSeededRandom(quint64(seed) + 1)};
        TPileupPlan plan;
        QString error;
        ASSERT_TRUE(PlanPileup(settings, callers, stations, TSeededRandom(quint64(seed) + 2), &plan, &error)) << error.toStdString();
        for (const QString &call : plan.calls)
            stations.reserve(call);
        const QList<TOnSiteRun> runs = TOnSiteSimulator(plan, TSeededRandom(quint64(seed) + 3)).simulate(20, stations);

        // The fragments the running station asked about in partial queries; logging one of them
        // counts as copying the query.
        QSet<QString> fragments;
        for (const TTransmission &t : plan.transmissions) {
            if (t.kind == TSendingKind::Partial)
                fragments.insert(t.fragment);
        }
        for (const TOnSiteRun &run : runs) {
            for (const QString &logged : run.logLines()) {
                if (isValid(plan, logged))
                    continue;
                // A partial copy is the start of some call that lacks at most two characters.
                const bool isPart = std::any_of(plan.calls.cbegin(), plan.calls.cend(), [&logged](const QString &call) {
                    return call.startsWith(logged) && call.size() - logged.size() <= 2;
                });
                bool isMerge = false;
                // A merge joins one call's prefix to another's suffix, for example K1 from K1ABC
                // and XY from DL2XY giving K1XY.
                for (const QString &a : plan.calls) {
                    for (const QString &b : plan.calls) {
                        if (a != b && logged == prefixAndSuffix(a).first + prefixAndSuffix(b).second)
                            isMerge = true;
                    }
                }
                // The order decides the kind: a query fragment is counted before a prefix, and a
                // prefix before a merge.
                if (fragments.contains(logged))
                    ++queries;
                else if (isPart)
                    ++partial;
                else if (isMerge)
                    ++merged;
                else
                    ++other; // a busted letter and the like
            }
        }
    }
    EXPECT_GT(partial, 10);
    EXPECT_GT(merged, 0);
    EXPECT_GT(queries, 0);
    EXPECT_GT(other, 30);
}

TEST(OnSiteMistakes, CallsAreLoggedAtTheFirstCopyAndSomeOutOfOrder)
{
    // The club-night preset with separate seeds 1 to 4 for callers, stations, plan and simulator.
    TPileupSettings settings = FindPileupPreset("club-night")->settings;
    settings.seed = 32;
    TCallSignGenerator callers(TSeededRandom(1));
    TCallSignGenerator stations(TSeededRandom(2));
    TPileupPlan plan;
    QString error;
    ASSERT_TRUE(PlanPileup(settings, callers, stations, TSeededRandom(3), &plan, &error)) << error.toStdString();
    for (const QString &call : plan.calls)
        stations.reserve(call);
    const QList<TOnSiteRun> runs = TOnSiteSimulator(plan, TSeededRandom(4)).simulate(10, stations);

    QMap<QString, qint64> firstEnd;
    QMap<QString, qint64> lastEnd;
    for (const TTransmission &t : plan.transmissions) {
        // Only sendings that carry the call are counted. insert overwrites, so firstEnd keeps the
        // earliest end and lastEnd the latest.
        if (!SendsCall(t))
            continue;
        const QString call = plan.calls.at(t.callIndex);
        if (!firstEnd.contains(call))
            firstEnd.insert(call, plan.samplesToMs(t.endSample));
        lastEnd.insert(call, plan.samplesToMs(t.endSample));
    }
    int beforeLastSending = 0;
    int outOfOrder = 0;
    for (const TOnSiteRun &run : runs) {
        // Starts at -1 so a run's first typed call is never out of order.
        qint64 previousFirstEnd = -1;
        for (const TOnSiteRun::TTyped &typed : run.typed()) {
            if (!firstEnd.contains(typed.call))
                continue;
            // Logged once copied, while the caller was still to call again.
            beforeLastSending += typed.atMs < lastEnd.value(typed.call) ? 1 : 0;
            // A call is out of order when its first sending ended before that of the call typed
            // just before it.
            outOfOrder += firstEnd.value(typed.call) < previousFirstEnd ? 1 : 0;
            previousFirstEnd = firstEnd.value(typed.call);
        }
    }
    EXPECT_GT(beforeLastSending, 10);
    EXPECT_GT(outOfOrder, 0);
}
