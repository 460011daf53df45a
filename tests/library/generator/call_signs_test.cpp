/*
 * Tests the call-sign generator, the call-list parser and the mis-copy helper. The generator is
 * seeded, so tests draw thousands of calls and check shape, uniqueness, allowed call areas and
 * country shares, and that one seed repeats one sequence. Reserved calls and club lists limit what
 * it draws. MisCopy must always give a single human slip: a look-alike character, a swap, a
 * dropped character or an extra dit.
 */
#include "library/generator/call_sign_generator.h"
#include "library/generator/mis_copy.h"
#include "library/generator/morse_code.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

TEST(CallSignGenerator, GivesPlausibleDistinctCallsFromManyCountries)
{
    TCallSignGenerator generator(TSeededRandom(42));
    // A home call: a prefix of one or two characters (a letter, or a digit
    // and a letter, or a letter and a digit), the call area, a suffix of
    // letters; then perhaps /P, /M, /QRP or another call area, or before it
    // a visitor's prefix.
    const QString home = QStringLiteral("([A-Z]{1,2}|[0-9][A-Z]|[A-Z][0-9])[0-9][A-Z]{1,3}");
    // Group 2 is a visitor's prefix and group 3 the home call, which must equal homeCall(), so
    // homeCall strips both the visitor prefix and any suffix.
    const QRegularExpression shape(QStringLiteral("^(([A-Z0-9]{1,3})/)?(%1)(/(P|M|QRP|[0-9]))?$").arg(home));
    QSet<QString> calls;
    QSet<QString> homes;
    QSet<QString> prefixes;
    QSet<int> lengths;
    int portable = 0;
    int areaMoves = 0;
    int visitors = 0;
    int oneLetterSuffix = 0;
    const QRegularExpression portableForm("/(P|M|QRP)$");
    const QRegularExpression areaMove("/[0-9]$");
    const QRegularExpression shortSuffix("[0-9][A-Z]$");
    for (int i = 0; i < 3000; ++i) {
        const QString call = generator.next();
        const QRegularExpressionMatch match = shape.match(call);
        ASSERT_TRUE(match.hasMatch()) << call.toStdString();
        EXPECT_TRUE(CallSignProblem(call).isEmpty()) << call.toStdString();
        EXPECT_FALSE(calls.contains(call)) << call.toStdString();
        const QString homeCall = TCallSignGenerator::homeCall(call);
        EXPECT_EQ(homeCall, match.captured(3));
        EXPECT_FALSE(homes.contains(homeCall)) << call.toStdString(); // never DL1ABC and DL1ABC/P
        calls.insert(call);
        homes.insert(homeCall);
        // The first two characters give a rough count of prefixes: at least 150 distinct ones must
        // turn up in 3000 calls.
        prefixes.insert(homeCall.left(2));
        lengths.insert(int(homeCall.size()));
        portable += portableForm.match(call).hasMatch() ? 1 : 0;
        areaMoves += areaMove.match(call).hasMatch() ? 1 : 0;
        visitors += match.captured(2).isEmpty() ? 0 : 1;
        oneLetterSuffix += shortSuffix.match(homeCall).hasMatch() ? 1 : 0;
    }
    EXPECT_GE(prefixes.size(), 150);
    EXPECT_TRUE(lengths.contains(3) && lengths.contains(4) && lengths.contains(5) && lengths.contains(6));
    // The portable and visiting forms and short contest calls turn up, but
    // plain calls are the rule.
    EXPECT_GT(portable, 10);
    EXPECT_GT(areaMoves, 10);
    EXPECT_GT(visitors, 20);
    EXPECT_GT(oneLetterSuffix, 30);
    // Together the three forms must stay under 300 of the 3000 calls, below one in ten.
    EXPECT_LT(portable + areaMoves + visitors, 300);
}

