/*
 * Checks the rules TPileupName applies to a pileup folder name and the folder paths TPileupStore
 * builds from one. A parameter table pairs each text with whether it should be a name. The one
 * parameterised test runs both fromText and isValid on each row, so the two can never disagree,
 * and a name that is accepted must keep its text exactly. Separate tests check that names compare
 * regardless of case and that store paths join a root with the name.
 */
#include "store/pileup_name.h"
#include "store/pileup_store.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: name labels the case and becomes the test name through CaseName, text is
// tried as a pileup name, and valid is the expected verdict.
struct NameCase
{
    std::string name;
    QString text;
    bool valid;
};

class PileupNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(PileupNames, OnlyAPortableFolderNameWithoutACommaIsAName)
{
    const NameCase &c = GetParam();
    const std::optional<TPileupName> name = TPileupName::fromText(c.text);
    EXPECT_EQ(name.has_value(), c.valid);
    EXPECT_EQ(TPileupName::isValid(c.text), c.valid);
    if (name) {
        EXPECT_EQ(name->text(), c.text); // taken as it stands, never changed
    }
}

// The rows probe both sides of the length limit. MaxLength + 1 fails and MaxLength passes, even
// when every character is a three-byte UTF-8 character, so the limit is not a UTF-8 byte count.
// "Contest" passes where "CON" fails, so a device name counts only as the whole name or before an
// extension.
INSTANTIATE_TEST_SUITE_P(
    PileupName, PileupNames,
    ::testing::Values(NameCase{"parent then name", "../Alpha", false}, NameCase{"two levels", "Club/Night", false},
                      NameCase{"backslash", "a\\b", false}, NameCase{"parent", "..", false},
                      NameCase{"here", ".", false}, NameCase{"comma", "x,y", false},
                      NameCase{"comma and blank", "Club, Night", false}, NameCase{"trailing dot", "Alpha.", false},
                      NameCase{"trailing blank", "Alpha ", false}, NameCase{"device", "CON", false},
                      NameCase{"device any case with extension", "lpt1.txt", false},
                      NameCase{"empty", "", false}, NameCase{"colon", "C:Alpha", false},
                      NameCase{"star", "Alpha*", false}, NameCase{"tab inside", "Al\tpha", false},
                      NameCase{"line end inside", "Al\npha", false},
                      NameCase{"just too long", QString(TPileupName::MaxLength + 1, u'A'), false},
                      NameCase{"longest", QString(TPileupName::MaxLength, u'A'), true},
                      NameCase{"longest beyond ascii", QString(TPileupName::MaxLength, QChar(0x65E5)), true},
                      NameCase{"plain", "Alpha", true}, NameCase{"blanks and digits", "Demo Gentle 2", true},
                      NameCase{"inner dots", "CQ WW 2019.1", true},
                      NameCase{"beyond ascii", QString::fromUtf8("\xC3\x9C" "bung Caf\xC3\xA9 \xE6\x97\xA5"), true},
                      NameCase{"device as a word", "Contest", true}),
    CaseName());

TEST(PileupName, ComparesWithoutRegardToCase)
{
    EXPECT_EQ(*TPileupName::fromText("Alpha"), *TPileupName::fromText("ALPHA"));
    EXPECT_NE(*TPileupName::fromText("Alpha"), *TPileupName::fromText("Bravo"));
}

TEST(PileupName, TheStoresPathsStayInsideItsTwoFolders)
{
    // The data root ends in a slash and the program root does not. Both still give single-slash
    // paths, so the store accepts either form.
    const TPileupStore store("/p", "/d/");
    const TPileupName name = *TPileupName::fromText("Alpha");
    EXPECT_EQ(store.programPileupFolder(name), "/p/Alpha");
    EXPECT_EQ(store.wavesAndChecksFolder(name), "/p/Alpha/WavesAndChecks");
    EXPECT_EQ(store.dataPileupFolder(name), "/d/Alpha");
    EXPECT_EQ(store.reportsFolder(name), "/d/Alpha/Reports");
}

} // namespace
