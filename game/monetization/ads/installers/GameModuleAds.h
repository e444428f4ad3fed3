#pragma once

#include "engine/di/Installer.h"

// Binds the advert framework over the ad-mediation service: the manager,
// the initializer, and the app-open, interstitial and rewarded callbacks
// and displayers, each from its own template under the content folder and
// made when the context is built, in that order.
class GameModuleAds final : public engine::Installer {
public:
    static constexpr const char* kAdsManagerTemplate = "templates/monetization/ads-manager.json";
    static constexpr const char* kAdsInitializerTemplate = "templates/monetization/ads-initializer.json";
    static constexpr const char* kAdsAOACallbacksTemplate = "templates/monetization/ads-aoa-callbacks.json";
    static constexpr const char* kAdsAOADisplayerTemplate = "templates/monetization/ads-aoa-displayer.json";
    static constexpr const char* kAdsIVCallbacksTemplate = "templates/monetization/ads-iv-callbacks.json";
    static constexpr const char* kAdsIVDisplayerTemplate = "templates/monetization/ads-iv-displayer.json";
    static constexpr const char* kAdsRVCallbacksTemplate = "templates/monetization/ads-rv-callbacks.json";
    static constexpr const char* kAdsRVDisplayerTemplate = "templates/monetization/ads-rv-displayer.json";

    void installBindings(engine::Container& container) override;
};
