#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/cloud/remoteconfig/DoOnFetchBoolParameterOnCloudRemoteConfig.h"
#include "game/monetization/IAdsAOADisplayer.h"

// Shows an app-open advert at its placement when the remote switch is on:
// every 500 ms of real time it asks the displayer, for as long as it takes,
// then shows the advert and logs "Result of AOA is True" (or False).
class DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized final
    : public DoOnFetchBoolParameterOnCloudRemoteConfig {
public:
    static constexpr double kPollSeconds = 0.5;

    static void
    describe(engine::TypeBuilder<DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized>& type);

    std::shared_ptr<IAdsAOADisplayer> adsAOADisplayer;
    std::string placementName = "Default";

protected:
    void DOOnFetchBoolParameter(bool _parameterValue) override;

private:
    engine::Routine ShowWhenReady();
};
