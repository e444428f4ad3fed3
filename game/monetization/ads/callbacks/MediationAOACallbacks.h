#pragma once

#include <optional>
#include <string>

#include "engine/platform/AdvertError.h"
#include "engine/platform/AdvertUnit.h"
#include "engine/platform/AdvertValue.h"
#include "game/monetization/ads/callbacks/AdsAOACallbacksBase.h"

// Passes the mediation service's app-open advert notices on, each with its
// "[Mediation]" log line, and asks for the first advert once the service
// has started.
class MediationAOACallbacks : public AdsAOACallbacksBase {
public:
    static void describe(engine::TypeBuilder<MediationAOACallbacks>& type);

    void InitializeCallbacks() override;

private:
    void OnLoadFailed(const engine::AdvertError& error);
    void OnOpenFailed(const engine::AdvertError& error);
    void OnPaid(const std::optional<engine::AdvertValue>& value, const std::string& placement);

    // The service's app-open advert object, once listened to.
    engine::AdvertUnit* appOpenAd = nullptr;

    // The service's handlers are subscribed once, however often it reports
    // that it has started.
    bool listening_ = false;
};
