/*
 * Drives parseMinute through a table of texts, each marked valid or not, and for every text it
 * accepts also checks the length of the run stamp that formatRunStamp makes from the parsed
 * moment.
 */
#include "common/date_time.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

struct MinuteCase
{
    const char *name;
    const char *text;
    bool valid;
};

class ParseMinute : public ::testing::TestWithParam<MinuteCase>
{
};

// The command line's --now: exactly "yyyy-mm-dd hh:nn", blanks around it allowed.
TEST_P(ParseMinute, TakesOnlyTheExactForm)
{
    // Each case holds the text, the expected validity and a name for the test.
    const MinuteCase &c = GetParam();
    const QDateTime moment = parseMinute(QString::fromUtf8(c.text));
    EXPECT_EQ(moment.isValid(), c.valid) << c.text;
    if (c.valid) {
        // A run stamp such as 2019-03-05-1407 has fifteen characters: ten of date, a dash and four
        // of time.
        EXPECT_EQ(formatRunStamp(moment).size(), 15) << c.text;
    }
}

// The cases test the edges: only four-digit years with no sign, two-digit fields, a real calendar
// day, hours below 24, no seconds, and no empty text.
INSTANTIATE_TEST_SUITE_P(
    DateTime, ParseMinute,
    ::testing::Values(MinuteCase{"plain", "2019-03-05 14:07", true},
                      MinuteCase{"blanks around", "  2018-11-29 15:30 ", true},
                      MinuteCase{"first year", "0001-01-01 00:00", true},
                      MinuteCase{"negative year", "-0001-01-01 00:00", false},
                      MinuteCase{"five digit year", "10000-01-01 00:00", false},
                      MinuteCase{"one digit month", "2019-3-05 14:07", false},
                      MinuteCase{"plus sign", "+2019-03-05 14:07", false},
                      MinuteCase{"no such day", "2019-02-30 10:00", false},
                      MinuteCase{"hour 24", "2019-03-05 24:00", false},
                      MinuteCase{"run stamp form", "2019-03-05-1407", false},
                      MinuteCase{"seconds", "2019-03-05 14:07:00", false},
                      MinuteCase{"empty", "", false}),
    CaseName());

} // namespace
