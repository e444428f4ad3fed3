#include "game/monetization/NoAdsDisplayer.h"

bool NoAdsDisplayer::CanDisplayAd(const std::string& placementName, bool)
{
    asked_.push_back("can " + placementName);
    return false;
}

engine::Task<bool> NoAdsDisplayer::DisplayAd(const std::string& placementName, bool)
{
    asked_.push_back("display " + placementName);
    co_return false;
}

engine::Task<bool> NoAdsDisplayer::DisplayAd(const AdCachePlacementInfo& placementInfo, bool)
{
    asked_.push_back("display " + placementInfo.placementName);
    co_return false;
}
