#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "game/monetization/IAdsManager.h"
#include "game/monetization/IAdsRVDisplayer.h"
#include "game/shared/AnimationActionPort.h"
#include "game/shared/GameFlowTypes.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class Object;
class TimelineDirector;
} // namespace engine
class PuzleItemBehaviour;

// The controller of one level scene (and of the game-over scene): it starts
// a run on the first level entered from the menu, holds the level's
// gameplay state, handles the enemy's catch and the lives, ends the run in
// game over and prepares the level for leaving. Each level derives its own
// controller, overriding the hooks and calling the base first. It is the
// map window's side of the game and takes the location picked there, and
// the gameplay port the HUD sets the cutscene fog through.
class GamePlayController : public engine::Component, public MapSelectionPort, public GameplayPort {
public:
    static void describe(engine::TypeBuilder<GamePlayController>& type);
    // The last controller that woke, also after its scene has closed while
    // it still lives.
    static engine::StaticInstance<GamePlayController> instance;

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    GameplayState gameplayState() const { return _gameplayState; }
    void setGameplayState(GameplayState state) { _gameplayState = state; }

    // Hooks
    virtual void OnInitializeGameplay();
    virtual void OnStartTutorial() {}
    virtual void OnFinishTutorial() {}
    virtual void OnFinishSceneTutorial() {}
    virtual void SkipIntro();
    virtual void OnPauseGameplay();
    virtual void OnContinueGameplay();
    virtual void OnFinalizeGameplay();
    virtual void OnCompletePuzlesOnStart();
    virtual void OnCloseGameplayScene();
    virtual void OnStartGetAttacked();
    virtual engine::Routine OnGetCatched();
    virtual void OnGetCatchedCustom();
    // Arrival in a level: the enter cutscene, when the level has one, and
    // then the level starts (the enemy, the player, the HUD).
    virtual void OnArrivingToNewLocation();
    virtual void BeforeEnterCutScene();
    virtual void AfterEnterCutScene();
    engine::Routine EnterScenarioCutScene();
    // Leaving for another level: the level is finished, then the leave
    // cutscene, when the level has one, runs into the fade-out.
    void OnNewLocationSelected(GameScene selected);
    virtual void BeforeLeaveCutScene();
    virtual void AfterLeaveCutScene();
    engine::Routine LeaveScenarioCutScene(int nextGameScene);
    virtual void GameplayEndByPlayer();
    // The travel map: the player stands still while the window is open;
    // going back gives him movement and look again, a pick goes to the
    // window (which starts the journey when it takes it).
    virtual void OnShowMapSelection();
    virtual void OnCloseMapSelectionUI();
    virtual void OnSelectMap(const engine::Ref<engine::Object>& item);

    // Player and puzzle hooks: the items report what the player did;
    // completedNow is false when a level re-applies a puzzle solved earlier
    // in the run.
    virtual void OnUsePuzleItem(PuzleName puzleName, bool completedNow);
    virtual void OnUsePuzleItem(PuzleItemName puzleItemName);
    virtual void OnMakePuzleAction(PuzleName puzleName, bool completedNow);
    virtual void OnTakePuzleItem(PuzleItemBehaviour& item);
    virtual void OnDropPuzleItem(PuzleItemBehaviour& item);
    virtual void OnPlayerHide();
    virtual void OnPlayerUnHide();

    // Animation actions: the camera follows an authored move between two
    // points while the player stands still.
    virtual void OnDoAnimationAction(AnimationActionPort& anim, const AnimationActionData& data);
    virtual void OnStartAnimationAction(AnimationActionPort& /*animAction*/) {}
    virtual void OnEndAnimationAction(AnimationActionPort& /*animAction*/) {}
    engine::Routine DoAnimationAction(engine::Ref<engine::Component> animationAction,
                                      AnimationActionData data);
    // The camera under the action's parent plays the action's clip (named
    // by data.actionAnimation on its clip player) for the clip's length,
    // then goes back to the scene root.
    engine::Routine MakeAnimationTransition(engine::Ref<engine::Object> camera, AnimationActionData data);

