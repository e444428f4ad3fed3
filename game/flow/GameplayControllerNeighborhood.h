#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/AnimationCurve.h"
#include "game/flow/GamePlayController.h"

namespace engine {
class Object;
class TimelineDirector;
} // namespace engine
class CustomAmbientAudio;

// The controller of the first level, the player's house and street, where
// every run begins: the intro that opens a run (skippable, under its date
// title), the level's own catch rule (the level starts again, the hut is not
// used), the level's puzzles (the bedroom window and its cutscene, the
// blankets taken off the bed and hung from the window, the map put in the
// van, the room computer's keyboard), the tutorial's steps here and the
// map's fall, the level's parts of the complete-game sequence and the sequel
// banner.
class GameplayControllerNeighborhood : public GamePlayController {
public:
    static void describe(engine::TypeBuilder<GameplayControllerNeighborhood>& type);

    // The stored int the complete-game window's rate button sets once used.
    static constexpr const char* rateGameKey = "rategame";
    // How long the first part of the final animation plays before the
    // sequence goes on, whatever the timeline's length.
    static constexpr double kFinalFirstPartSeconds = 17.0;
    // Where the last part of the final animation starts in its timeline.
    static constexpr double kFinalLastPartStart = 19.0;

    // How long the window takes to open, and the camera's way to the window
    // cutscene's camera and back.
    static constexpr float kWindowOpenSeconds = 0.65f;
    static constexpr float kToCutSceneCameraSeconds = 0.5f;
    static constexpr float kBackFromCutSceneCameraSeconds = 0.35f;
    // How long the map's fall waits before it plays.
    static constexpr double kFallMapDelay = 2.0;

    void OnInitializeGameplay() override;
    void OnStartTutorial() override;
    void SkipIntro() override;
    void OnGetCatchedCustom() override;
    void OnUsePuzleItem(PuzleName puzleName, bool completedNow) override;
    using GamePlayController::OnUsePuzleItem;
    void OnMakePuzleAction(PuzleName puzleName, bool completedNow) override;
    void OnStartAnimationAction(AnimationActionPort& animAction) override;
    void OnEndAnimationAction(AnimationActionPort& animAction) override;
    void OnTakePuzleItem(PuzleItemBehaviour& item) override;

    // A run starts in this level: the intro plays.
    void OnStartPlayerAnimation();
    // The player hid during the tutorial's hiding step: the map falls.
    void PlayFallMapAnimation();
    // The bedroom window takes the player's clicks, or not.
    void SetWindowTakesClicks(bool takes);

    // Routines, also started by name.
    engine::Routine StartPlayerAnimation();
    engine::Routine OpenWindowToStartCutScene(engine::Ref<engine::Object> cutSceneCamera);
    engine::Routine PlayFallMapAnimationRoutine();
    engine::Routine PlayFinalAnimation();
    engine::Routine ShowSequelBanner();

    engine::Ref<engine::Object> takeMantasPuzleAction;
    // The bed with its blankets, and without them.
    engine::Ref<engine::Object> puzleMantasFase1;
    engine::Ref<engine::Object> puzleMantasFase2;
    // The blankets hanging from the window, and the action that hangs them.
    engine::Ref<engine::Object> mantasUsed;
    engine::Ref<engine::Object> useMantasPuzleAction;
    // The carried blankets, found among the registered items at each start.
    engine::Ref<engine::Object> mantasItem;
    engine::Ref<engine::Object> room_window;
    // The window's local height when open, and the ease of its opening.
    float windowOpenPosition = 0.0f;
    engine::AnimationCurve openWindowAnimCurve = engine::AnimationCurve::easeInOut();
    // The action that puts the map in the van.
    engine::Ref<engine::Object> useMapAction;
    // Holds the animation action of the climb down through the window.
    engine::Ref<engine::Object> jump_window_action;
    // The window cutscene: a skip also ends it.
    engine::Ref<engine::TimelineDirector> startAnimation;
    engine::Ref<engine::Object> startCutSceneCamera;
    engine::Ref<engine::TimelineDirector> fallMapAnimation;
    engine::Ref<engine::TimelineDirector> finalAnimation;
    // The enemy's things, shown only once the game has been completed.
    engine::Ref<engine::Object> vuzItems;
    // The window's bars, which keep the player in until the blankets hang.
    engine::Ref<engine::Object> colliderVentana;
    engine::Ref<engine::TimelineDirector> playerStartAnimation;
    // The floor below the window, laid by the tutorial's climb-out step.
    engine::Ref<engine::Object> floor_collider;
    engine::Ref<CustomAmbientAudio> ambientAudio;
    // The camera that takes over at the end of the final animation.
    engine::Ref<engine::Object> finalCamera;

private:
    static void setShown(const engine::Ref<engine::Object>& object, bool shown);
    // The player may move and the camera may look, or neither.
    static void setPlayerFree(bool free);
    static bool directorRuns(const engine::Ref<engine::TimelineDirector>& director);
    // The end of the intro: the player plays and the tutorial and the level
    // music start.
    void endIntro();
    // Hides the objects behind the player, look and enemy ports.
    void hideRunCharacters();
    void setMantasItemShown(bool shown);
    void setMapItemShown(bool shown);
    // The window at its open height, its other local coordinates kept.
    void putWindowOpen();
    // Plays a sound of the level at an object.
    void playAt(const char* sound, const engine::Ref<engine::Object>& at);
    void startAmbient();
};
