/*
 * Checks the remove-ads offer: when a placement may show it, what opening and closing do to the
 * pause, and how the buy button follows the purchase. build() makes the store, the service, the
 * manager and the offer's objects by hand, and startStore() is a separate step, so that a test can
 * open the offer before prices exist. Time moves through play(), and the placement tests depend on
 * exact sums of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/ApplicationContext.h"
#include "engine/di/Container.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/platform/StoreReceipts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/purchases/IAPDataInfoAsset.h"
#include "game/purchases/IIAPContainerData.h"
#include "game/purchases/IIAPService.h"
#include "game/purchases/PurchaseManager.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "tests/game/purchases/GamePauseDouble.h"
#include "tests/support/RuntimeTest.h"

namespace {

class RemoveAdsOnly final : public IIAPContainerData {
public:
    RemoveAdsOnly()
    {
        auto product = std::make_shared<IAPDataInfoAsset>();
        product->id = "removeads";
        product->iapName = "removeads";
        products_.push_back(product);
    }
    void Initialize(const std::shared_ptr<IBrimwoldFactory>&, const std::shared_ptr<IIAPService>&) override {}
    const std::vector<std::shared_ptr<IIAPDataInfo>>& IAPs() const override { return products_; }

private:
    std::vector<std::shared_ptr<IIAPDataInfo>> products_;
};

// The offer with its price, buttons and icon over the purchase service and
// the simulated store; the purchase manager names the product. Frames of a
// quarter second.
class RemoveAdsPopupTest : public enginetest::RuntimeTest {
protected:
    RemoveAdsPopupTest() : RuntimeTest("remove-ads-popup", GAME_CONTENT_DIR)
    {
        useContext("no-context-for-purchase-tests.json");
    }

    // The service is resolved here but not started. With `withPause` false no pause double is made
    // and `pause_` stays null, so such a test must not read it.
    RemoveAdsPopup& build(bool withPause = true)
    {
        engine::StoreSimulationSettings settings;
        settings.prices["removeads"] = "1,99 €";
        store_ = &runtime().service<engine::PlatformServices>().useSimulatedStore(settings,
                                                                                  engine::StoreReceipts());
        engine::ApplicationContext::build({"GameModuleIAP"}, runtime().container());
        service_ = runtime().container().resolve<IIAPService>();
        engine::Ref<PurchaseManager> manager =
            world().createObject("Purchases")->addComponent<PurchaseManager>();
        // A separate object from the catalogue's product; the id "removeads" is what links the two
        // and the store's price.
        manager->removeAdsIAPData = std::make_shared<IAPDataInfoAsset>();
        manager->removeAdsIAPData->id = "removeads";
        if (withPause) {
            pause_ = world().createObject("Pause")->addComponent<GamePauseDouble>();
        }

        // Wakes once its pieces are set, as a loaded scene would.
        engine::Ref<engine::Object> holder = world().createObject("Offer");
        holder->setActive(false);
        engine::Ref<engine::Object> root = child("Popup", *holder);
        // Keeps the offer closed when the holder wakes: open() reads the active flag of the popup
        // object, not the holder's.
        root->setActive(false);
        engine::Ref<engine::Text> price = child("Price", *root)->addComponent<engine::Text>();
        engine::Ref<engine::Button> buy = child("Buy", *root)->addComponent<engine::Button>();
        engine::Ref<engine::Object> icon = child("Purchased", *root);
        icon->setActive(false);
        engine::Ref<engine::Button> close = child("Close", *root)->addComponent<engine::Button>();
        // Starts hidden, so that the test of opening can see the offer show it.
        close->object().setActive(false);

        popup_ = holder->addComponent<RemoveAdsPopup>();
        popup_->popup = root;
        popup_->priceText = price;
        popup_->purchaseButton = buy;
        popup_->purchasedIcon = icon;
        popup_->closeButton = close;
        // Three kinds of placement: 0 is enabled but shows once, 1 is enabled and can repeat, 3 is
        // disabled until remote ids name it. Id 2 is left out, because a test needs an unknown
        // one.
        popup_->placementList = {{0, "first menu", true, false, false},
                                 {1, "back to menu", true, false, true},
                                 {3, "after a catch", false, false, true}};
        holder->setActive(true);
        return *popup_;
    }
    engine::Ref<engine::Object> child(const std::string& name, engine::Object& parent)
    {
        engine::Ref<engine::Object> made = world().createObject(name);
        made->setParent(&parent, false);
        return made;
    }
    void startStore()
    {
        service_->InitializePurchasing(std::make_shared<RemoveAdsOnly>()).forget();
        seconds(2.0);
        // A fatal check needs a void function and returns from this one alone, so the calling test
        // still goes on after a failure.
        ASSERT_TRUE(service_->IsInitialized());
    }
    // Game time passes, in the fixture's frames.
    void play(double duration) { seconds(duration); }

    RemoveAdsPopup& popup() { return *popup_; }
    bool open() { return popup_->PopUp()->activeSelf(); }
    engine::Button& buy() { return *popup_->purchaseButton; }
    engine::Button& close() { return *popup_->closeButton; }
    engine::SimulatedStore& store() { return *store_; }

    engine::Ref<GamePauseDouble> pause_;

private:
    engine::SimulatedStore* store_ = nullptr;
    std::shared_ptr<IIAPService> service_;
    engine::Ref<RemoveAdsPopup> popup_;
};

TEST_F(RemoveAdsPopupTest, PlacementsShareTheirIntervalOfGameTimeAndRefusalsMoveNothing)
{
    build();
    play(1.0);
    // The clock stands at 1 s here, and the interval is counted from this showing.
    EXPECT_TRUE(popup().ShowPlacement(1)) << "the first placement is never held by the interval";
    play(119.0);
    EXPECT_FALSE(popup().ShowPlacement(1)) << "119 s later";
    play(1.0);
    // Shown at 121 s. The limit is inclusive: exactly 120 s after the last showing is enough.
    EXPECT_TRUE(popup().ShowPlacement(1)) << "120 s later; it can repeat";

    runtime().time().setTimeScale(0.0);
    play(300.0);
    runtime().time().setTimeScale(1.0);
    // Game time is 121.5 s, as the 300 s at time scale 0 added nothing: half a second has counted
    // since the last showing.
    play(0.5);
    EXPECT_FALSE(popup().ShowPlacement(0)) << "paused time does not count";
    play(119.5);
    // At 241 s, 120 s after the showing at 121 s. Had the refusal at 121.5 s restarted the
    // interval, this one would be half a second short.
    EXPECT_TRUE(popup().ShowPlacement(0)) << "the refusal did not move the interval";
    play(120.0);
    // At 361 s the interval has run out, so the refusal comes from placement 0 having been shown
    // already. Placement 1 then passes at the same moment.
    EXPECT_FALSE(popup().ShowPlacement(0)) << "booked: it cannot repeat";
    EXPECT_TRUE(popup().ShowPlacement(1)) << "the refused one did not move the interval either";
}

TEST_F(RemoveAdsPopupTest, UnknownAndDisabledPlacementsAreRefusedAndRemoteIdsSwitchThem)
{
    build();
    play(1.0);
    EXPECT_FALSE(popup().ShowPlacement(2)) << "not in the list";
    EXPECT_FALSE(popup().ShowPlacement(3)) << "disabled";
    // The remote list replaces the authored switches: 3 becomes enabled, and 0, which is not
    // named, becomes disabled.
    popup().OnGetPlacementIds({3});
    EXPECT_FALSE(popup().ShowPlacement(0));
    EXPECT_TRUE(popup().ShowPlacement(3));
    popup().OnGetPlacementIds({});
    // Waits out the interval first, so that the refusals below can come from nothing but the empty
    // list, which disables every placement.
    play(200.0);
    for (int id : {0, 1, 3}) {
        EXPECT_FALSE(popup().ShowPlacement(id)) << id;
    }
}

TEST_F(RemoveAdsPopupTest, OpenItPausesShowsThePriceOnceTheStoreIsReadyAndClosingResumesKeepingOtherListeners)
{
    build();
    int authored = 0;
    // Stands for a listener set up outside the offer. It has to survive the clean-up at closing,
    // which takes away the offer's own listeners.
    close().onClick.addListener([&authored] { ++authored; });
    // The task is kept, not forgotten, so that the test can see it finish when the offer closes.
    engine::Task<void> closed = popup().ShowAndWaitToContinue(1);
    play(1.0);
    EXPECT_TRUE(open());
    EXPECT_TRUE(close().object().activeSelf());
    EXPECT_EQ(popup().LastPopupPlacementID(), 1);
    EXPECT_EQ(pause_->calls, std::vector<std::string>{"pause"});
    EXPECT_EQ(popup().priceText->text(), "-") << "the store has not started";

    // The store starts while the offer is already open, so the price has to change in place from
    // "-" to the store's text.
    startStore();
    play(0.5);
    EXPECT_EQ(popup().priceText->text(), "1,99 €");

    // Opened again before closing, under another id. One click ends both tasks, and the pause
    // calls stay at one "pause" and one "resume".
    engine::Task<void> joined = popup().ShowAndWaitToContinue(4);
    close().onClick.invoke();
    play(0.5);
    EXPECT_TRUE(closed.done());
    EXPECT_TRUE(joined.done()) << "a second open joins the open wait";
    EXPECT_FALSE(open());
    EXPECT_EQ(pause_->calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(authored, 1);
    EXPECT_EQ(close().onClick.runtimeListenerCount(), 1u) << "only the offer's own listeners go";
    EXPECT_EQ(buy().onClick.runtimeListenerCount(), 0u);
}

TEST_F(RemoveAdsPopupTest, TheBannerOpensItWhateverThePlacementsSayAndMovesNoInterval)
{
    // Built without a pause double, so opening has nothing to call and the time scale must stay at
    // 1.
    build(false);
    play(1.0);
    ASSERT_TRUE(popup().ShowPlacement(1));
    popup().ShowAndWaitToContinue(RemoveAdsPopup::onClickBannerRemoveAdsPlacement_ID).forget();
    EXPECT_TRUE(open());
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0) << "no pause controller: nothing paused";
    close().onClick.invoke();
    play(120.0);
    EXPECT_TRUE(popup().ShowPlacement(1)) << "the banner did not move the interval";
}

struct PurchaseCase {
    const char* name;
    engine::SimulatedPurchaseOutcome outcome;
    bool storeStarted;
    // Kept apart from `outcome`, because a store set to complete still sells nothing when it was
    // not started.
    bool bought;
};

class RemoveAdsPopupPurchaseTest : public RemoveAdsPopupTest,
                                   public testing::WithParamInterface<PurchaseCase> {};

// A purchase that cannot start used to leave the button dead until some
// later purchase event; it comes back at once now.
TEST_P(RemoveAdsPopupPurchaseTest, TheButtonGivesWayToTheIconOnlyWhenBought)
{
    const PurchaseCase& c = GetParam();
    build();
    store().settings().purchase = c.outcome;
    if (c.storeStarted) {
        startStore();
    }
    // The offer must be open before the click, since its listeners on the buttons are gone while
    // it is closed.
    popup().ShowAndWaitToContinue(0).forget();
    buy().onClick.invoke();
    // Checked in the frame of the click, and it holds for "cannotStart" as well; whether the
    // button comes back is read after the 2 s below.
    EXPECT_FALSE(buy().interactable()) << "while the store answers";
    play(2.0);
    // Bought hides the button and shows the icon; any other result leaves the button visible and
    // usable again for another try.
    EXPECT_EQ(buy().object().activeSelf(), !c.bought);
    EXPECT_EQ(buy().interactable(), !c.bought);
    EXPECT_EQ(popup().purchasedIcon->activeSelf(), c.bought);
    EXPECT_TRUE(open()) << "the offer stays until the player closes it";
}

INSTANTIATE_TEST_SUITE_P(
    EveryOutcome, RemoveAdsPopupPurchaseTest,
    testing::Values(PurchaseCase{"bought", engine::SimulatedPurchaseOutcome::Complete, true, true},
                    PurchaseCase{"failed", engine::SimulatedPurchaseOutcome::Failed, true, false},
                    PurchaseCase{"cancelled", engine::SimulatedPurchaseOutcome::Cancelled, true, false},
                    PurchaseCase{"cannotStart", engine::SimulatedPurchaseOutcome::Complete, false, false}),
    [](const testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

} // namespace
