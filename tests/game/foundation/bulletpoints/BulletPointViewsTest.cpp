/*
 * Follows a badge from the use cases to its icon: activating or deactivating an item changes the
 * shared data and is announced on two events, one named after the category and one after the item,
 * and the views listening there switch their icons. An achieved event carries the category and
 * item, while a failed one carries nothing, so a view has to look up the present state after a
 * failure. The tests run the use cases from the container and mostly read the icon images, adding
 * the data, the log or subscriber counts where the icon alone would not tell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/bulletpoints/domain/BulletPointChangedEvent.h"
#include "game/foundation/bulletpoints/infrastructure/BulletPointWithCategoryAndIDView.h"
#include "game/foundation/bulletpoints/infrastructure/BulletPointWithCategoryView.h"
#include "tests/game/foundation/bulletpoints/BulletPointsFixture.h"

namespace bulletpointstest {
namespace {

class BulletPointViews : public BulletPointsSceneTest {};

TEST_F(BulletPointViews, TheUseCasesAnnounceOnTheCategoryAndTheItemEvents)
{
    start();
    std::vector<std::string> heard;
    // Category and item events come from the same registry by plain name and have the same payload
    // type, so one loop covers both.
    for (const char* name : {"DailyRewards", "ClaimWelcomeGift"}) {
        auto event = provider().GetBEvent<BulletPointChangedEvent>(name);
        event->OnAchieve().Subscribe([&heard, name](const BulletPointChangedEvent& evt) {
            heard.push_back(std::string(name) + " achieved " + evt.CategoryId + "/" + evt.ItemId +
                            (evt.IsActive ? " active" : " inactive"));
        });
        event->OnFail().Subscribe([&heard, name] { heard.push_back(std::string(name) + " failed"); });
    }

    activate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(data().HasBulletPoint("DailyRewards", "ClaimWelcomeGift"))
        << "the container's use cases share the one data";
    deactivate().Run("DailyRewards", "ClaimWelcomeGift");

    // The category event comes before the item event in both directions.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"DailyRewards achieved DailyRewards/ClaimWelcomeGift active",
                                        "ClaimWelcomeGift achieved DailyRewards/ClaimWelcomeGift active",
                                        "DailyRewards failed", "ClaimWelcomeGift failed"}));
    // The category held a single item, so deactivating it drops the category from the data too.
    EXPECT_FALSE(data().HasBulletPoint("DailyRewards"));
}

TEST_F(BulletPointViews, BadgesFollowTheirCategoryAndItem)
{
    start();
    EXPECT_FALSE(shown("RewardsBadge"));
    EXPECT_FALSE(shown("WelcomeGiftBadge"));

    activate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(shown("RewardsBadge"));
    EXPECT_TRUE(shown("WelcomeGiftBadge"));
    EXPECT_FALSE(shown("DailyGiftBadge")) << "another item of the category";

    activate().Run("DailyRewards", "ClaimDailyGift");
    // With two items lit, clearing one leaves the category with one, so its badge stays on while
    // the item's own badge goes out.
    deactivate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(shown("RewardsBadge")) << "one of two items cleared";
    EXPECT_FALSE(shown("WelcomeGiftBadge"));
    EXPECT_TRUE(shown("DailyGiftBadge"));

    deactivate().Run("DailyRewards", "ClaimDailyGift");
    EXPECT_FALSE(shown("RewardsBadge")) << "the last item cleared drops the category";
    EXPECT_FALSE(shown("DailyGiftBadge"));
}

TEST_F(BulletPointViews, AnItemLitTwiceIsClearedByOneDeactivation)
{
    start();
    activate().Run("DailyRewards", "ClaimWelcomeGift");
    activate().Run("DailyRewards", "ClaimWelcomeGift");
    // The second activation adds no entry and nothing counts activations, which is why a single
    // deactivation is enough.
    EXPECT_EQ(data().GetActiveItemsInCategory("DailyRewards").size(), 1u);

    deactivate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_FALSE(shown("WelcomeGiftBadge"));
    EXPECT_FALSE(shown("RewardsBadge"));
}

TEST_F(BulletPointViews, AnItemNamedLikeAnotherCategorySharesItsEventButNotItsBadge)
{
    start();
    // The item "Shop" of "DailyRewards" achieves the event "Shop", which the
    // "Shop" category badge listens to; the payload keeps that badge dark.
    activate().Run("DailyRewards", "Shop");
    EXPECT_TRUE(shown("ShopRewardBadge"));
    EXPECT_FALSE(shown("ShopBadge"));

    // This fires "Shop" as a category. The item badge listening to the same event must stay lit,
    // although the payload names Shop/Sword and not its own ids.
    activate().Run("Shop", "Sword");
    EXPECT_TRUE(shown("ShopBadge"));
    EXPECT_TRUE(shown("ShopRewardBadge"));

    // The failure carries no ids, so both views depend on the data: the category "Shop" is now
    // gone, but the item "Shop" of "DailyRewards" is still there.
    deactivate().Run("Shop", "Sword"); // fails "Shop": both views look again
    EXPECT_FALSE(shown("ShopBadge"));
    EXPECT_TRUE(shown("ShopRewardBadge"));
}

TEST_F(BulletPointViews, ABadgeShowsThePresentWhenItsViewBecomesActive)
{
    start();
    activate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_FALSE(shown("LateBadge")) << "never woken: its icon keeps its authored state, off";

    // Becoming active must show the item lit earlier, since the view was not subscribed when that
    // was announced.
    object("LateBadge").setActive(true);
    EXPECT_TRUE(shown("LateBadge"));

    object("LateBadge").setActive(false);
    deactivate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_FALSE(shown("LateBadge")) << "an inactive view still follows its badge";

    // A registry reset leaves every view listening to forgotten events; the
    // next enable shows the present again.
    provider().ResetAllBEvents();
    activate().Run("DailyRewards", "ClaimWelcomeGift");
    // The item is active again, but the announcement went out on new events while this view still
    // listens to the old ones.
    EXPECT_FALSE(shown("LateBadge"));
    object("LateBadge").setActive(true);
    EXPECT_TRUE(shown("LateBadge"));
    // A further frame must not undo what the view showed on becoming active.
    frames(1);
    EXPECT_TRUE(shown("LateBadge"));
}

TEST_F(BulletPointViews, InitializeMovesAViewToOtherIds)
{
    start();
    auto& view = *object("WelcomeGiftBadge").getComponent<BulletPointWithCategoryAndIDView>();
    activate().Run("Shop", "Sword");

    // Shop/Sword is already active, so the icon must light at once, without waiting for another
    // event.
    view.Initialize("Shop", "Sword");
    EXPECT_TRUE(shown("WelcomeGiftBadge"));
    // Lights and clears the old item; a view still bound to it would switch its icon off here.
    activate().Run("DailyRewards", "ClaimWelcomeGift");
    deactivate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(shown("WelcomeGiftBadge")) << "the old ids no longer move it";
    deactivate().Run("Shop", "Sword");
    EXPECT_FALSE(shown("WelcomeGiftBadge"));
    EXPECT_EQ(
        provider().GetBEvent<BulletPointChangedEvent>("ClaimWelcomeGift")->OnAchieve().SubscriberCount(), 0u)
        << "the moved view left the event of its old item (the late view never woke)";
}

TEST_F(BulletPointViews, AViewWithoutIconReportsItAndTheChangeStillReachesTheOthers)
{
    start();
    log_.clear();
    // The view without an icon listens to the category event, which is announced first, so its
    // error comes before the item badge is updated and must not stop that.
    activate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "no icon"));
    // The log was cleared after start, so the first entry belongs to this activation; its context
    // gives the object's name with the component type in brackets.
    EXPECT_EQ(log_.entries().front().context, "IconlessBadge (BulletPointWithCategoryView)");
    EXPECT_TRUE(shown("WelcomeGiftBadge"));
}

TEST_F(BulletPointViews, ADestroyedViewLeavesItsEvents)
{
    start();
    world().destroy(object("RewardsBadge"));
    // The frame lets the destruction take effect before the subscribers are counted.
    frames(1);
    EXPECT_EQ(provider().GetBEvent<BulletPointChangedEvent>("DailyRewards")->OnAchieve().SubscriberCount(),
              1u)
        << "the iconless category view is the one left";
    activate().Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(shown("WelcomeGiftBadge"));
}

} // namespace
} // namespace bulletpointstest
