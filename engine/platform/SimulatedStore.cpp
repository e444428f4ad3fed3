/*
 * Plays a store whose calls queue their answers through answerAfter and report by event or
 * callback. The delay is read at the call, but the outcome is read from the settings when the
 * answer runs. initialize builds the product list that purchases are checked against, so it has to
 * answer before a purchase can complete. A purchase goes to finishPurchase directly or by way of
 * the overlay and answerConfirmation; that one method settles the outcome, the receipt and the
 * event.
 */
#include "engine/platform/SimulatedStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

// answers_ is declared last and so destroyed first, while the products and the overlay that its
// queued answers use still exist.
SimulatedStore::SimulatedStore(Runtime& runtime, StoreSimulationSettings settings, StoreReceipts receipts)
    : settings_(std::move(settings)), receipts_(std::move(receipts)), overlay_(runtime), answers_(runtime)
{
}

void SimulatedStore::initializeServices(const std::string& environment,
                                        std::function<void(std::optional<std::string> error)> done)
{
    Log::info("store: services start (" + environment + ")");
    answerAfter(settings_.servicesDelay, [this, done = std::move(done)] {
        if (settings_.servicesStart) {
            Log::info("store: services started");
            // An empty error tells the caller that the services started.
            done(std::nullopt);
        } else {
            Log::info("store: services failed (" + settings_.servicesError + ")");
            done(settings_.servicesError);
        }
    });
}

void SimulatedStore::initialize(const std::vector<StoreProductDefinition>& catalogue)
{
    ++initialiseCalls_;
    Log::info("store: initialise (" + std::to_string(catalogue.size()) + " products)");
    // The catalogue is copied into the answer, because the caller's reference need not last until
    // it runs.
    answerAfter(settings_.initialiseDelay, [this, catalogue] {
        if (!settings_.initialises) {
            const std::optional<std::string> message = settings_.initialiseMessage;
            Log::info("store: initialisation failed (" + enumName(settings_.initialiseFailure) +
                      (message ? ": " + *message : std::string()) + ")");
            // Products from an earlier successful initialisation stay listed after a failure.
            initialisationFailed().raiseGuarded(settings_.initialiseFailure, message);
            return;
        }
        // Cleared so that a repeated initialisation replaces the list instead of adding to it. Ids
        // in `unknown` are left out and so cannot be bought.
        products_.clear();
        for (const StoreProductDefinition& definition : catalogue) {
            if (!settings_.unknown.contains(definition.id)) {
                products_.push_back(productFor(definition));
            }
        }
        Log::info("store: ready (" + std::to_string(products_.size()) + " products)");
        ready().raiseGuarded();
    });
}

StoreProduct SimulatedStore::productFor(const StoreProductDefinition& definition) const
{
    StoreProduct product;
    product.productId = definition.id;
    product.storeSpecificId = definition.id;
    product.type = definition.type;
    const auto price = settings_.prices.find(definition.id);
    product.localizedPrice = price != settings_.prices.end() ? price->second : settings_.defaultPrice;
    product.availableToPurchase = !settings_.unavailable.contains(definition.id);
    // Taken from the stored receipts when the list is built. A receipt added through addReceipt
    // later shows here only after another initialisation.
    product.hasReceipt = receipts_.contains(definition.id);
    return product;
}

void SimulatedStore::purchase(const std::string& productId)
{
    ++purchaseCalls_;
    Log::info("store: purchase " + productId);
    const StoreProduct* product = withId(productId);
    // The panel opens only for a listed product and while no other one waits. Otherwise the
    // purchase goes on as confirmed and the settings decide it, even if a panel is open for
    // another product.
    if (confirmsOnScreen_ && product && awaitingConfirmation_.empty()) {
        awaitingConfirmation_ = productId;
        overlay_.show("Buy " + productId + " for " + product->localizedPrice + "?",
                      [this](bool buy) { answerConfirmation(buy); });
        return;
    }
    answerAfter(settings_.purchaseDelay, [this, productId] { finishPurchase(productId, true); });
}

bool SimulatedStore::answerConfirmation(bool buy)
{
    if (awaitingConfirmation_.empty()) {
        return false;
    }
    // The id is taken and cleared before anything else, so a second answer to the same question
    // finds nothing and returns false.
    const std::string productId = std::exchange(awaitingConfirmation_, {});
    overlay_.hide();
    Log::info(std::string("store: the player ") + (buy ? "confirms " : "cancels ") + productId);
    // A cancel skips the purchase delay but still goes through the queue, so its failure event is
    // not raised inside this call.
    answerAfter(buy ? settings_.purchaseDelay : 0.0,
                [this, productId, buy] { finishPurchase(productId, buy); });
    return true;
}

void SimulatedStore::finishPurchase(const std::string& productId, bool confirmed)
{
    // Looked up again, since the list may have been rebuilt during the delay. An id that is not
    // listed still gets a product carrying it, so the failure event can name it.
    const StoreProduct* known = withId(productId);
    StoreProduct product;
    if (known) {
        product = *known;
    } else {
        product.productId = productId;
        product.storeSpecificId = productId;
    }
    // UserCancelled stands unless a branch below replaces it.
    StorePurchaseError error{StorePurchaseFailure::UserCancelled, std::nullopt};
    SimulatedPurchaseOutcome outcome = confirmed ? settings_.purchase : SimulatedPurchaseOutcome::Cancelled;
    // Complete needs a listed, available product. With the settings on Complete and an unlisted
    // id, the outcome becomes Failed with ProductUnavailable, and the `else if` keeps the scripted
    // failure from replacing that reason.
    if (outcome == SimulatedPurchaseOutcome::Complete && !(known && known->availableToPurchase)) {
        outcome = SimulatedPurchaseOutcome::Failed;
        error = {StorePurchaseFailure::ProductUnavailable, std::nullopt};
    } else if (outcome == SimulatedPurchaseOutcome::Failed) {
        error = {settings_.purchaseFailure, settings_.purchaseMessage};
    }
    if (outcome != SimulatedPurchaseOutcome::Complete) {
        Log::info("store: purchase failed " + productId + " (" + enumName(error.reason) +
                  (error.message ? ": " + *error.message : std::string()) + ")");
        purchaseFailed().raiseGuarded(product, error);
        return;
    }
    // The receipt is stored and marked both in the list and in the copy that is sent before the
    // event is raised, so a handler that reads products() already sees it. A consumable leaves
    // none.
    if (product.type != StoreProductType::Consumable) {
        receipts_.add(productId);
        for (StoreProduct& listed : products_) {
            listed.hasReceipt = listed.hasReceipt || listed.productId == productId;
        }
        product.hasReceipt = true;
    }
    Log::info("store: purchase complete " + productId);
    purchaseCompleted().raiseGuarded(product);
}

void SimulatedStore::restoreTransactions(std::function<void(bool succeeded)> done)
{
    Log::info("store: restore");
    // Reports success or failure only: no purchase event is raised and the product list is not
    // changed.
    answerAfter(settings_.restoreDelay, [this, done = std::move(done)] {
        const bool succeeded = settings_.restoreSucceeds;
        Log::info(std::string("store: restore ") + (succeeded ? "done" : "failed"));
        done(succeeded);
    });
}

void SimulatedStore::answerAfter(double seconds, std::function<void()> answer)
{
    answers_.after(seconds, std::move(answer));
}

} // namespace engine
