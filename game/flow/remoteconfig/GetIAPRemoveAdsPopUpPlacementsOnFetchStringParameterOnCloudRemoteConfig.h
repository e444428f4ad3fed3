#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/cloud/remoteconfig/DoOnFetchStringParameterOnCloudRemoteConfig.h"

// Enables the remove-ads popup's placements that remote configuration lists
// ("0;2;5", see PlacementIdList): each piece that is no number is an error
// line, a list without any number a warning, and either way an empty or
// useless text changes nothing. The list reaches the popup once one runs,
// looked for every 100 ms of real time.
class GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig final
    : public DoOnFetchStringParameterOnCloudRemoteConfig {
public:
    static constexpr double kPopupPollSeconds = 0.1;

    static void describe(
        engine::TypeBuilder<GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchStringParameter(const std::string& _parameterValue) override;

private:
    engine::Routine GiveToPopup(std::vector<int> ids);
};
