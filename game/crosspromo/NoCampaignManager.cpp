/*
 * Records and logs each interstitial request without showing anything, whether or not Initialize
 * has run.
 */
#include "game/crosspromo/NoCampaignManager.h"

#include "engine/base/Log.h"

void NoCampaignManager::Initialize()
{
    initialized_ = true;
}

void NoCampaignManager::ShowInterstitial(const std::string& placementName)
{
    shown_.push_back(placementName);
    engine::Log::info("CROSSPROMO: no interstitial ready for " + placementName);
}
