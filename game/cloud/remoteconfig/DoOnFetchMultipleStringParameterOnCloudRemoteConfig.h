#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/remoteconfig/FetchMultipleStringParameterOnCloudRemoteConfigInitialized.h"

// A reaction to the value read by the two-string fetch component on the same
// scene object, found when it wakes; without one it never runs.
class DoOnFetchMultipleStringParameterOnCloudRemoteConfig : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DoOnFetchMultipleStringParameterOnCloudRemoteConfig>& type);

    void awake() override;
    void onDestroy() override;

protected:
    virtual void DOOnFetchMultipleStringParameter(const std::string& _parameterValue1,
                                                  const std::string& _parameterValue2) = 0;

    engine::Ref<FetchMultipleStringParameterOnCloudRemoteConfigInitialized> stringRemoteConfigListener;

private:
    engine::Subscription subscription_;
};
