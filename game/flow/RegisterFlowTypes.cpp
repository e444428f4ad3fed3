/*
 * Adds the flow components to one registry, pairing each class with a string name, and then lets
 * RegisterRemoteSetterTypes add its own types to the same registry. The includes supply the class
 * definitions behind the type arguments of the registerComponent template. A new flow component
 * therefore takes both an include and a line in RegisterFlowTypes.
 */
#include "game/flow/RegisterFlowTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/flow/AdvertBreakHost.h"
#include "game/flow/AnimateUVs.h"
#include "game/flow/AutoPerformanceAdapter.h"
#include "game/flow/ChannelVideosManager.h"
#include "game/flow/CopyAudioSource.h"
#include "game/flow/CustomAmbientAudio.h"
#include "game/flow/CustomAmbientAudioZone.h"
#include "game/flow/CutSceneBetweenScenesBehaviour.h"
#include "game/flow/CutSceneSubtitlesBehaviour.h"
#include "game/flow/EasterEggsManager.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameOverWindowController.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GameplayControllerNeighborhood.h"
#include "game/flow/GameplayPauseController.h"
#include "game/flow/LogoBehaviour.h"
#include "game/flow/MusicManager.h"
#include "game/flow/RoomComputerBehaviour.h"
#include "game/flow/SceneEntry.h"
#include "game/flow/SubtitlesManager.h"
#include "game/flow/TransitionManager.h"
#include "game/flow/TutorialController.h"
#include "game/flow/VanTravelController.h"
#include "game/flow/WaterTrigger.h"
#include "game/flow/remoteconfig/RegisterRemoteSetterTypes.h"

// Every string equals its class name, but the compiler does not tie the two together: renaming a
// class leaves its string, and so the name that scene files use, unchanged.
void RegisterFlowTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<AnimateUVs>(components, "AnimateUVs");
    engine::registerComponent<AutoPerformanceAdapter>(components, "AutoPerformanceAdapter");
    engine::registerComponent<CopyAudioSource>(components, "CopyAudioSource");
    engine::registerComponent<WaterTrigger>(components, "WaterTrigger");
    engine::registerComponent<CustomAmbientAudio>(components, "CustomAmbientAudio");
    engine::registerComponent<CustomAmbientAudioZone>(components, "CustomAmbientAudioZone");
    engine::registerComponent<CutSceneBetweenScenesBehaviour>(components, "CutSceneBetweenScenesBehaviour");
    engine::registerComponent<CutSceneSubtitlesBehaviour>(components, "CutSceneSubtitlesBehaviour");
    engine::registerComponent<EasterEggsManager>(components, "EasterEggsManager");
    engine::registerComponent<RoomComputerBehaviour>(components, "RoomComputerBehaviour");
    engine::registerComponent<ChannelVideosManager>(components, "ChannelVideosManager");
    engine::registerComponent<FirstMenuController>(components, "FirstMenuController");
    engine::registerComponent<AdvertBreakHost>(components, "AdvertBreakHost");
    engine::registerComponent<GameManager>(components, "GameManager");
    engine::registerComponent<GameOverWindowController>(components, "GameOverWindowController");
    // Capitals differ between related names: GamePlayController has a capital P, while
    // GameplayControllerNeighborhood and GameplayPauseController have a small one. The strings
    // follow the classes exactly, so a scene entry has to be spelled the same way.
    engine::registerComponent<GamePlayController>(components, "GamePlayController");
    engine::registerComponent<GameplayControllerNeighborhood>(components, "GameplayControllerNeighborhood");
    engine::registerComponent<TutorialController>(components, "TutorialController");
    engine::registerComponent<GameplayPauseController>(components, "GameplayPauseController");
    engine::registerComponent<LogoBehaviour>(components, "LogoBehaviour");
    engine::registerComponent<MusicManager>(components, "MusicManager");
    engine::registerComponent<SceneEntry>(components, "SceneEntry");
    engine::registerComponent<SubtitlesManager>(components, "SubtitlesManager");
    engine::registerComponent<TransitionManager>(components, "TransitionManager");
    engine::registerComponent<VanTravelController>(components, "VanTravelController");
    // Takes the same registry, so the remote setters come with this one call and the caller of
    // RegisterFlowTypes needs no second one.
    RegisterRemoteSetterTypes(components);
}
