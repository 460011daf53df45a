/*
 * Checks the token helpers: splitting on a set of separator characters, reading a leading or a
 * whole integer, trimming control characters, and visiting tokens until the visitor stops.
 */
#include "common/text_tokens.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTokens, RunsOfSeparatorsCountAsOne)
{
    // Any character of the separator set splits, a run of them counts as one, and leading or
    // trailing runs give no empty token. A space is not a separator here, so " 5" keeps it.
    EXPECT_EQ(splitTokens(u",,Alpha,N/A,,0,0,0,YES,NO, 5", u","),
              QStringList({"Alpha", "N/A", "0", "0", "0", "YES", "NO", " 5"}));
    EXPECT_EQ(splitTokens(u"K1ABC__2019-03-05-1407,12,45", u",_"),
              QStringList({"K1ABC", "2019-03-05-1407", "12", "45"}));
    EXPECT_TRUE(splitTokens(u",,,", u",").isEmpty());
}

TEST(TextTokens, FirstCommaField)
{
    EXPECT_EQ(firstCommaField(",,Alpha,N/A"), "Alpha");
    EXPECT_EQ(firstCommaField("NoComma"), "NoComma");
    EXPECT_EQ(firstCommaField(""), "");
}

TEST(TextTokens, LeadingInteger)
{
    // Reading skips leading blanks, takes an optional sign and stops at the first non-digit. No
    // digits give 0, and an overflow is held at 2147483647.
    EXPECT_EQ(leadingInteger(u"45"), 45);
    EXPECT_EQ(leadingInteger(u" 12"), 12);
    EXPECT_EQ(leadingInteger(u"12 "), 12);
    EXPECT_EQ(leadingInteger(u"-7x"), -7);
    EXPECT_EQ(leadingInteger(u"+3"), 3);
    EXPECT_EQ(leadingInteger(u"NO"), 0);
    EXPECT_EQ(leadingInteger(u""), 0);
    EXPECT_EQ(leadingInteger(u"99999999999"), 2147483647);
}

TEST(TextTokens, TrimControlsRemovesBlanksAndControlCharacters)
{
    EXPECT_EQ(trimControls("\t Q1ABC \x01"), "Q1ABC");
    EXPECT_EQ(trimControls("   "), "");
    EXPECT_EQ(trimmedControls(u"\r Q1 ABC\n"), u"Q1 ABC");
    EXPECT_TRUE(trimmedControls(u" \t").isEmpty());
}

TEST(TextTokens, WholeInteger)
{
    const struct
    {
        const char16_t *text;
        qint64 value;
    } cases[] = {{u"45", 45},   {u"007", 7},           {u" 12 ", 12},          {u"-3", -3}, {u"+8", 8},
                 {u"1 2", 0},   {u"12x", 0},           {u"", 0},               {u"-", 0},   {u"  ", 0},
                 {u"0", 0},     {u"99999999999", 2147483647}, {u"-99999999999", -2147483648LL}};
    for (const auto &c : cases)
        EXPECT_EQ(wholeInteger(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextTokens, TokensAreVisitedUntilTheVisitorStops)
{
    QStringList seen;
    // The visitor returns false after the second token, so c is never seen, and the empty field
    // between a and b is skipped.
    forEachToken(u",a,,b,c", u",", [&seen](QStringView token) {
        seen.append(token.toString());
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, QStringList({"a", "b"}));
}

} // namespace