TEST(CallSignGenerator, OnlyCallAreasThatExistForThePrefix)
{
    TCallSignGenerator generator(TSeededRandom(7));
    const struct
    {
        const char *prefix;
        const char *areas;
    } rules[] = {{"7K", "1234"}, {"7L", "1234"}, {"7M", "1234"}, {"7N", "1234"}, {"HB", "09"},
                 {"VA", "1234567"}, {"KH", "6"}, {"KL", "7"}, {"KP", "4"}, {"3A", "2"},  {"MM", "036"}, {"G", "034"}, {"M", "03567"}};
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString home = TCallSignGenerator::homeCall(generator.next());
        for (const auto &rule : rules) {
            const qsizetype area = qsizetype(qstrlen(rule.prefix));
            // A rule applies only when a digit follows the prefix. For "HB9ABC" the '9' at index 2
            // must be in "09"; a home like "GM3ABC" starts with "G" but has 'M' next, so the "G"
            // rule skips it.
            if (home.startsWith(QLatin1String(rule.prefix)) && home.size() > area && home.at(area).isDigit()) {
                EXPECT_TRUE(QLatin1String(rule.areas).contains(home.at(area))) << home.toStdString();
                ++checked;
            }
        }
    }
    // Requiring over 50 matches keeps the test from passing with no rule ever applied.
    EXPECT_GT(checked, 50);
}

TEST(CallSignGenerator, ACountrysShareFollowsContestActivity)
{
    TCallSignGenerator generator(TSeededRandom(11));
    int usa = 0;
    int japan = 0;
    int germany = 0;
    int rare = 0; // Africa's few
    const QRegularExpression usaCall("^(K|N|W|A[A-L])[A-Z]?[0-9]");
    const QRegularExpression japanCall("^(J[A-S]|7[K-N])[0-9]");
    const QRegularExpression germanCall("^D[A-R][0-9]");
    const QRegularExpression africanCall("^(CN|D4|SU|5H|5Z|ZD|9J|9G|5N)[0-9]");
    const int total = 10000;
    for (int i = 0; i < total; ++i) {
        const QString home = TCallSignGenerator::homeCall(generator.next());
        usa += usaCall.match(home).hasMatch() ? 1 : 0;
        japan += japanCall.match(home).hasMatch() ? 1 : 0;
        germany += germanCall.match(home).hasMatch() ? 1 : 0;
        rare += africanCall.match(home).hasMatch() ? 1 : 0;
    }
    // Out of 10000 calls: over 1000 from the USA, over 400 each from Japan and Germany, and
    // between 1 and 99 from the rare African prefixes.
    EXPECT_GT(usa, total / 10);
    EXPECT_GT(japan, total / 25);
    EXPECT_GT(germany, total / 25);
    EXPECT_GT(rare, 0);
    EXPECT_LT(rare, total / 100);
}

TEST(CallSignGenerator, AClubListIsUsedOnceInASeededOrder)
{
    const QStringList list = {"K1ABC", "DL2XY", "G4ZZZ/P", "JA1QRP", "OK1RR"};
    TCallSignGenerator first(TSeededRandom(5));
    first.useList(list);
    // The reserved call is left out of the list; once the list is used up, next() returns an empty
    // string, which ends the loop.
    first.reserve("JA1QRP");
    QStringList drawn;
    for (QString call = first.next(); !call.isEmpty(); call = first.next())
        drawn << call;
    EXPECT_EQ(drawn.size(), 4);
    EXPECT_FALSE(drawn.contains("JA1QRP"));
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()), QSet<QString>({"K1ABC", "DL2XY", "G4ZZZ/P", "OK1RR"}));
    // The same seed and list draw the same order.
    TCallSignGenerator second(TSeededRandom(5));
    second.useList(list);
    second.reserve("JA1QRP");
    for (const QString &call : drawn)
        EXPECT_EQ(second.next(), call);
    EXPECT_TRUE(second.next().isEmpty());
}

struct CallListCase
{
    const char *name;
    QStringList lines;
    bool ok;
    QStringList calls;
    const char *errorPart;
};

void PrintTo(const CallListCase &c, std::ostream *os)
{
    *os << c.name;
}

class CallListTest : public ::testing::TestWithParam<CallListCase>
{
};

