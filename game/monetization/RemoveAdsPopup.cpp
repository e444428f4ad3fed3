#include "game/monetization/RemoveAdsPopup.h"

engine::StaticInstance<RemoveAdsPopup> RemoveAdsPopup::instance;
int RemoveAdsPopup::RemoveAdsPopupOnDie_AdFrequency = 3;

void RemoveAdsPopup::describe(engine::TypeBuilder<RemoveAdsPopup>& type)
{
    type.field("acceptsPlacements", &RemoveAdsPopup::acceptsPlacements);
}

void RemoveAdsPopup::awake()
{
    instance.claim(*this);
}

void RemoveAdsPopup::onDestroy()
{
    instance.release(*this);
}

bool RemoveAdsPopup::ShowPlacement(int id)
{
    calls.push_back("ShowPlacement " + std::to_string(id));
    return acceptsPlacements;
}

engine::Task<void> RemoveAdsPopup::ShowAndWaitToContinue(int placementID)
{
    calls.push_back("ShowAndWaitToContinue " + std::to_string(placementID));
    co_return;
}

ENGINE_COMPONENT(RemoveAdsPopup)
