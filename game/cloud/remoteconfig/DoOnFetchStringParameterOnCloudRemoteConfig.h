#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/remoteconfig/FetchStringParameterOnCloudRemoteConfigInitialized.h"

// A reaction to the value read by the string fetch component on the same
// scene object, found when it wakes; without one it never runs.
class DoOnFetchStringParameterOnCloudRemoteConfig : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DoOnFetchStringParameterOnCloudRemoteConfig>& type);

    void awake() override;
    void onDestroy() override;

protected:
    virtual void DOOnFetchStringParameter(const std::string& _parameterValue) = 0;

    engine::Ref<FetchStringParameterOnCloudRemoteConfigInitialized> stringRemoteConfigListener;

private:
    engine::Subscription subscription_;
};
