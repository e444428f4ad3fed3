/*
 * Polls the displayer at growing intervals, then shows one interstitial without awaiting its
 * result. With the defaults it waits 2 seconds, then 1, and so asks at 3, 5 and 8 seconds.
 */
#include "game/monetization/ads/usecases/ShowIVOnStartDelayed.h"

#include "game/monetization/ads/usecases/StartDelay.h"

void ShowIVOnStartDelayed::describe(engine::TypeBuilder<ShowIVOnStartDelayed>& type)
{
    type.field("showAdDelay", &ShowIVOnStartDelayed::showAdDelay)
        .field("placementName", &ShowIVOnStartDelayed::placementName)
        .field("delayRate", &ShowIVOnStartDelayed::delayRate)
        .inject(&ShowIVOnStartDelayed::adsIVDisplayer);
}

void ShowIVOnStartDelayed::start()
{
    startRoutine(ShowAfterDelay());
}

engine::Routine ShowIVOnStartDelayed::ShowAfterDelay()
{
    co_await engine::wait::realtime(StartDelay::Seconds(showAdDelay));
    do {
        co_await engine::wait::realtime(StartDelay::RetrySeconds(delayRate));
        // Raises the authored field itself, with no upper limit on the wait.
        ++delayRate;
    } while (!adsIVDisplayer->CanDisplayAd(placementName, false));
    adsIVDisplayer->DisplayAd(placementName, false).forget();
}
