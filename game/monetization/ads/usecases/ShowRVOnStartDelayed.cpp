/*
 * Polls the displayer at growing intervals, shows one rewarded advert, then stays with it until
 * its answer arrives. With showAdDelay 0.5 and delayRate 3, for example, it asks at 3.5, 7.5 and
 * 12.5 seconds.
 */
#include "game/monetization/ads/usecases/ShowRVOnStartDelayed.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/TaskBridge.h"
#include "game/monetization/ads/usecases/StartDelay.h"

void ShowRVOnStartDelayed::describe(engine::TypeBuilder<ShowRVOnStartDelayed>& type)
{
    type.field("showAdDelay", &ShowRVOnStartDelayed::showAdDelay)
        .field("placementName", &ShowRVOnStartDelayed::placementName)
        .field("delayRate", &ShowRVOnStartDelayed::delayRate)
        .inject(&ShowRVOnStartDelayed::adsRVDisplayer);
}

void ShowRVOnStartDelayed::start()
{
    startRoutine(ShowAfterDelay());
}

engine::Routine ShowRVOnStartDelayed::ShowAfterDelay()
{
    co_await engine::wait::realtime(StartDelay::Seconds(showAdDelay));
    // Acceptance by CanDisplayAd is the loop's one exit; there is no limit on attempts.
    do {
        co_await engine::wait::realtime(StartDelay::RetrySeconds(delayRate));
        ++delayRate;
    } while (!adsRVDisplayer->CanDisplayAd(placementName, false));
    const engine::Task<bool> watched = adsRVDisplayer->DisplayAd(placementName, false);
    // The result is read only after this wait, once the task has finished.
    co_await engine::wait::task(watched);
    engine::Log::info("Result of RV is " + engine::boolText(watched.result()), object().name());
}
