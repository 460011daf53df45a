#include "library/generator/call_sign_generator.h"
#include "library/generator/mis_copy.h"
#include "library/generator/morse_code.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

TEST(CallSignGenerator, GivesPlausibleDistinctCallsFromManyCountries)
{
    TCallSignGenerator generator(TSeededRandom(42));
    // A prefix of one or two characters (a letter, or a digit and a letter,
    // or a letter and a digit), the call's digit, a suffix of letters.
    const QRegularExpression shape(QStringLiteral("^([A-Z]{1,2}|[0-9][A-Z]|[A-Z][0-9])[0-9][A-Z]{1,3}$"));
    QSet<QString> calls;
    QSet<QString> prefixes;
    QSet<int> lengths;
    for (int i = 0; i < 3000; ++i) {
        const QString call = generator.next();
        ASSERT_TRUE(shape.match(call).hasMatch()) << call.toStdString();
        EXPECT_FALSE(calls.contains(call)) << call.toStdString();
        calls.insert(call);
        prefixes.insert(call.left(2));
        lengths.insert(int(call.size()));
    }
    EXPECT_GE(prefixes.size(), 100);
    EXPECT_TRUE(lengths.contains(4) && lengths.contains(5) && lengths.contains(6));
}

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
    if (copy == call + u'E')
        return true;
    if (copy.size() == call.size()) {
        QList<qsizetype> differ;
        for (qsizetype i = 0; i < call.size(); ++i) {
            if (call[i] != copy[i])
                differ << i;
        }
        if (differ.size() == 1)
            return LookAlikes(call[differ[0]]).contains(copy[differ[0]]);
        return differ.size() == 2 && differ[1] == differ[0] + 1 && call[differ[0]] == copy[differ[1]]
               && call[differ[1]] == copy[differ[0]];
    }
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
    const QStringList awkward = {QStringLiteral("QQ0QQ"), QStringLiteral("K1AA"), QStringLiteral("M0TOM")};
    for (int i = 0; i < 2000; ++i) {
        const QString call = i < awkward.size() ? awkward[i] : generator.next();
        const QString copy = MisCopy(call, random);
        EXPECT_NE(copy, call);
        EXPECT_GE(copy.size(), 3);
        EXPECT_TRUE(isOneSlip(call, copy)) << call.toStdString() << " -> " << copy.toStdString();
    }
}

} // namespace
