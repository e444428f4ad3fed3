/*
 * Answers false to every display question and request, by name or by placement info, without
 * waiting.
 */
#include "game/monetization/NoAdsDisplayer.h"

bool NoAdsDisplayer::CanDisplayAd(const std::string&, bool)
{
    return false;
}

engine::Task<bool> NoAdsDisplayer::DisplayAd(const std::string&, bool)
{
    co_return false;
}

engine::Task<bool> NoAdsDisplayer::DisplayAd(const AdCachePlacementInfo&, bool)
{
    co_return false;
}
