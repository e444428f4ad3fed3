/*
 * Turns a true remote value into a routine that polls the displayer, shows the advert and logs the
 * outcome; a false value or an absent displayer starts nothing.
 */
#include "game/cloud/remoteconfig/usecases/DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized.h"

#include "engine/base/Log.h"
#include "engine/core/TaskBridge.h"

void DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized::describe(
    engine::TypeBuilder<DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized>& type)
{
    type.base<DoOnFetchBoolParameterOnCloudRemoteConfig>("DoOnFetchBoolParameterOnCloudRemoteConfig")
        .field("placementName",
               &DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized::placementName)
        .inject(&DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized::adsAOADisplayer);
}

void DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized::DOOnFetchBoolParameter(
    bool _parameterValue)
{
    if (_parameterValue && adsAOADisplayer) {
        startRoutine(ShowWhenReady());
    }
}

engine::Routine DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized::ShowWhenReady()
{
    // Holds a share of the displayer across the suspensions, even if the member is reassigned
    // meanwhile.
    const std::shared_ptr<IAdsAOADisplayer> displayer = adsAOADisplayer;
    // The wait comes before the question, so even a ready advert is shown after 0.5 s at the
    // earliest.
    do {
        co_await engine::wait::realtime(kPollSeconds);
    } while (!displayer->CanDisplayAd(placementName, false));
    const engine::Task<bool> shown = displayer->DisplayAd(placementName, false);
    co_await engine::wait::task(shown);
    // The result is read only from a task that succeeded; a task that did not is logged as False.
    const bool result = shown.succeeded() && shown.result();
    engine::Log::info(std::string("Result of AOA is ") + (result ? "True" : "False"), logName());
}