TEST_P(CallListTest, ReadsOneCallALine)
{
    QStringList calls;
    QString error;
    // ParseCallList trims, upper-cases, skips blank lines and drops repeats whatever their case; a
    // failure's error names the line or the rule broken.
    EXPECT_EQ(ParseCallList(GetParam().lines, &calls, &error), GetParam().ok) << error.toStdString();
    if (GetParam().ok) {
        EXPECT_EQ(calls, GetParam().calls);
    } else {
        EXPECT_TRUE(error.contains(QLatin1String(GetParam().errorPart))) << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallListTest,
    ::testing::Values(
        CallListCase{"plain", {"K1ABC", "DL2XY"}, true, {"K1ABC", "DL2XY"}, ""},
        CallListCase{"blanks and case", {"  k1abc ", "", "\tdl2xy/p", "   "}, true, {"K1ABC", "DL2XY/P"}, ""},
        CallListCase{"repeats dropped", {"K1ABC", "k1abc", "W1AW"}, true, {"K1ABC", "W1AW"}, ""},
        CallListCase{"a comma", {"K1ABC", "K1AB,C"}, false, {}, "line 2"},
        CallListCase{"no digit", {"TEST"}, false, {}, "line 1"},
        CallListCase{"too long", {"K1ABCDEFGHIJKL"}, false, {}, "3 to 12"},
        CallListCase{"slash at the end", {"K1ABC/"}, false, {}, "\"/\""},
        CallListCase{"empty", {"", " "}, false, {}, "no calls"}),
    CaseName());

TEST(CallSignGenerator, NeverGivesAReservedCallAndRepeatsWithItsSeed)
{
    TCallSignGenerator first(TSeededRandom(9));
    TCallSignGenerator second(TSeededRandom(9));
    QStringList firstCalls;
    for (int i = 0; i < 200; ++i) {
        firstCalls << first.next();
        EXPECT_EQ(second.next(), firstCalls.last());
    }
    TCallSignGenerator reserving(TSeededRandom(9));
    for (const QString &call : firstCalls.mid(0, 100))
        reserving.reserve(call.toLower());
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(firstCalls.mid(0, 100).contains(reserving.next()));
}

TEST(MisCopy, LookAlikesDifferByADitOrSo)
{
    const struct
    {
        char character;
        const char *mustInclude;
    } cases[] = {{'S', "HI"}, {'H', "S5"}, {'E', "I"}, {'U', "V"}, {'V', "U4"}, {'B', "6D"}, {'6', "B"}};
    for (const auto &c : cases) {
        const QString lookAlikes = LookAlikes(QLatin1Char(c.character));
        for (const char *other = c.mustInclude; *other; ++other)
            EXPECT_TRUE(lookAlikes.contains(QLatin1Char(*other))) << c.character << " / " << *other;
    }
    // Every pair is a character whose code gains or loses an element.
    for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789")) {
        for (const QChar other : LookAlikes(c)) {
            const qsizetype a = MorsePattern(c).size();
            const qsizetype b = MorsePattern(other).size();
            EXPECT_LE(std::abs(a - b), 1) << c.toLatin1() << other.toLatin1();
        }
    }
}

// Whether `copy` is `call` with one character changed, lost, or swapped
// with its neighbour, or with a dit added at the end.
bool isOneSlip(const QString &call, const QString &copy)
{
    // E is one dit, so this is a stray dit sent after the call: K1AB becomes K1ABE.
    if (copy == call + u'E')
        return true;
    if (copy.size() == call.size()) {
        QList<qsizetype> differ;
        for (qsizetype i = 0; i < call.size(); ++i) {
            if (call[i] != copy[i])
                differ << i;
        }
        // One differing position must hold a look-alike; two must be neighbours exchanged, as
        // K1ABC against K1BAC.
        if (differ.size() == 1)
            return LookAlikes(call[differ[0]]).contains(copy[differ[0]]);
        return differ.size() == 2 && differ[1] == differ[0] + 1 && call[differ[0]] == copy[differ[1]]
               && call[differ[1]] == copy[differ[0]];
    }
    // Otherwise the copy must be the call with one character removed.
    for (qsizetype i = 0; i < call.size(); ++i) {
        if (QString(call).remove(i, 1) == copy)
            return true;
    }
    return false;
}

TEST(MisCopy, MakesOneHumanSlipAndNeverTheCallItself)
{
    TSeededRandom random(5);
    TCallSignGenerator generator(TSeededRandom(6));
    // These calls hold repeated neighbours, which a swap would leave unchanged, yet the copy must
    // still differ.
    const QStringList awkward = {QStringLiteral("QQ0QQ"), QStringLiteral("K1AA"), QStringLiteral("M0TOM")};
    for (int i = 0; i < 2000; ++i) {
        const QString call = i < awkward.size() ? awkward[i] : generator.next();
        const QString copy = MisCopy(call, random);
        EXPECT_NE(copy, call);
        // A dropped character must still leave three: K1AA may lose one character but no more.
        EXPECT_GE(copy.size(), 3);
        EXPECT_TRUE(isOneSlip(call, copy)) << call.toStdString() << " -> " << copy.toStdString();
    }
}

} // namespace
