/*
 * Drives the purchase manager against a simulated store, from the cloud's sign-in to the granted
 * product. A test calls build(), which wires the container, the windows and the manager, and then
 * startPurchases(), which raises the cloud's success and waits out the delay. Purchases, receipts
 * and restores go in through the service, the store or the manager. Their effects are read from
 * the setting double's writes, the open message windows and the advert manager, which together
 * tell a grant from a failure or a silent refusal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/di/ApplicationContext.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/Container.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/platform/StoreReceipts.h"
#include "game/cloud/ICloudInitializer.h"
#include "game/foundation/utils/modules/FactoryDI.h"
#include "game/monetization/NoAdsManager.h"
#include "game/purchases/GameManagerRemoveAdsOptionAdder.h"
#include "game/purchases/IAPContainerDataAsset.h"
#include "game/purchases/IAPMessagesWindowController.h"
#include "game/purchases/IIAPService.h"
#include "game/purchases/PurchaseManager.h"
#include "tests/game/purchases/GameSettingDouble.h"
#include "tests/support/RuntimeTest.h"

namespace {

// A cloud that signs in when a test says so. The getters return references to the public fields,
// so a listener sits on the very event that the test raises.
class CloudDouble final : public ICloudInitializer {
public:
    engine::Event<>& OnInitializeCloudSuccessEvent() override { return success; }
    engine::Event<>& OnInitializeCloudFailedEvent() override { return failed; }
    bool UpdateCloudOnExit() const override { return false; }
    void SetUpdateCloudOnExit(bool) override {}
    engine::Event<> success;
    engine::Event<> failed;
};

// The purchase manager of the set-up scene over the simulated store: a
// remove-ads product (non-consumable) granted by the shipped remove-ads
// behaviour, coins (consumable, with no behaviour unless a test gives them
// the remove-ads one), the message windows, the advert option and the game
// manager's setting (a double).
class PurchaseManagerTest : public enginetest::RuntimeTest {
protected:
    PurchaseManagerTest() : RuntimeTest("purchase-manager", GAME_CONTENT_DIR)
    {
        useContext("no-context-for-purchase-tests.json");
    }

    // Called by the tests and not from SetUp, so that each can choose its store settings first.
    // The simulated store and the three bindings are in place before the GameModuleIAP context is
    // built; the service is resolved after that, because nothing here binds it by hand.
    void build(engine::StoreSimulationSettings settings = {}, bool withGameManager = true,
               bool coinsGrantRemoveAds = false)
    {
        store_ = &runtime().service<engine::PlatformServices>().useSimulatedStore(settings,
                                                                                  engine::StoreReceipts());
        engine::Container& container = runtime().container();
        container.bind<ICloudInitializer>().toInstance(cloud_);
        container.bind<IBrimwoldFactory>().toInstance(std::make_shared<FactoryDI>(world()));
        container.bind<IAdsManager>().toInstance(ads_);
        engine::ApplicationContext::build({"GameModuleIAP"}, runtime().container());
        service_ = container.resolve<IIAPService>();

        makeWindows();
        world().createObject("Ads")->addComponent<GameManagerRemoveAdsOptionAdder>();
        if (withGameManager) {
            addGameManager();
        }
        manager_ = world().createObject("Purchases")->addComponent<PurchaseManager>();
        manager_->dataAsset = catalogue(coinsGrantRemoveAds);
        // Relies on catalogue() listing "removeads" first. Another product put in front of it
        // would become the one the manager treats as remove-ads.
        manager_->removeAdsIAPData = manager_->dataAsset->iAPs.front();
        // The manager gets its catalogue and its remove-ads product before this first frame runs.
        frames(1);
    }
    // Kept apart from build() so that a test can leave the game manager out and add it later,
    // while a purchase is already waiting.
    void addGameManager() { game_ = world().createObject("GameManager")->addComponent<GameSettingDouble>(); }
    std::shared_ptr<IAPContainerDataAsset> catalogue(bool coinsGrantRemoveAds)
    {
        auto made = std::make_shared<IAPContainerDataAsset>();
        const auto behaviour =
            runtime().content().loadTemplate("templates/purchases/remove-ads-behaviour.json");
        for (const auto& [id, type] : {std::pair{"removeads", engine::StoreProductType::NonConsumable},
                                       std::pair{"coins", engine::StoreProductType::Consumable}}) {
            auto product = std::make_shared<IAPDataInfoAsset>();
            product->id = id;
            product->iapName = id;
            product->productType = type;
            // The condition is the whole "or" expression: remove-ads gets the behaviour in any
            // case, coins only when the flag is set, and otherwise null. Both products then share
            // the same behaviour object.
            product->iapBehaviour =
                type == engine::StoreProductType::NonConsumable || coinsGrantRemoveAds ? behaviour : nullptr;
            made->iAPs.push_back(product);
        }
        return made;
    }
    void makeWindows()
    {
        engine::Ref<engine::Object> holder = world().createObject("Windows");
        engine::Ref<IAPMessagesWindowController> windows =
            holder->addComponent<IAPMessagesWindowController>();
        windows->completedWindow = window("Completed", *holder);
        windows->failedWindow = window("Failed", *holder);
        windows->restoringWindow = window("Restoring", *holder);
        windows->processingWindow = window("Processing", *holder);
    }
    engine::Ref<engine::Object> window(const std::string& name, engine::Object& holder)
    {
        engine::Ref<engine::Object> made = world().createObject(name);
        made->setParent(&holder, false);
        // Windows start closed, so whatever openWindows() lists later was opened during the test.
        made->setActive(false);
        return made;
    }
    // The cloud signs in and the manager's delay passes.
    void startPurchases()
    {
        cloud_->success.raise();
        // Covers the two seconds the manager waits after the cloud's success, and leaves time for
        // the store to answer.
        seconds(4.0);
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(service().IsInitialized());
    }
    // Which message windows are open.
    std::vector<std::string> openWindows()
    {
        std::vector<std::string> open;
        // The result follows this fixed order, so an expected list with several windows has to use
        // it too. activeSelf() looks at the window's own switch.
        for (const char* name : {"Completed", "Failed", "Restoring", "Processing"}) {
            if (object(name).activeSelf()) {
                open.emplace_back(name);
            }
        }
        return open;
    }

    engine::SimulatedStore& store() { return *store_; }
    IIAPService& service() { return *service_; }
    GameSettingDouble& game() { return *game_; }

    std::shared_ptr<CloudDouble> cloud_ = std::make_shared<CloudDouble>();
    // Belongs to the fixture and not to the runtime, so the same object is bound again when a test
    // restarts and builds a second time.
    std::shared_ptr<NoAdsManager> ads_ = std::make_shared<NoAdsManager>();
    engine::Ref<PurchaseManager> manager_;
    engine::Ref<GameSettingDouble> game_;

private:
    engine::SimulatedStore* store_ = nullptr;
    std::shared_ptr<IIAPService> service_;
};

TEST_F(PurchaseManagerTest, StartsThePurchasesTwoSecondsOfRealTimeAfterTheCloudSucceedsAndNeverWithout)
{
    build();
    seconds(30.0);
    EXPECT_EQ(store().initialiseCalls(), 0) << "no cloud success yet";
    EXPECT_EQ(service().GetLocalizedPrice("removeads"), std::nullopt);

    cloud_->success.raise();
    runtime().time().setTimeScale(0.0);
    // 1.75 s is still short of the two-second delay and the next 0.5 s passes it, at 2.25 s. Time
    // scale is 0 throughout, so a delay counted in game time would never end here.
    seconds(1.75);
    EXPECT_EQ(store().initialiseCalls(), 0);
    seconds(0.5);
    EXPECT_EQ(store().initialiseCalls(), 1) << "a paused game does not hold the start";
    runtime().time().setTimeScale(1.0);
    seconds(2.0);
    EXPECT_TRUE(service().IsInitialized());
    EXPECT_EQ(manager_->RemoveAdsIAPName(), "removeads");
}

TEST_F(PurchaseManagerTest, BuyingRemoveAdsStoresTheSettingOnceShowsTheCompletedWindowAndRemovesInterstitials)
{
    build();
    startPurchases();
    EXPECT_FALSE(ads_->IsIVAdsRemoved());

    service().BuyProductID(manager_->RemoveAdsIAPName(), false);
    seconds(1.5);
    EXPECT_EQ(game().writes, std::vector<int>{1});
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Completed"});
    EXPECT_TRUE(ads_->IsIVAdsRemoved());

    // Closed by hand so that a window opened by the second purchase would be noticed.
    object("Completed").setActive(false);
    service().BuyProductID("removeads", true);
    seconds(0.5);
    EXPECT_EQ(game().writes, std::vector<int>{1}) << "already unlocked: nothing written";
    EXPECT_TRUE(openWindows().empty());
}

// Coins have no behaviour here, so the purchase goes through the store and finds nothing to grant:
// no write, no window, adverts stay.
TEST_F(PurchaseManagerTest, AnotherProductsPurchaseGrantsNothing)
{
    build();
    startPurchases();
    service().BuyProductID("coins", false);
    seconds(1.5);
    EXPECT_TRUE(game().writes.empty());
    EXPECT_TRUE(openWindows().empty());
    EXPECT_FALSE(ads_->IsIVAdsRemoved());
}

TEST_F(PurchaseManagerTest, AReceiptAtStartGrantsRemoveAdsAgainOnceAndThenRefreshesTheSetting)
{
    build();
    store().addReceipt("removeads");
    startPurchases();
    // Two writes of the same value come from two sources, so neither may be taken for a duplicate:
    // the receipt grants the product, and the manager then refreshes the setting.
    EXPECT_EQ(game().writes, (std::vector<int>{1, 1})) << "the grant, then the refresh after start-up";
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Completed"});
    EXPECT_TRUE(log_.contains("On Purchase Has Receipt removeads"));

    // The next process: the setting is already stored, so only the refresh writes.
    restart();
    // The second build makes a new setting double with an empty list of writes, while the
    // preference stored by the first run is still there. That is why a single write is expected
    // now and no completed window.
    build();
    store().addReceipt("removeads");
    EXPECT_TRUE(ads_->IsIVAdsRemoved()) << "the stored setting works before the store starts";
    startPurchases();
    EXPECT_EQ(game().writes, std::vector<int>{1});
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PurchaseManagerTest, AReceiptOfAConsumableGrantsNothing)
{
    // The last argument gives coins the remove-ads behaviour. Without it the test would pass for
    // the wrong reason, as there would be nothing to grant; with it, the product type alone has to
    // hold the grant back.
    build({}, true, true);
    store().addReceipt("coins");
    startPurchases();
    EXPECT_FALSE(log_.contains("On Purchase Has Receipt coins"));
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PurchaseManagerTest, APurchaseWaitsForTheGameManagerAndIsNotLost)
{
    // Without a game manager no component is attached to take the setting, so the purchase cannot
    // be written yet.
    build({}, false);
    EXPECT_FALSE(ads_->IsIVAdsRemoved()) << "no game manager: adverts count as not removed";
    startPurchases();
    service().BuyProductID("removeads", false);
    seconds(5.0);
    EXPECT_TRUE(openWindows().empty());

    addGameManager();
    // The purchase was made more than five seconds earlier and has been held since then. Soon
    // after the game manager appears it is granted once, and the completed window follows the
    // write.
    seconds(0.25);
    EXPECT_EQ(game().writes, std::vector<int>{1});
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Completed"});
}

// A purchase that fails, is cancelled or cannot start shows the failed window.
struct FailedPurchase {
    const char* name;
    engine::SimulatedPurchaseOutcome outcome;
    // The id to buy. "nothing" is not in the catalogue, so that row fails before the store's
    // outcome matters, even though the outcome is Complete.
    const char* product;
};

class PurchaseManagerFailureTest : public PurchaseManagerTest,
                                   public testing::WithParamInterface<FailedPurchase> {};

TEST_P(PurchaseManagerFailureTest, ShowsTheFailedWindowAndGrantsNothing)
{
    engine::StoreSimulationSettings settings;
    settings.purchase = GetParam().outcome;
    build(settings);
    startPurchases();
    // Opened by hand to show that a failure also closes the restoring window: the expected list
    // holds "Failed" alone.
    object("Restoring").setActive(true);
    service().BuyProductID(GetParam().product, false);
    seconds(1.5);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Failed"});
    EXPECT_TRUE(game().writes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, PurchaseManagerFailureTest,
    testing::Values(FailedPurchase{"failed", engine::SimulatedPurchaseOutcome::Failed, "removeads"},
                    FailedPurchase{"cancelled", engine::SimulatedPurchaseOutcome::Cancelled, "removeads"},
                    FailedPurchase{"cannotStart", engine::SimulatedPurchaseOutcome::Complete, "nothing"}),
    [](const testing::TestParamInfo<FailedPurchase>& info) { return std::string(info.param.name); });

// The cloud has not signed in, so the service is not running. This refusal stays silent, unlike
// the failed window that an unknown product brings once the purchases have started.
TEST_F(PurchaseManagerTest, BeforeThePurchasesStartARefusedPurchaseShowsNoWindow)
{
    build();
    service().BuyProductID("removeads", false);
    seconds(0.5);
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PurchaseManagerTest, ARegainedConnectionRetriesOnlyAFailedStart)
{
    engine::StoreSimulationSettings settings;
    settings.initialises = false;
    build(settings);
    // A connection notice before any failed start must not start the store, because the first
    // start belongs to the cloud's success.
    manager_->OnConnectionStatusChanged(true);
    seconds(2.0);
    EXPECT_EQ(store().initialiseCalls(), 0) << "before any failure";

    cloud_->success.raise();
    seconds(4.0);
    EXPECT_EQ(store().initialiseCalls(), 1);
    EXPECT_TRUE(manager_->InitializationFailed());
    // Puts the store back to its default settings, so that the next attempt can succeed. The
    // offline notice that follows must still not use that chance.
    store().settings() = {};
    manager_->OnConnectionStatusChanged(false);
    seconds(2.0);
    EXPECT_EQ(store().initialiseCalls(), 1) << "still offline";
    manager_->OnConnectionStatusChanged(true);
    seconds(2.0);
    EXPECT_EQ(store().initialiseCalls(), 2);
    EXPECT_TRUE(service().IsInitialized());
    // The failure has been made good by now, so a further online notice may not start the store a
    // third time.
    manager_->OnConnectionStatusChanged(true);
    seconds(2.0);
    EXPECT_EQ(store().initialiseCalls(), 2) << "already started";
}

TEST_F(PurchaseManagerTest, ARestoreShowsTheRestoringWindowUntilTheStoreAnswers)
{
    engine::StoreSimulationSettings settings;
    settings.restoresOnRequest = true;
    build(settings);
    startPurchases();
    manager_->RestorePurchases();
    // The window is open straight after the call, before any time has passed. It closes when the
    // store answers, and no completed window takes its place as nothing was restored.
    EXPECT_EQ(openWindows(), std::vector<std::string>{"Restoring"});
    seconds(1.5);
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PurchaseManagerTest, AGoneManagerHearsNothingMore)
{
    build();
    startPurchases();
    world().destroy(manager_->object());
    frames(1);
    // An unknown product would open the failed window if the manager were still listening. The
    // windows have a holder of their own and outlive the manager, so an empty list means that no
    // one reacted.
    service().BuyProductID("nothing", false);
    seconds(0.5);
    EXPECT_TRUE(openWindows().empty());
    // The static reference must not keep pointing at the destroyed manager.
    EXPECT_FALSE(PurchaseManager::instance);
}

} // namespace
