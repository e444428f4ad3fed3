#pragma once

#include <optional>
#include <string>

#include "engine/platform/AdvertError.h"
#include "engine/platform/AdvertValue.h"
#include "game/monetization/ads/callbacks/AdsRVCallbacksBase.h"

// Passes the mediation service's rewarded-advert notices on, each with its
// "[Mediation]" log line, and asks for the first advert once the service
// has started.
class MediationRVCallbacks : public AdsRVCallbacksBase {
public:
    static void describe(engine::TypeBuilder<MediationRVCallbacks>& type);

    void InitializeCallbacks() override;

private:
    void OnLoadFailed(const engine::AdvertError& error);
    void OnOpenFailed(const engine::AdvertError& error);
    void OnPaid(const std::optional<engine::AdvertValue>& value, const std::string& placement);

    // The service's handlers are subscribed once, however often it reports
    // that it has started.
    bool listening_ = false;
};
