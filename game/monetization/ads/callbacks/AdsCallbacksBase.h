#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/monetization/ads/callbacks/IAdsCallbacks.h"
#include "game/monetization/ads/initializer/IAdsInitializer.h"

// A callbacks object starts listening to the mediation service when the
// advert initializer reports success (never on a failure), for as long as
// it lives.
class AdsCallbacksBase : public engine::Component, public IAdsCallbacks {
public:
    static void describe(engine::TypeBuilder<AdsCallbacksBase>& type);

    void awake() override;

    std::shared_ptr<IAdsInitializer> adsInitializer;
};
