#pragma once

#include <memory>
#include <string>

#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/remoteconfig/DoOnFetchMultipleStringParameterOnCloudRemoteConfig.h"

// Sends the authored A/B-test event to every analytics backend with the two
// remote values under their authored names; sends nothing when either
// value is empty.
class SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig final
    : public DoOnFetchMultipleStringParameterOnCloudRemoteConfig {
public:
    static void
    describe(engine::TypeBuilder<SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig>& type);

    std::shared_ptr<AnalyticsManager> analyticsManager;
    std::string event_name;
    std::string parameter_1_name;
    std::string parameter_2_name;

protected:
    void DOOnFetchMultipleStringParameter(const std::string& _parameterValue1,
                                          const std::string& _parameterValue2) override;
};
