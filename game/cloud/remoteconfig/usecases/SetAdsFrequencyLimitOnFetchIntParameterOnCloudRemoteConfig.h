#pragma once

#include <memory>

#include "game/cloud/remoteconfig/DoOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/monetization/IAdsIVDisplayer.h"

// Hands the remote value to the interstitial displayer as its frequency
// limit in seconds, unchanged.
class SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig final
    : public DoOnFetchIntParameterOnCloudRemoteConfig {
public:
    static void
    describe(engine::TypeBuilder<SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig>& type);

    std::shared_ptr<IAdsIVDisplayer> adsIVDisplayer;

protected:
    void DOOnFetchIntParameter(std::int32_t _parameterValue) override;
};
