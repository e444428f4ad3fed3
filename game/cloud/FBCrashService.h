#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/ICloudInitializer.h"

// Crash reporting: switched on, with uncaught exceptions reported as fatal,
// once the cloud start-up succeeds; off for a run whose start-up fails.
class FBCrashService final : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FBCrashService>& type);

    void awake() override;
    void onDestroy() override;

    std::shared_ptr<ICloudInitializer> cloudService;

private:
    void OnCloudInitialized();

    engine::Subscription subscription_;
};
