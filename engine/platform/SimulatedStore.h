#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/LaterAnswers.h"
#include "engine/platform/PurchaseStore.h"
#include "engine/platform/SimulatedStoreOverlay.h"
#include "engine/platform/StoreReceipts.h"
#include "engine/platform/StoreSimulationSettings.h"

namespace engine {

class Runtime;

// The device's store simulated as a real one behaves: every answer comes
// after its delay from the settings (store.json in the user data folder, or
// what a test sets), never inside the call (a zero delay answers in the next
// frame), in the platform phase of the main thread. Each call and answer is
// a log line ("store: ..."). Non-consumable and subscription purchases leave
// a receipt that later runs see. With confirmation on (the window), a
// purchase waits for the player's Buy or Cancel on an overlay; otherwise the
// settings decide it.
class SimulatedStore final : public PurchaseStore {
public:
    SimulatedStore(Runtime& runtime, StoreSimulationSettings settings, StoreReceipts receipts);
    SimulatedStore(const SimulatedStore&) = delete;
    SimulatedStore& operator=(const SimulatedStore&) = delete;

    void initializeServices(const std::string& environment,
                            std::function<void(std::optional<std::string> error)> done) override;
    void initialize(const std::vector<StoreProductDefinition>& catalogue) override;
    const std::vector<StoreProduct>& products() const override { return products_; }
    void purchase(const std::string& productId) override;
    void restoreTransactions(std::function<void(bool succeeded)> done) override;
    bool restoresOnRequest() const override { return settings_.restoresOnRequest; }

    // Scripting, for tests: a change applies to the calls made after it.
    StoreSimulationSettings& settings() { return settings_; }
    const StoreReceipts& receipts() const { return receipts_; }
    void addReceipt(const std::string& productId) { receipts_.add(productId); }
    void setConfirmsOnScreen(bool confirms) { confirmsOnScreen_ = confirms; }
    int initialiseCalls() const { return initialiseCalls_; }
    int purchaseCalls() const { return purchaseCalls_; }
    // The overlay's buttons, for tests and the window: false when no
    // purchase waits for the player.
    bool answerConfirmation(bool buy);

private:
    void answerAfter(double seconds, std::function<void()> answer);
    void finishPurchase(const std::string& productId, bool confirmed);
    StoreProduct productFor(const StoreProductDefinition& definition) const;

    StoreSimulationSettings settings_;
    StoreReceipts receipts_;
    std::vector<StoreProduct> products_;
    SimulatedStoreOverlay overlay_;
    bool confirmsOnScreen_ = false;
    std::string awaitingConfirmation_;
    int initialiseCalls_ = 0;
    int purchaseCalls_ = 0;
    LaterAnswers answers_;
};

} // namespace engine