    // Helpers of the level controllers: a move and turn to a target's pose
    // or to a pose, or of the player to a point, over duration seconds of
    // game time, waited out.
    engine::Routine TweenToTransform(engine::Ref<engine::Object> tweenTransform,
                                     engine::Ref<engine::Object> targetTransform, float duration);
    engine::Routine TweenToTransform(engine::Ref<engine::Object> tweenTransform, engine::Vector3 pos,
                                     engine::Vector3 euler, float duration);
    engine::Routine TweenPlayerPosition(engine::Ref<engine::Object> point, float duration);
    // Three seconds on, the navigation mesh is rebuilt, a step a frame, for
    // what the level moved meanwhile.
    engine::Routine ScanDelayed();
    // Switches the camera look's object off.
    void DisableCameraWithDelayBetweenScenes();

    // The HUD's buttons while a level is played
    void OnClickInteract();
    void OnPressInteract();
    void OnClickCompleteInteract();
    void OnClickLeaveTirolina();
    void OnClickCrawl();
    void OnClickDrop();
    void OnClickRechargeWeapon();
    void OnClickRechargeArcade();
    void ShootTirachinas();
    void OnClickHide();

    // MapSelectionPort
    int currentLifesNow() const override;
    GameScene currentSceneNow() const override;
    bool carriesSpareKeysNow() const override;

    // Run operations
    void UpdateFog(bool forCutScene, float start, float end) override;
    void OnStartGame();
    engine::Task<void> OnDieAdRoutine();
    void OnGameOver();
    void OnClickPauseButton();
    void OnBackToMenuFromPause();
    void OnBackToMenuFromInternetBlock();
    engine::Routine BackToMenuRoutine();

    GameScene scene = GameScene::BARRIO;
    std::string playlistName = "Game";
    bool logEnabled = false;
    engine::Ref<engine::Object> aStarPath;
    engine::Ref<engine::TimelineDirector> enterAnimation;
    engine::Ref<engine::TimelineDirector> leaveAnimation;
    float leaveSceneFadeTime = 2.0f;
    engine::Ref<engine::Object> van_gameplay;
    engine::Ref<engine::TimelineDirector> currentAnimation;
    bool skipIntro = false;
    std::shared_ptr<IAdsRVDisplayer> adsRVDisplayer;
    std::shared_ptr<IAdsManager> adsManager;

    // The fog as the level last set it: the renderer draws it, and the
    // player's camera sees as far as farClipPlane.
    struct FogSettings {
        bool enabled = false;
        float start = 0.0f;
        float end = 0.0f;
        float farClipPlane = 300.0f;
    };
    const FogSettings& fog() const { return fog_; }

private:
    // Rewarded completions: each goes on once the advert was watched.
    engine::Routine CompleteInteractWithVideo(engine::Ref<engine::Component> item, std::string info);
    engine::Routine RechargeWeaponWithVideo(std::string info);
    engine::Routine RechargeArcadeWithVideo();
    engine::Task<bool> WatchRewarded(const std::string& placementName, const std::string& info);
    // The player, or a warning naming what it was wanted for.
    PlayerPort* playerPort(const char* forWhat) const;
    // Allows or stops the player's look, when he has one.
    static void allowLook(bool allowed);
    // The player's interaction when there is a player (else the warning)
    // and its item is usable.
    InteractionPort* usableInteraction(const char* forWhat) const;
    // The map's pick: the game's completion first when it ends it, then the journey.
    void onMapPicked(const MapPicked& pick);
    void completePuzle(PuzleName puzleName);
    // A routine of the level's own controller, by name, when it has one.
    void startLevelRoutine(const std::string& name);
    // The fade-out to the next scene over the level's leave fade time.
    void changeGameplayScene(int nextGameScene);

    GameplayState _gameplayState = GameplayState::Starting;
    FogSettings fog_;
};
