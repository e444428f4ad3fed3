/*
 * Tests the badge data alone, without events or views, as a set of item names per category. Its
 * main concern is when a category exists: clearing an item leaves an empty category behind, while
 * removing the last item or clearing the whole category drops it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/bulletpoints/domain/BulletPointsData.h"

namespace {

TEST(BulletPointsData, AddClearAndRemoveKeepTheirCategoryRules)
{
    BulletPointsData data;
    EXPECT_FALSE(data.HasBulletPoint("DailyRewards"));

    data.AddBulletPoint("DailyRewards", "ClaimWelcomeGift");
    data.AddBulletPoint("DailyRewards", "ClaimWelcomeGift");
    data.AddBulletPoint("DailyRewards", "ClaimDailyGift");
    // Items come back sorted by name and not in the order added: "ClaimDailyGift" is first
    // although it was added last.
    EXPECT_EQ(data.GetActiveItemsInCategory("DailyRewards"),
              (std::vector<std::string>{"ClaimDailyGift", "ClaimWelcomeGift"}))
        << "an item added twice is one entry";

    data.ClearBulletPoint("DailyRewards", "ClaimDailyGift");
    data.ClearBulletPoint("DailyRewards", "ClaimWelcomeGift");
    data.ClearBulletPoint("Missing", "Anything"); // harmless
    // Asked with a category alone, HasBulletPoint tells whether the category exists, not whether
    // it holds an item.
    EXPECT_TRUE(data.HasBulletPoint("DailyRewards")) << "clearing leaves the empty category";
    EXPECT_FALSE(data.HasBulletPoint("DailyRewards", "ClaimWelcomeGift"));
    EXPECT_TRUE(data.GetActiveItemsInCategory("DailyRewards").empty());

    // Fills the emptied category again, so that Remove is tested from two items down to none.
    data.AddBulletPoint("DailyRewards", "ClaimWelcomeGift");
    data.AddBulletPoint("DailyRewards", "ClaimDailyGift");
    data.Remove("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(data.HasBulletPoint("DailyRewards")) << "one item is left";
    data.Remove("DailyRewards", "ClaimDailyGift");
    EXPECT_FALSE(data.HasBulletPoint("DailyRewards")) << "removing the last item drops the category";
    data.Remove("DailyRewards", "ClaimDailyGift"); // harmless

    data.AddBulletPoint("Shop", "Sword");
    data.AddBulletPoint("Shop", "Shield");
    data.ClearAllInCategory("Shop");
    EXPECT_FALSE(data.HasBulletPoint("Shop"));
    // "DailyRewards" was dropped above and "Shop" just now, so no category is left, not even an
    // empty one.
    EXPECT_TRUE(data.ActiveBulletPoints().empty());
}

TEST(BulletPointsData, TheItemsOfAMissingCategoryAreAnErrorNamingIt)
{
    const BulletPointsData data;
    try {
        (void)data.GetActiveItemsInCategory("DailyRewards");
        // Reached when the call returns normally, which would mean that a missing category passes
        // for an empty one.
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("DailyRewards"), std::string::npos);
    }
}

} // namespace
