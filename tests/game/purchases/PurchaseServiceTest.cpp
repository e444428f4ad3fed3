/*
 * Drives the purchase service from start-up to restore and compares what it announces with what
 * the simulated store was told to do. build() installs the store, runs the installer, resolves the
 * service and subscribes to its events; start() then hands over a catalogue and steps time until
 * the store has answered. The event handlers append short lines to one list, `heard`, so that a
 * single check covers both what happened and in which order. Tests change the store's settings
 * between steps to pick the next answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ApplicationContext.h"
#include "engine/di/Container.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/platform/StoreReceipts.h"
#include "game/purchases/IAPDataInfoAsset.h"
#include "game/purchases/IAPService.h"
#include "game/purchases/IIAPContainerData.h"
#include "tests/support/RuntimeTest.h"

namespace {

// A catalogue of products made in code, without behaviours.
class Catalogue final : public IIAPContainerData {
public:
    explicit Catalogue(std::vector<std::shared_ptr<IIAPDataInfo>> products) : products_(std::move(products))
    {
    }
    void Initialize(const std::shared_ptr<IBrimwoldFactory>&, const std::shared_ptr<IIAPService>&) override {}
    const std::vector<std::shared_ptr<IIAPDataInfo>>& IAPs() const override { return products_; }

private:
    std::vector<std::shared_ptr<IIAPDataInfo>> products_;
};

std::shared_ptr<IAPDataInfoAsset> product(std::string id, engine::StoreProductType type)
{
    auto made = std::make_shared<IAPDataInfoAsset>();
    made->id = std::move(id);
    // Read back from `made->id`, because the `id` argument has been moved from by now.
    made->iapName = made->id;
    made->productType = type;
    return made;
}

// The purchase service as GameModuleIAP binds it, over a simulated store
// the test scripts, stepped in quarter seconds.
class PurchaseServiceTest : public enginetest::RuntimeTest {
protected:
    PurchaseServiceTest() : RuntimeTest("purchases", GAME_CONTENT_DIR)
    {
        useContext("no-context-for-purchase-tests.json");
    }

    // Runs before start(), service() or store(): the pointers behind them are null until then. The
    // order inside matters too, since the service is bound by the installer and listen() needs the
    // resolved service.
    IAPService& build(engine::StoreSimulationSettings settings = {})
    {
        store_ = &runtime().service<engine::PlatformServices>().useSimulatedStore(settings,
                                                                                  engine::StoreReceipts());
        engine::ApplicationContext::build({"GameModuleIAP"}, runtime().container());
        service_ = std::dynamic_pointer_cast<IAPService>(runtime().container().resolve<IIAPService>());
        listen();
        return *service_;
    }
    void start(std::shared_ptr<IIAPContainerData> catalogue)
    {
        // The task is let go rather than awaited; the outcome is read from events and flags after
        // the steps. Two seconds are eight frames of a quarter second.
        service_->InitializePurchasing(std::move(catalogue)).forget();
        seconds(2.0);
    }
    std::shared_ptr<Catalogue> removeAdsAndCoins()
    {
        // Each call makes new products and points `removeAds_` and `coins_` at them, so a price
        // read through these members belongs to the newest catalogue, not to one given to the
        // service earlier.
        removeAds_ = product("removeads", engine::StoreProductType::NonConsumable);
        coins_ = product("coins", engine::StoreProductType::Consumable);
        return std::make_shared<Catalogue>(std::vector<std::shared_ptr<IIAPDataInfo>>{removeAds_, coins_});
    }
    void listen()
    {
        // Subscribed before any start, so that nothing raised during start-up is missed. The
        // failure reasons are dropped: `heard` keeps the kind of event and the product id, such as
        // "failed removeads".
        IAPService& s = *service_;
        s.OnInitializationSuccess().subscribe([this] { heard.emplace_back("ready"); });
        s.OnInitializationFailed().subscribe([this] { heard.emplace_back("init failed"); });
        s.OnStartRestorePurchases().subscribe([this] { heard.emplace_back("restore start"); });
        s.OnRestorePurchases().subscribe([this] { heard.emplace_back("restore end"); });
        s.OnStartPurchase().subscribe(
            [this](const engine::StoreProduct& p) { heard.push_back("start " + p.productId); });
        s.OnStartPurchaseFailed().subscribe(
            [this](const std::string& id) { heard.push_back("start failed " + id); });
        s.OnProcessPurchase().subscribe(
            [this](const engine::StoreProduct& p) { heard.push_back("bought " + p.productId); });
        s.OnFailedPurchase().subscribe(
            [this](const std::string& id, engine::StorePurchaseFailure) { heard.push_back("failed " + id); });
        s.OnCancelledPurchase().subscribe([this](const std::string& id, engine::StorePurchaseFailure) {
            heard.push_back("cancelled " + id);
        });
        s.OnPurchaseHasReceipt().subscribe(
            [this](const engine::StoreProduct& p) { heard.push_back("receipt " + p.productId); });
    }

    // How many log lines are `message`.
    int lines(const std::string& message) const
    {
        int found = 0;
        for (const engine::LogEntry& entry : log_.entries()) {
            // The whole message must match; a line that merely contains the text is not counted.
            found += entry.message == message ? 1 : 0;
        }
        return found;
    }
    // Whether these lines were logged in this order (others between them).
    bool inOrder(const std::vector<std::string>& wanted) const
    {
        // The index of the line still looked for. With {A, B} wanted and A, X, B logged it goes 0,
        // 1, 1, 2 and ends equal to the size; with B, A logged it stops at 1.
        std::size_t next = 0;
        for (const engine::LogEntry& entry : log_.entries()) {
            // The bound is tested first, so `wanted[next]` is not read past the end once all lines
            // are found.
            next += next < wanted.size() && entry.message == wanted[next] ? 1 : 0;
        }
        return next == wanted.size();
    }

    engine::SimulatedStore& store() { return *store_; }
    IAPService& service() { return *service_; }

    std::vector<std::string> heard;
    std::shared_ptr<IAPDataInfoAsset> removeAds_;
    std::shared_ptr<IAPDataInfoAsset> coins_;

private:
    engine::SimulatedStore* store_ = nullptr;
    std::shared_ptr<IAPService> service_;
};

TEST_F(PurchaseServiceTest, StartsTheStoreWithTheCatalogueReportsReceiptsBeforePricesAndThenSuccess)
{
    engine::StoreSimulationSettings settings;
    settings.prices["removeads"] = "2,99 €";
    settings.unknown.insert("coins");
    build(settings);
    // Recorded before the start, because an owned product is reported while the store starts: its
    // receipt is heard ahead of "ready".
    store().addReceipt("removeads");
    EXPECT_EQ(removeAdsAndCoins()->IAPs().size(), 2u);
    EXPECT_EQ(removeAds_->Price(), "-");

    start(removeAdsAndCoins());
    EXPECT_TRUE(service().IsInitialized());
    EXPECT_FALSE(service().initializing());
    EXPECT_EQ(heard, (std::vector<std::string>{"receipt removeads", "ready"}));
    EXPECT_TRUE(
        inOrder({"InitializePurchasing!", "IAP: Initialize!", "OnInitialized: PASS",
                 "Product removeads , has receipt = True", "GOT PRICE! removeads price is = 2,99 €"}));
    EXPECT_EQ(removeAds_->Price(), "2,99 €");
    EXPECT_EQ(coins_->Price(), "-") << "a product the store does not know has no price";
    EXPECT_EQ(service().GetLocalizedPrice("removeads"), "2,99 €");
    // A product without a price shows "-" itself, but the service answers with an empty optional,
    // which a caller has to handle.
    EXPECT_EQ(service().GetLocalizedPrice("coins"), std::nullopt);
}

TEST_F(PurchaseServiceTest, ASecondStartWhileStartingTouchesNothing)
{
    build();
    service().InitializePurchasing(removeAdsAndCoins()).forget();
    // No frame passes between the two calls, so the first start is still under way when the second
    // arrives with another catalogue. One store call and one "ready" show that the second was
    // dropped.
    service().InitializePurchasing(removeAdsAndCoins()).forget();
    seconds(2.0);
    EXPECT_EQ(store().initialiseCalls(), 1);
    EXPECT_EQ(heard, std::vector<std::string>{"ready"});
}

// Every failed start-up used to leave the service starting for ever, so
// that a regained connection could never start it again.
struct StartFailure {
    const char* name;
    // A plain function pointer, so the lambdas in the table below can capture nothing.
    void (*script)(engine::StoreSimulationSettings&);
    bool withCatalogue;
    // A text looked for in the log. It tells the causes apart, since all of them raise the same
    // "init failed".
    const char* logged;
};

class PurchaseStartFailureTest : public PurchaseServiceTest,
                                 public testing::WithParamInterface<StartFailure> {};

TEST_P(PurchaseStartFailureTest, RaisesTheFailureAndLetsALaterStartRetry)
{
    const StartFailure& failure = GetParam();
    engine::StoreSimulationSettings settings;
    failure.script(settings);
    build(settings);
    start(failure.withCatalogue ? removeAdsAndCoins() : nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"init failed"});
    EXPECT_FALSE(service().initializing());
    EXPECT_TRUE(log_.contains(failure.logged));

    // Default settings go into the store already in use, so the second attempt runs on the same
    // service and shows that the failed one left nothing behind that blocks it.
    store().settings() = {};
    start(removeAdsAndCoins());
    EXPECT_TRUE(service().IsInitialized());
    EXPECT_EQ(heard.back(), "ready");
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, PurchaseStartFailureTest,
    testing::Values(StartFailure{"services",
                                 [](engine::StoreSimulationSettings& s) { s.servicesStart = false; }, true,
                                 "IAP: the online services failed to initialise"},
                    StartFailure{"storeReasonOnly",
                                 [](engine::StoreSimulationSettings& s) { s.initialises = false; }, true,
                                 "OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"},
                    StartFailure{"storeWithMessage",
                                 [](engine::StoreSimulationSettings& s) {
                                     s.initialises = false;
                                     s.initialiseMessage = "no account";
                                 },
                                 true, "store: initialisation failed (PurchasingUnavailable: no account)"},
                    StartFailure{"noCatalogue", [](engine::StoreSimulationSettings&) {}, false,
                                 "ERROR: IAP data not provided"}),
    [](const testing::TestParamInfo<StartFailure>& info) { return std::string(info.param.name); });

TEST_F(PurchaseServiceTest, APurchaseThatCannotStartSaysSoAndNeverReachesTheStore)
{
    engine::StoreSimulationSettings settings;
    settings.unavailable.insert("coins");
    build(settings);
    // Asked before start(). The refusal is raised within the call, so no frame is stepped before
    // the check.
    service().BuyProductID("removeads", false);
    EXPECT_EQ(heard, std::vector<std::string>{"start failed removeads"}) << "not ready";

    start(removeAdsAndCoins());
    heard.clear();
    // Two other causes: "nothing" is not in the catalogue, while "coins" is in it but the store
    // holds it unavailable.
    service().BuyProductID("nothing", false);
    service().BuyProductID("coins", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"start failed nothing", "start failed coins"}));
    EXPECT_EQ(store().purchaseCalls(), 0);
}

TEST_F(PurchaseServiceTest, APurchaseCompletesLaterLeavesAReceiptOnlyForANonConsumableAndIsLogged)
{
    build();
    start(removeAdsAndCoins());
    heard.clear();
    service().BuyProductID("removeads", false);
    service().BuyProductID("coins", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"start removeads", "start coins"}))
        << "answers never come at once";
    // Six frames are enough for both answers, which come in the order the purchases were asked
    // for.
    seconds(1.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"start removeads", "start coins", "bought removeads",
                                               "bought coins"}));
    EXPECT_TRUE(log_.contains("ProcessPurchase: PASS. Product: 'removeads'"));
    EXPECT_TRUE(store().receipts().contains("removeads"));
    EXPECT_FALSE(store().receipts().contains("coins"));
}

TEST_F(PurchaseServiceTest, AFreeGrantSkipsTheStoreAndNeedsAListener)
{
    build();
    start(removeAdsAndCoins());
    heard.clear();
    // `true` asks for the free grant. It raises "bought" within the call, with no "start" before
    // it and no frame stepped.
    service().BuyProductID("removeads", true);
    EXPECT_EQ(heard, std::vector<std::string>{"bought removeads"});
    EXPECT_EQ(store().purchaseCalls(), 0);
}

TEST_F(PurchaseServiceTest, AFailureIsLoggedAndReportedButACancellationIsNeitherLoggedNorAFailure)
{
    engine::StoreSimulationSettings settings;
    settings.purchase = engine::SimulatedPurchaseOutcome::Failed;
    build(settings);
    start(removeAdsAndCoins());
    heard.clear();
    service().BuyProductID("removeads", false);
    seconds(1.5);
    // Changed after the first purchase was answered, so that each purchase meets its own outcome.
    store().settings().purchase = engine::SimulatedPurchaseOutcome::Cancelled;
    service().BuyProductID("removeads", false);
    seconds(1.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"start removeads", "failed removeads", "start removeads",
                                               "cancelled removeads"}));
    // Two purchases went wrong, but this line is logged once: the cancelled one does not repeat
    // it.
    EXPECT_EQ(lines("OnPurchaseFailed: FAIL. Product: 'removeads', PurchaseFailureReason: PaymentDeclined"),
              1);
    EXPECT_FALSE(store().receipts().contains("removeads"));
}

TEST_F(PurchaseServiceTest, OnScreenTheStoreWaitsForThePlayersAnswer)
{
    build();
    store().setConfirmsOnScreen(true);
    start(removeAdsAndCoins());
    heard.clear();
    service().BuyProductID("removeads", false);
    // Purchases elsewhere in these tests are answered within 1.5 s. Here twenty frames pass and
    // the purchase is still open, because nobody has answered.
    seconds(5.0);
    EXPECT_EQ(heard, std::vector<std::string>{"start removeads"});
    // False declines the purchase; the two frames after it give the answer time to arrive as a
    // cancellation.
    EXPECT_TRUE(store().answerConfirmation(false));
    seconds(0.5);
    EXPECT_EQ(heard.back(), "cancelled removeads");
}

TEST_F(PurchaseServiceTest, ARestoreAsksTheStoreOnlyOnAppleAndWhenReady)
{
    build();
    service().RestorePurchases();
    EXPECT_EQ(heard, std::vector<std::string>{"restore end"}) << "before the store is ready";
    start(removeAdsAndCoins());
    heard.clear();
    service().RestorePurchases();
    EXPECT_EQ(heard, std::vector<std::string>{"restore end"}) << "a store that restores by itself";

    heard.clear();
    // This setting picks the path. Without it "restore end" is raised within the call and "restore
    // start" is not heard; with it the start is raised at once and the end follows in a later
    // frame.
    store().settings().restoresOnRequest = true;
    service().RestorePurchases();
    EXPECT_EQ(heard, std::vector<std::string>{"restore start"});
    seconds(1.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"restore start", "restore end"}));
}

} // namespace
