#pragma once

#include <optional>
#include <string>

#include "engine/platform/AdvertError.h"
#include "engine/platform/AdvertValue.h"
#include "game/monetization/ads/callbacks/AdsIVCallbacksBase.h"

// Passes the mediation service's interstitial notices on, each with its
// "[Mediation]" log line, and asks for the first advert once the service
// has started.
class MediationIVCallbacks : public AdsIVCallbacksBase {
public:
    static void describe(engine::TypeBuilder<MediationIVCallbacks>& type);

    void InitializeCallbacks() override;

private:
    void OnLoadFailed(const engine::AdvertError& error);
    void OnOpenFailed(const engine::AdvertError& error);
    void OnPaid(const std::optional<engine::AdvertValue>& value, const std::string& placement);

    // The service's handlers are subscribed once, however often it reports
    // that it has started.
    bool listening_ = false;
};
