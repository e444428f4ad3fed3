/*
 * Enters the module's component classes in one registry and its installer in the other, each under
 * a text name. The class is given as a template argument and the name as a string, so the two are
 * tied together only here. Nothing is created by these calls themselves.
 */
#include "game/monetization/RegisterMonetizationTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ads/callbacks/MediationAOACallbacks.h"
#include "game/monetization/ads/callbacks/MediationIVCallbacks.h"
#include "game/monetization/ads/callbacks/MediationRVCallbacks.h"
#include "game/monetization/ads/displayer/MediationAOADisplayer.h"
#include "game/monetization/ads/displayer/MediationIVDisplayer.h"
#include "game/monetization/ads/displayer/MediationRVDisplayer.h"
#include "game/monetization/ads/initializer/MediationInitializer.h"
#include "game/monetization/ads/installers/GameModuleAds.h"
#include "game/monetization/ads/manager/MediationAdsManager.h"
#include "game/monetization/ads/usecases/ShowAOAOnAdReady.h"
#include "game/monetization/ads/usecases/ShowIVOnStartDelayed.h"
#include "game/monetization/ads/usecases/ShowRVOnStartDelayed.h"
#include "game/monetization/cutscenes/CheckVideoAvailableBehaviour.h"
#include "game/monetization/cutscenes/CutsceneAboutToEnd.h"
#include "game/monetization/cutscenes/CutsceneAdEventListener.h"
#include "game/monetization/cutscenes/GhostCutscenes.h"
#include "game/monetization/cutscenes/HintCutscene.h"
#include "game/monetization/cutscenes/SetHintCutsceneNotAvailableOnAchieveBEvent.h"

// Both registries are the caller's and are only added to. A new component of the module needs its
// own line here before it can be found by name.
void RegisterMonetizationTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    // The string is what scene data refers to. The class can be renamed freely while the string
    // stays, but changing the string breaks the data that uses it.
    engine::registerComponent<AdsManager>(components, "AdsManager");
    engine::registerComponent<MediationAdsManager>(components, "MediationAdsManager");
    engine::registerComponent<MediationInitializer>(components, "MediationInitializer");
    // The concrete callbacks classes are entered, not their bases. The shared bases are named
    // through type.base in their describe functions instead.
    engine::registerComponent<MediationAOACallbacks>(components, "MediationAOACallbacks");
    engine::registerComponent<MediationIVCallbacks>(components, "MediationIVCallbacks");
    engine::registerComponent<MediationRVCallbacks>(components, "MediationRVCallbacks");
    engine::registerComponent<MediationAOADisplayer>(components, "MediationAOADisplayer");
    engine::registerComponent<MediationIVDisplayer>(components, "MediationIVDisplayer");
    engine::registerComponent<MediationRVDisplayer>(components, "MediationRVDisplayer");
    engine::registerComponent<ShowAOAOnAdReady>(components, "ShowAOAOnAdReady");
    engine::registerComponent<ShowIVOnStartDelayed>(components, "ShowIVOnStartDelayed");
    engine::registerComponent<ShowRVOnStartDelayed>(components, "ShowRVOnStartDelayed");
    engine::registerComponent<GhostCutscenes>(components, "GhostCutscenes");
    engine::registerComponent<HintCutscene>(components, "HintCutscene");
    engine::registerComponent<SetHintCutsceneNotAvailableOnAchieveBEvent>(
        components, "SetHintCutsceneNotAvailableOnAchieveBEvent");
    engine::registerComponent<CutsceneAdEventListener>(components, "CutsceneAdEventListener");
    engine::registerComponent<CutsceneAboutToEnd>(components, "CutsceneAboutToEnd");
    engine::registerComponent<CheckVideoAvailableBehaviour>(components, "CheckVideoAvailableBehaviour");

    // Goes to the installer registry, so its name is looked up apart from the component names
    // above.
    engine::registerInstaller<GameModuleAds>(installers, "GameModuleAds");
}
