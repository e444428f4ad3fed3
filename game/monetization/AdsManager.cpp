#include "game/monetization/AdsManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/monetization/NoAdsDisplayer.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"

engine::StaticInstance<AdsManager> AdsManager::instance;

void AdsManager::describe(engine::TypeBuilder<AdsManager>& type)
{
    type.injectOptional(&AdsManager::adsManager)
        .injectOptional(&AdsManager::adsIVDisplayer)
        .injectOptional(&AdsManager::routines)
        .method("OnStartGhostMode", &AdsManager::OnStartGhostMode)
        .method("OnStopGhostModeAds", &AdsManager::OnStopGhostModeAds)
        .method("StartConnectionChecker", &AdsManager::StartConnectionChecker)
        .method("StopConnectionChecker", &AdsManager::StopConnectionChecker);
}

void AdsManager::awake()
{
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
    adsIVDisplayer = resolveOrFallback<IAdsIVDisplayer, NoAdsDisplayer>(adsIVDisplayer);
    if (!routines) {
        routines = std::make_shared<AdsManagerRoutines>();
    }
    instance.claim(*this);
    // One advert manager serves the whole run.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void AdsManager::onDestroy()
{
    instance.release(*this);
}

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

void AdsManager::OnStartGhostMode()
{
    if (!adsManager->IsIVAdsRemoved()) {
        ghostModeRunning = true;
        routines->OnStartGhostMode();
    }
}

void AdsManager::OnStopGhostModeAds()
{
    ghostModeRunning = false;
    routines->OnStopGhostModeAds();
}

void AdsManager::StartConnectionChecker()
{
    if (!adsManager->IsIVAdsRemoved()) {
        followingConnection = true;
        routines->StartConnectionChecker();
    }
}

void AdsManager::StopConnectionChecker()
{
    followingConnection = false;
    routines->StopConnectionChecker();
}
