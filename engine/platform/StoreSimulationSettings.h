#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/data/Json.h"
#include "engine/platform/SimulatedStoreReview.h"
#include "engine/platform/StoreProduct.h"

namespace engine {

// How the simulated purchase outcome is decided once the player confirms.
enum class SimulatedPurchaseOutcome { Complete, Failed, Cancelled };

template <>
struct EnumNames<SimulatedPurchaseOutcome> {
    static constexpr EnumName<SimulatedPurchaseOutcome> names[]{
        {SimulatedPurchaseOutcome::Complete, "complete"},
        {SimulatedPurchaseOutcome::Failed, "failed"},
        {SimulatedPurchaseOutcome::Cancelled, "cancelled"},
    };
};

// Every answer of the simulated store. Read from the user data folder
// (store.json) and changed by tests. Times are seconds of real time.
struct StoreSimulationSettings {
    static constexpr const char* kFileName = "store.json";

    double servicesDelay = 0.2;
    bool servicesStart = true;
    std::string servicesError = "online services unreachable";

    double initialiseDelay = 0.5;
    bool initialises = true;
    StoreInitialisationFailure initialiseFailure = StoreInitialisationFailure::PurchasingUnavailable;
    // With a message the store fails in its detailed form.
    std::optional<std::string> initialiseMessage;

    double purchaseDelay = 1.0;
    SimulatedPurchaseOutcome purchase = SimulatedPurchaseOutcome::Complete;
    StorePurchaseFailure purchaseFailure = StorePurchaseFailure::PaymentDeclined;
    std::optional<std::string> purchaseMessage;

    double restoreDelay = 1.0;
    bool restoreSucceeds = true;
    // True: an Apple store, which restores on request.
    bool restoresOnRequest = false;

    std::string defaultPrice = "0,99 €";
    // Prices by product id, over the default.
    std::map<std::string, std::string> prices;
    // Product ids the store has but does not sell now.
    std::set<std::string> unavailable;
    // Product ids of the catalogue that the store does not know.
    std::set<std::string> unknown;

    // The in-app review: reviewDelay, reviewRequestSucceeds,
    // reviewRequestError, reviewLaunchSucceeds, reviewLaunchError.
    StoreReviewSimulationSettings review;

    // The settings of <dataFolder>/store.json over the defaults; without the
    // file, the defaults. A file that cannot be read or is not a JSON object
    // is an error naming it, and the defaults are used; a value of the wrong
    // type or out of its range is a warning naming its key, and that key's
    // default is used.
    static StoreSimulationSettings readFrom(const std::filesystem::path& dataFolder);
    static StoreSimulationSettings fromJson(const nlohmann::ordered_json& json, const std::string& where);
};

} // namespace engine
