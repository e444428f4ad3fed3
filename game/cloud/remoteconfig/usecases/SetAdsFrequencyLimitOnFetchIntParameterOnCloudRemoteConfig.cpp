/*
 * Passes the fetched integer straight to the interstitial displayer; no range is checked here, so
 * zero and negative values reach it too, and without a displayer the value is dropped.
 */
#include "game/cloud/remoteconfig/usecases/SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig.h"

void SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchIntParameterOnCloudRemoteConfig>("DoOnFetchIntParameterOnCloudRemoteConfig")
        .inject(&SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig::adsIVDisplayer);
}

void SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig::DOOnFetchIntParameter(
    std::int32_t _parameterValue)
{
    if (adsIVDisplayer) {
        adsIVDisplayer->SetAdsFrecuencyLimit(_parameterValue);
    }
}
