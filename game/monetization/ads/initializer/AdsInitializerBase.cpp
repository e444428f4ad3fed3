#include "game/monetization/ads/initializer/AdsInitializerBase.h"

#include "game/foundation/utils/modules/PersistentSettings.h"

void AdsInitializerBase::describe(engine::TypeBuilder<AdsInitializerBase>&) {}

void AdsInitializerBase::InitializeAds()
{
    if (isInitialized()) {
        return;
    }
    // A second start would be refused by the service, and answering success
    // at once would tell the game the service works before it is known.
    if (PersistentSettings::AdsInitialized()) {
        ReportOutcomeOfEarlierStart();
        return;
    }
    PersistentSettings::SetAdsInitialized(true);
    InitializeCustom();
}

void AdsInitializerBase::OnInitializeAds(bool success)
{
    (success ? onInitializeSuccess_ : onInitializeFailed_).raise();
}
