#include "game/monetization/AdsManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/foundation/utils/time/BasicTimeAdapter.h"
#include "game/foundation/utils/time/ITimeAdapter.h"
#include "game/monetization/NoAdsDisplayer.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/monetization/cutscenes/GhostCutscenes.h"
#include "game/shared/GamePorts.h"

engine::StaticInstance<AdsManager> AdsManager::instance;

int clampedMilliseconds(std::int64_t value, std::int64_t factor, std::int64_t offset)
{
    // The product is formed in 64 bits before clamping: 60 seconds times 1000 gives 60000, while
    // 3000000 seconds gives 3000000000, past a 32-bit int, and comes back as int's maximum. A
    // negative result becomes 0.
    const std::int64_t milliseconds = value * factor + offset;
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
}

void AdsManager::describe(engine::TypeBuilder<AdsManager>& type)
{
    type.field("ghostMode_IV_AdRate", &AdsManager::ghostMode_IV_AdRate)
        .field("connectionPityTime", &AdsManager::connectionPityTime)
        .field("connectionPostWarningTimeCheck", &AdsManager::connectionPostWarningTimeCheck)
        .field("showRemoveAdsPopup_Frequency_AdAmount", &AdsManager::showRemoveAdsPopup_Frequency_AdAmount)
        .field("_ghostCutscenes", &AdsManager::_ghostCutscenes)
        .injectOptional(&AdsManager::adsIVDisplayer)
        .injectOptional(&AdsManager::timeAdapter)
        .injectOptional(&AdsManager::connectivityChecker)
        .injectOptional(&AdsManager::adsManager)
        .method("OnStartGhostMode", &AdsManager::OnStartGhostMode)
        .method("OnStopGhostModeAds", &AdsManager::OnStopGhostModeAds)
        .method("StartConnectionChecker", &AdsManager::StartConnectionChecker)
        .method("StopConnectionChecker", &AdsManager::StopConnectionChecker)
        .method("SetGhostModeIVAdsRate", &AdsManager::SetGhostModeIVAdsRate)
        .method("SetConnectionPittyTime", &AdsManager::SetConnectionPittyTime)
        .method("SetConnectionPostWarningTimeCheck", &AdsManager::SetConnectionPostWarningTimeCheck);
}

void AdsManager::awake()
{
    // The services are settled before the instance is claimed, so code reaching the manager
    // through it finds them in place.
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
    adsIVDisplayer = resolveOrFallback<IAdsIVDisplayer, NoAdsDisplayer>(adsIVDisplayer);
    timeAdapter = resolveOrFallback<ITimeAdapter, BasicTimeAdapter>(timeAdapter);
    instance.claim(*this);
    // One advert manager serves the whole run.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void AdsManager::onDestroy()
{
    // Unsubscribes while the checker is still held by this component.
    StopConnectionChecker();
    instance.release(*this);
}

AdvertBreakPort* AdsManager::game() const
{
    // Looked up on each call and possibly null, so callers test the result and do not keep it.
    return GamePorts::current().advertBreak.get();
}

// The name is taken by value because the coroutine can be suspended long after the caller's string
// has gone. True does not prove that an advert was shown: it is also the answer when interstitials
// are removed.
engine::Task<bool> AdsManager::ShowAd_IV(std::string placementName)
{
    if (adsManager->IsIVAdsRemoved()) {
        co_return true;
    }
    if (!adsIVDisplayer->CanDisplayAd(placementName, false)) {
        co_return false;
    }
    // The displayer is held here so the wait outlives a rebinding.
    const std::shared_ptr<IAdsIVDisplayer> displayer = adsIVDisplayer;
    co_return co_await displayer->DisplayAd(placementName, false);
}
