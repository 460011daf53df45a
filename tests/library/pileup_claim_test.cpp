#include "library/pileup_claim.h"
#include "store/pileup_name_check.h"
#include "support/pileup_tree.h"

#include <gtest/gtest.h>

namespace {

// Two stations on one data folder: each checked the name when its dialog
// opened, and the second to get the lock finds the name taken since.
TEST(PileupClaim, ANameTakenSinceTheCheckIsRefused)
{
    PileupTree pileups;
    pileups.tree.makeFolder("data");
    const TNameList checked = TakenPileupNames(pileups.store, TNameList::sortedUnique());
    ASSERT_TRUE(ClaimPileupName(pileups.store, "Sprint", pileups.tree.path("data/ScoreHistory.csv"), checked).ok());
    EXPECT_TRUE(pileups.tree.exists("data/Sprint"));

    const TStatus second = ClaimPileupName(pileups.store, "SPRINT", pileups.tree.path("data/ScoreHistory.csv"), checked);
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.problem().text, "A pileup of this name already exists - Please try anothter");
    // A name the check already knew as taken is the caller's to add to.
    TNameList knew = TNameList::sortedUnique();
    knew.addLines({"Sprint"});
    EXPECT_TRUE(ClaimPileupName(pileups.store, "Sprint", pileups.tree.path("data/ScoreHistory.csv"), knew).ok());
}

} // namespace
