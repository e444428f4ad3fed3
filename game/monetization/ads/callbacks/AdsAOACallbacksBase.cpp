/*
 * Builds on the description of AdsCallbacksBase and keeps only the latest placement info.
 */
#include "game/monetization/ads/callbacks/AdsAOACallbacksBase.h"

void AdsAOACallbacksBase::describe(engine::TypeBuilder<AdsAOACallbacksBase>& type)
{
    type.base<AdsCallbacksBase>("AdsCallbacksBase");
}

void AdsAOACallbacksBase::SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo)
{
    adCachePlacementInfo = placementInfo;
}
