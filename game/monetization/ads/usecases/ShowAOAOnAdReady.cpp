/*
 * Polls the displayer in a routine begun at start, shows one advert and logs its result. The wait
 * comes first in the loop, so the earliest attempt is half a second after the start.
 */
#include "game/monetization/ads/usecases/ShowAOAOnAdReady.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/TaskBridge.h"

void ShowAOAOnAdReady::describe(engine::TypeBuilder<ShowAOAOnAdReady>& type)
{
    type.field("placementName", &ShowAOAOnAdReady::placementName)
        .inject(&ShowAOAOnAdReady::adsAOADisplayer)
        .inject(&ShowAOAOnAdReady::adsManager);
}

void ShowAOAOnAdReady::start()
{
    startRoutine(ShowWhenReady());
}

engine::Routine ShowAOAOnAdReady::ShowWhenReady()
{
    for (;;) {
        co_await engine::wait::realtime(kCheckSeconds);
        // Asked again on each pass, so a removal that takes effect during the wait also ends it.
        if (adsManager->IsIVAdsRemoved()) {
            co_return;
        }
        if (adsAOADisplayer->CanDisplayAd(placementName, false)) {
            break;
        }
    }
    const engine::Task<bool> shown = adsAOADisplayer->DisplayAd(placementName, false);
    co_await engine::wait::task(shown);
    engine::Log::info("Result of AOA is " + engine::boolText(shown.result()), object().name());
}
