/*
 * Turns a fetched text into placement ids and hands them to the remove-ads popup. Parsing and
 * logging happen inside the callback, while the hand-over runs in a routine, so the text may
 * arrive before the popup exists.
 */
#include "game/flow/remoteconfig/GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig.h"

#include "engine/base/Log.h"
#include "game/cloud/remoteconfig/PlacementIdList.h"
#include "game/purchases/RemoveAdsPopup.h"

void GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchStringParameterOnCloudRemoteConfig>("DoOnFetchStringParameterOnCloudRemoteConfig");
}

void GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig::DOOnFetchStringParameter(
    const std::string& _parameterValue)
{
    if (_parameterValue.empty()) {
        engine::Log::error("DOOnFetchStringParameter received a null or empty string.", logName());
        return;
    }
    const PlacementIdList list = PlacementIdList::parse(_parameterValue);
    // A bad piece does not stop the rest: "0;x;5" logs one error and still passes on 0 and 5.
    for (const std::string& piece : list.rejected) {
        engine::Log::error("Failed to parse '" + piece + "' as an integer.", logName());
    }
    if (list.ids.empty()) {
        engine::Log::warning("No valid integer IDs were extracted from the parameter value.", logName());
        return;
    }
    // The routine takes its own vector by value, because the parsed list ends with this method
    // while the routine may still be waiting.
    startRoutine(GiveToPopup({list.ids.begin(), list.ids.end()}));
}

engine::Routine
GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig::GiveToPopup(std::vector<int> ids)
{
    while (!RemoveAdsPopup::instance) {
        co_await engine::wait::realtime(kPopupPollSeconds);
    }
    RemoveAdsPopup::instance->OnGetPlacementIds(ids);
}
