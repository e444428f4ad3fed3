#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigInitializer.h"

// A reaction to remote configuration's readiness, for as long as the
// component lives; nothing is replayed to one made after it.
class OnCloudRemoteConfigInitialized : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnCloudRemoteConfigInitialized>& type);

    void awake() override;
    void onDestroy() override;

    std::shared_ptr<ICloudRemoteConfigInitializer> cloudRemoteConfig;

protected:
    virtual void DOOnCloudRemoteConfigInitialized() = 0;

private:
    engine::Subscription subscription_;
};
