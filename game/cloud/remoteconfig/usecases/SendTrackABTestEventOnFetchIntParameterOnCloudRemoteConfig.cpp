/*
 * Receives two fetched texts together and sends them as one analytics event, under names authored
 * on the component.
 */
#include "game/cloud/remoteconfig/usecases/SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig.h"

void SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig>& type)
{
    using Self = SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig;
    type.base<DoOnFetchMultipleStringParameterOnCloudRemoteConfig>(
            "DoOnFetchMultipleStringParameterOnCloudRemoteConfig")
        .field("event_name", &Self::event_name)
        .field("parameter_1_name", &Self::parameter_1_name)
        .field("parameter_2_name", &Self::parameter_2_name)
        .inject(&Self::analyticsManager);
}

void SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig::DOOnFetchMultipleStringParameter(
    const std::string& _parameterValue1, const std::string& _parameterValue2)
{
    // An empty text can be a successful fetch, so it has to be stopped here; one empty value holds
    // back the whole event.
    if (_parameterValue1.empty() || _parameterValue2.empty() || !analyticsManager) {
        return;
    }
    // With parameter_1_name "group" and a first value "B", the event carries group = "B"; numbers
    // also go out as text.
    const AnalyticsParameters parameters{{parameter_1_name, AnalyticsValue(_parameterValue1)},
                                         {parameter_2_name, AnalyticsValue(_parameterValue2)}};
    analyticsManager->LogEvent(event_name, parameters, AnalyticsManager::Services{});
}
