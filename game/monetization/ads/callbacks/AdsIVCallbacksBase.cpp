/*
 * Builds on the description of AdsCallbacksBase and keeps only the latest placement info.
 */
#include "game/monetization/ads/callbacks/AdsIVCallbacksBase.h"

void AdsIVCallbacksBase::describe(engine::TypeBuilder<AdsIVCallbacksBase>& type)
{
    type.base<AdsCallbacksBase>("AdsCallbacksBase");
}

void AdsIVCallbacksBase::SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo)
{
    adCachePlacementInfo = placementInfo;
}
