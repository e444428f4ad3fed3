/*
 * Builds on the description of AdsCallbacksBase and keeps only the latest placement info.
 */
#include "game/monetization/ads/callbacks/AdsRVCallbacksBase.h"

void AdsRVCallbacksBase::describe(engine::TypeBuilder<AdsRVCallbacksBase>& type)
{
    type.base<AdsCallbacksBase>("AdsCallbacksBase");
}

void AdsRVCallbacksBase::SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo)
{
    adCachePlacementInfo = placementInfo;
}
