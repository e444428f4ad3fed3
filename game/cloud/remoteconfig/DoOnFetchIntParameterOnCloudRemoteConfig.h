#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/remoteconfig/FetchIntParameterOnCloudRemoteConfigInitialized.h"

// A reaction to the value read by the 32-bit integer fetch component on the same
// scene object, found when it wakes; without one it never runs.
class DoOnFetchIntParameterOnCloudRemoteConfig : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DoOnFetchIntParameterOnCloudRemoteConfig>& type);

    void awake() override;
    void onDestroy() override;

protected:
    virtual void DOOnFetchIntParameter(std::int32_t _parameterValue) = 0;

    engine::Ref<FetchIntParameterOnCloudRemoteConfigInitialized> intRemoteConfigListener;

private:
    engine::Subscription subscription_;
};
