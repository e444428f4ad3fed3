#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/remoteconfig/FetchBoolParameterOnCloudRemoteConfigInitialized.h"

// A reaction to the value read by the bool fetch component on the same
// scene object, found when it wakes; without one it never runs.
class DoOnFetchBoolParameterOnCloudRemoteConfig : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DoOnFetchBoolParameterOnCloudRemoteConfig>& type);

    void awake() override;
    void onDestroy() override;

protected:
    virtual void DOOnFetchBoolParameter(bool _parameterValue) = 0;

    engine::Ref<FetchBoolParameterOnCloudRemoteConfigInitialized> boolRemoteConfigListener;

private:
    engine::Subscription subscription_;
};
