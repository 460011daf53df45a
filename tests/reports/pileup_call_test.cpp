/*
 * Checks how TPileupCall marks one valid-calls line against a player's log, and how
 * CompareReportCalls orders the marked calls. Each call starts unmarked. MarkInLog sets the flag,
 * and FormatReportLine appends ",YES" or ",NO" to the valid line exactly as given. The last test
 * feeds the same random inputs through TReportCalls, which does the marking and sorting in one
 * pass, and requires the same lines.
 */
#include "reports/pileup_call.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

TEST(PileupCall, MarksACallTheWayScoringCountsIt)
{
    const struct
    {
        const char *name;
        QString validCall;
        QStringList log;
        // A log line matches when, trimmed, it equals the valid line in any case. The valid line
        // itself is not trimmed, so "K1ABC " matches nothing, and an empty valid line matches no
        // line, not even an empty one.
        bool inLog;
    } cases[] = {
        {"same text", "K1ABC", {"W9XYZ", "K1ABC"}, true},
        {"other case", "K1ABC", {"k1abc"}, true},
        {"blanks around the logged call", "K1ABC", {"K1ABC ", " W9XYZ"}, true},
        {"valid line with blanks never matches", "K1ABC ", {"K1ABC", "K1ABC "}, false},
        {"not logged", "K1ABC", {"K1AB", "K1ABCD"}, false},
        {"empty valid line against blank log lines", "", {"", "  "}, false},
        {"empty log", "K1ABC", {}, false},
    };
    for (const auto &c : cases) {
        TPileupCall call(c.validCall);
        EXPECT_FALSE(call.GetIsInPlayerLog());
        call.MarkInLog(c.log);
        EXPECT_EQ(call.GetIsInPlayerLog(), c.inLog) << c.name;
        // The valid line is printed untouched, blanks included, so "K1ABC " with no match gives
        // "K1ABC ,NO".
        EXPECT_EQ(call.FormatReportLine(), c.validCall + (c.inLog ? ",YES" : ",NO")) << c.name;
    }
}

TEST(PileupCall, LongLinesAreKeptWhole)
{
    const QString longCall = QString(30, u'K');
    TPileupCall call(longCall);
    call.MarkInLog({longCall});
    EXPECT_EQ(call.GetValidCall(), longCall);
    EXPECT_EQ(call.FormatReportLine(), longCall + ",YES");
}

TEST(PileupCall, LoggedCallsComeFirstThenByCall)
{
    TPileupCallList calls;
    for (const char *line : {"w9xyz", "K1ABC", "a1bc", "Q2RS", "B3CD"})
        calls.add(new TPileupCall(line));
    for (TPileupCall *call : calls)
        call->MarkInLog({"Q2RS", "W9XYZ"});
    // Q2RS and w9xyz (matched in any case) are logged, so they lead. Inside each group the order
    // ignores case, which puts a1bc before B3CD and K1ABC.
    calls.sort(CompareReportCalls);
    QStringList lines;
    for (const TPileupCall *call : calls)
        lines.append(call->FormatReportLine());
    EXPECT_EQ(lines, QStringList({"Q2RS,YES", "w9xyz,YES", "a1bc,NO", "B3CD,NO", "K1ABC,NO"}));
}

// Prepared once for many reports, the calls come out as marking each with
// MarkInLog and sorting with CompareReportCalls gives them.
TEST(PileupCall, PreparedCallsListAsMarkingAndSortingDo)
{
    // A fixed seed makes every round repeatable, so the round number printed on a failure points
    // to one case.
    QRandomGenerator random(7);
    // The words include case pairs, a trailing blank, an empty and a blank line, and accented
    // letters in both cases, so case folding beyond ASCII is compared too.
    const QStringList words = {"K1ABC", "k1abc", "W9XYZ", "w9xyz ", "", " ", "Q2RS", "A1BC", "\u00e9T", "\u00c9t"};
    const auto pick = [&](int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(words.at(random.bounded(words.size())));
        return lines;
    };
    for (int round = 0; round < 200; ++round) {
        const QStringList valid = pick(static_cast<int>(random.bounded(12)));
        const QStringList log = pick(static_cast<int>(random.bounded(8)));
        TPileupCallList calls;
        for (const QString &line : valid) {
            auto *call = new TPileupCall(line);
            call->MarkInLog(log);
            calls.add(call);
        }
        calls.sort(CompareReportCalls);
        QStringList expected;
        for (const TPileupCall *call : calls)
            expected.append(call->FormatReportLine());
        // DetailLines takes the log as one newline-joined text, while MarkInLog took it as a list;
        // both must give the same lines in the same order.
        ASSERT_EQ(TReportCalls(valid).DetailLines(log.join(u'\n')), expected) << round;
    }
}

} // namespace
