/*
 * Carries a level from its start to its end and keeps the run's rules on the way.
 * OnInitializeGameplay either starts a run or enters the level as a further stop of it. A catch
 * goes through OnGetCatched, which counts the life, waits for a possible offer and has GameManager
 * change the scene; the state it leaves in _gameplayState tells OnCloseGameplayScene to finish the
 * level then. A player who quits finishes it at once through GameplayEndByPlayer. Player, enemy,
 * items and placement are reached through GamePorts and may be absent, so their pointers are
 * tested before use.
 */
#include "game/flow/GamePlayController.h"

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/flow/CurrentGameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayPauseController.h"
#include "game/flow/MusicManager.h"
#include "game/flow/TransitionManager.h"
#include "game/flow/VanTravelController.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/InternetBlockPopup.h"
#include "game/interface/MessagesManager.h"
#include "game/interface/SelectMapWindowController.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NoAdsDisplayer.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "game/shared/LevelScenes.h"
#include "game/world/puzzles/PuzlesManager.h"

engine::StaticInstance<GamePlayController> GamePlayController::instance;

// Methods and routines are registered under plain strings, and OnStartGame looks a routine up by
// such a string, so renaming an entry here also means renaming it wherever the string is used.
void GamePlayController::describe(engine::TypeBuilder<GamePlayController>& type)
{
    type.field("scene", &GamePlayController::scene)
        .field("playlistName", &GamePlayController::playlistName)
        .field("logEnabled", &GamePlayController::logEnabled)
        .field("aStarPath", &GamePlayController::aStarPath)
        .field("enterAnimation", &GamePlayController::enterAnimation)
        .field("leaveAnimation", &GamePlayController::leaveAnimation)
        .field("leaveSceneFadeTime", &GamePlayController::leaveSceneFadeTime)
        .field("van_gameplay", &GamePlayController::van_gameplay)
        .field("currentAnimation", &GamePlayController::currentAnimation)
        .injectOptional(&GamePlayController::adsRVDisplayer)
        .injectOptional(&GamePlayController::adsManager)
        .method("SkipIntro", &GamePlayController::SkipIntro)
        .method("OnPauseGameplay", &GamePlayController::OnPauseGameplay)
        .method("OnContinueGameplay", &GamePlayController::OnContinueGameplay)
        .method("OnStartGetAttacked", &GamePlayController::OnStartGetAttacked)
        .method("OnClickPauseButton", &GamePlayController::OnClickPauseButton)
        .method("OnBackToMenuFromPause", &GamePlayController::OnBackToMenuFromPause)
        .method("OnBackToMenuFromInternetBlock", &GamePlayController::OnBackToMenuFromInternetBlock)
        .method("OnInitializeGameplay", &GamePlayController::OnInitializeGameplay)
        .method("OnClickInteract", &GamePlayController::OnClickInteract)
        .method("OnPressInteract", &GamePlayController::OnPressInteract)
        .method("OnClickCompleteInteract", &GamePlayController::OnClickCompleteInteract)
        .method("OnClickLeaveTirolina", &GamePlayController::OnClickLeaveTirolina)
        .method("OnClickCrawl", &GamePlayController::OnClickCrawl)
        .method("OnClickDrop", &GamePlayController::OnClickDrop)
        .method("OnClickRechargeWeapon", &GamePlayController::OnClickRechargeWeapon)
        .method("OnClickRechargeArcade", &GamePlayController::OnClickRechargeArcade)
        .method("ShootTirachinas", &GamePlayController::ShootTirachinas)
        .method("OnClickHide", &GamePlayController::OnClickHide)
        .method("OnPlayerHide", &GamePlayController::OnPlayerHide)
        .method("OnPlayerUnHide", &GamePlayController::OnPlayerUnHide)
        .method("OnShowMapSelection", &GamePlayController::OnShowMapSelection)
        .method("OnCloseMapSelectionUI", &GamePlayController::OnCloseMapSelectionUI)
        .method("OnSelectMap", &GamePlayController::OnSelectMap)
        .routine("OnGetCatched", &GamePlayController::OnGetCatched)
        .routine("EnterScenarioCutScene", &GamePlayController::EnterScenarioCutScene)
        .routine("ScanDelayed", &GamePlayController::ScanDelayed)
        .method("OnNewLocationSelected", &GamePlayController::OnNewLocationSelected)
        .routine("LeaveScenarioCutScene", &GamePlayController::LeaveScenarioCutScene)
        .routine("BackToMenuRoutine", &GamePlayController::BackToMenuRoutine)
        .method("DisableCameraWithDelayBetweenScenes",
                &GamePlayController::DisableCameraWithDelayBetweenScenes);
}

void GamePlayController::awake()
{
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
    adsRVDisplayer = resolveOrFallback<IAdsRVDisplayer, NoAdsDisplayer>(adsRVDisplayer);
    instance.claim(*this);
    GamePorts::current().mapSelection.attach(*this, *this);
    GamePorts::current().gameplay.attach(*this, *this);
    // The handler captures this, so the subscription is tied to lifetime(). If it outlived the
    // component, a later pick would call into a destroyed object.
    GameplayEvents::current().mapPicked.subscribe([this](const MapPicked& pick) { onMapPicked(pick); },
                                                  lifetime());
}

// Takes back what awake attached and claimed. The map subscription needs no line here, since it
// ends with lifetime().
void GamePlayController::onDestroy()
{
    GamePorts::current().mapSelection.detach(*this);
    GamePorts::current().gameplay.detach(*this);
    instance.release(*this);
}

void GamePlayController::onApplicationPause(bool paused)
{
    // Kept as the game has it: the window opens only outside the level
    // scenes, so a level does not pause when the application goes to the
    // background.
    const TransitionManager* transition = TransitionManager::instance.get();
    // Coming back to the foreground does nothing, so a pause opened here lasts until something
    // else ends it, such as OnContinueGameplay.
    if (paused && transition && !transition->loading &&
        LevelScenes::current().table().isStartUp(transition->currentLoadedScene.index)) {
        OnPauseGameplay();
    }
}

// ------------------------------------------------------------------ hooks

void GamePlayController::OnInitializeGameplay()
{
    UpdateFog(false, 13.0f, 18.0f);
    // A level started directly, with no transition manager behind it, counts
    // as entered from the start-up scenes: a run starts.
    const bool runStarts =
        !TransitionManager::instance || TransitionManager::instance->previousSceneWasStartUp();
    ItemsPort* items = GamePorts::current().items.get();
    if (items) {
        items->InitializeLevel(runStarts);
    } else {
        engine::Log::warning("no items registry to place the level's items", object().name());
    }
    // A run is started once, on the level entered from the start-up scenes. Later levels only
    // arrive, so the lives and the puzzle registry are not set up again on the way.
    if (runStarts) {
        if (GameUIManager::instance) {
            GameUIManager::instance->Initialize();
        }
        OnStartGame();
    } else {
        // The game-over scene's own controller starts its cutscene; every
        // other arrival enters the level.
        if (!(GameManager::instance && GameManager::instance->gameover)) {
            OnArrivingToNewLocation();
            OnCompletePuzlesOnStart();
        }
        // This stands outside the gameover test, so the game-over scene asks for its music too.
        // The first level of a run takes the other branch and does not ask for it here.
        if (MusicManager* music = MusicManager::reach("OnStartGameplayMusic", object())) {
            music->OnStartGameplayMusic();
        }
    }
    if (logEnabled) {
        engine::Log::info("OnInitializeGameplay", object().name());
    }
}

void GamePlayController::SkipIntro()
{
    if (GameUIManager::instance) {
        GameUIManager::instance->OnSkipIntro();
    }
    skipIntro = true;
}

void GamePlayController::OnPauseGameplay()
{
    if (logEnabled) {
        engine::Log::info("OnPauseGameplay", object().name());
    }
    if (GameplayPauseController::instance) {
        GameplayPauseController::instance->OnPaused(true);
    }
}

void GamePlayController::OnContinueGameplay()
{
    if (logEnabled) {
        engine::Log::info("OnContinueGameplay", object().name());
    }
    if (GameplayPauseController::instance) {
        GameplayPauseController::instance->OnExitPause();
    }
}

// Readies the enemy, the player, the van and the items for the scene change. Only a missing
// placement is worth a warning; the others are skipped silently. It is reached from
// GameplayEndByPlayer when the player quits, and from OnCloseGameplayScene after a catch.
void GamePlayController::OnFinalizeGameplay()
{
    if (logEnabled) {
        engine::Log::info("OnFinalizeGameplay", object().name());
    }
    if (EnemyPort* enemy = GamePorts::current().enemy.get()) {
        enemy->PrepareVuzForChangeScene();
    }
    if (PlacementPort* placement = GamePorts::current().placement.get()) {
        placement->PreparePlayerForChangeScene();
    } else {
        engine::Log::warning("no player placement to finish the level", object().name());
    }
    if (VanTravelController::instance) {
        VanTravelController::instance->OnLeaveLocation();
    }
    if (ItemsPort* items = GamePorts::current().items.get()) {
        items->FinishGameplayScene();
    }
}

void GamePlayController::OnCloseGameplayScene()
{
    // OnGetCatched changes the scene without finishing the level, so it is finished here, as the
    // scene closes. In other states this is skipped; a level ended through GameplayEndByPlayer,
    // for example, has already been finished and would otherwise be finished twice.
    if (_gameplayState == GameplayState::GameOver || _gameplayState == GameplayState::Catched) {
        OnFinalizeGameplay();
    }
    engine::Runtime::current()->service<engine::AudioManager>().stopAll();
    if (GameUIManager::instance) {
        GameUIManager::instance->OnGameplaySceneClosed();
    }
    if (ItemsPort* items = GamePorts::current().items.get()) {
        items->OnGameplaySceneClosed();
    }
}

// The attack begins: the player is frozen and drops what he holds, and the HUD, the message and
// the map window make way. No life is counted and the gameplay state does not change yet; both
// happen in OnGetCatched.
void GamePlayController::OnStartGetAttacked()
{
    if (PlayerPort* player = GamePorts::current().player.get()) {
        player->SetCanMove(false);
        player->DropItem();
    }
    engine::Runtime::current()->service<engine::AudioManager>().play("player_scream", 1.0f);
    if (GameUIManager::instance) {
        GameUIManager::instance->HideGameUI();
    }
    if (MessagesManager::instance) {
        MessagesManager::instance->ForceHideMessage();
    }
    if (SelectMapWindowController::instance) {
        SelectMapWindowController::instance->CloseWindow();
    }
}

engine::Routine GamePlayController::OnGetCatched()
{
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        co_return;
    }
    manager->playerCatched = true;
    // A catch in BARRIO costs no life, though it still ends in a scene change like the others.
    if (manager->CurrentScene() != GameScene::BARRIO) {
        manager->usedLifesAmount += 1;
    }
    // The run goes on while the difference is not negative, so zero still counts as alive. With a
    // total of 3, the third counted catch gives 3 - 3 = 0 and the player continues; the fourth
    // gives -1 and the run is over.
    if (manager->totalLifeAmount - manager->usedLifesAmount >= 0) {
        _gameplayState = GameplayState::Catched;
        // The task is kept in a local variable so that it lives as long as the routine waits on
        // it. The scene change comes after the wait, so an offer is answered while this level is
        // still loaded.
        engine::Task<void> offer = OnDieAdRoutine();
        co_await engine::wait::task(offer);
        OnGetCatchedCustom();
    } else {
        engine::Task<void> offer = OnDieAdRoutine();
        co_await engine::wait::task(offer);
        // The instance is read again because the manager may have gone during the wait. The flag
        // has to be set before OnGameOver changes the scene: OnInitializeGameplay reads it in the
        // game-over scene to leave out the arrival.
        if (GameManager::instance) {
            GameManager::instance->gameover = true;
        }
        _gameplayState = GameplayState::GameOver;
        OnGameOver();
    }
}

// A caught player with the run still open goes to CASETA over a one-second fade. A level can
// override this to send him elsewhere.
void GamePlayController::OnGetCatchedCustom()
{
    if (GameManager::instance) {
        GameManager::instance->OnChangeGameplayScene(
            LevelScenes::current().table().indexOf(GameScene::CASETA), 1.0f);
    }
}

// The level is finished here and now because quitting does not set Catched or GameOver, the two
// states in which OnCloseGameplayScene would do it.
void GamePlayController::GameplayEndByPlayer()
{
    if (GameUIManager::instance) {
        GameUIManager::instance->OnGamePlayEndByPlayer();
    }
    OnFinalizeGameplay();
    if (MessagesManager::instance) {
        MessagesManager::instance->ForceHideMessage();
    }
}

// --------------------------------------------------------- run operations

void GamePlayController::UpdateFog(bool forCutScene, float start, float end)
{
    // The start and end passed in count only for a cutscene in EXTREME. There, (true, 13, 18)
    // gives fog from 13 to 18 and a far plane of 45, while (false, 13, 18) gives the fixed 6 to 9
    // and a far plane of 15. In both cases the far plane lies beyond the end of the fog, so
    // geometry is fully black before it is cut off.
    const bool extreme =
        GameManager::instance && GameManager::instance->selectedGameMode == GameMode::EXTREME;
    if (extreme) {
        fog_.enabled = true;
        fog_.start = forCutScene ? start : 6.0f;
        fog_.end = forCutScene ? end : 9.0f;
        fog_.farClipPlane = forCutScene ? 45.0f : 15.0f;
    } else {
        // The defaults mean no fog and a far plane of 300, so the player's camera gets its long
        // view back below.
        fog_ = FogSettings{};
    }
    if (PlayerPort* player = GamePorts::current().player.get()) {
        player->SetViewDistance(fog_.farClipPlane);
    }
    // The engine's fog: close and black in EXTREME, off otherwise, until the
    // next scene load.
    engine::RenderSettings& render = engine::Runtime::current()->service<engine::RenderSystem>().settings();
    render.fog = fog_.enabled;
    if (fog_.enabled) {
        render.fogColor = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        render.fogStart = fog_.start;
        render.fogEnd = fog_.end;
        render.ambientColor = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        // Fog does not cover a skybox by itself, so the sky is removed to keep the distance black.
        render.skybox.reset();
    }
}

void GamePlayController::OnStartGame()
{
    if (VanTravelController::instance) {
        VanTravelController::instance->OnStartGameplay();
    } else {
        engine::Log::warning("no van travel to empty for the run", object().name());
    }
    // playerPort gives the warning itself when there is no player, so the null case needs no else
    // here or below.
    PlayerPort* player = playerPort("start the run");
    if (player) {
        player->InitializeOnStartGame();
    }
    if (PlacementPort* placement = GamePorts::current().placement.get()) {
        placement->StartPlayerInNewScene();
    } else {
        engine::Log::warning("no player placement to start the run", object().name());
    }
    if (player) {
        if (LookPort* look = GamePorts::current().look.get()) {
            look->ReadyLook();
        } else {
            engine::Log::warning("no look camera to ready for the run", object().name());
        }
    }
    if (PuzlesManager::instance) {
        PuzlesManager::instance->OnStartGame();
    } else {
        engine::Log::warning("no puzzle registry to start the run", object().name());
    }
    GameManager* manager = GameManager::instance.get();
    if (AdsManager::instance && manager) {
        if (manager->selectedGameMode == GameMode::GHOST) {
            AdsManager::instance->OnStartGhostMode();
        } else {
            AdsManager::instance->OnStopGhostModeAds();
        }
        if (TransitionManager::instance && TransitionManager::instance->internetBlockPopupActive) {
            AdsManager::instance->StartConnectionChecker();
        }
    }
    if (manager) {
        // OnGetCatched measures the used lives against this total. In EXTREME the first counted
        // catch gives 1 - 1 = 0 and the run goes on; the second gives -1 and ends it.
        manager->totalLifeAmount = manager->selectedGameMode == GameMode::EXTREME ? 1 : 3;
        // The first level's own controller plays its intro.
        if (manager->CurrentScene() == GameScene::BARRIO &&
            type().routines.contains("StartPlayerAnimation")) {
            // The routine is started by name because it belongs to a derived controller that this
            // class does not know. The lookup in type().routines comes first, so a controller that
            // registers no such routine simply starts without an intro.
            startRoutine("StartPlayerAnimation");
        }
    }
}

engine::Task<void> GamePlayController::OnDieAdRoutine()
{
    GameManager* manager = GameManager::instance.get();
    RemoveAdsPopup* popup = RemoveAdsPopup::instance.get();
    // The order matters: the null tests guard the calls after them, and ShowPlacement is asked
    // last, only when adverts are not removed and the count has reached the threshold. If one test
    // fails, the routine ends at once and OnGetCatched goes on without a wait.
    if (!manager || !popup || adsManager->IsIVAdsRemoved() ||
        manager->dieDisplayedAdAmount < RemoveAdsPopup::RemoveAdsPopupOnDie_AdFrequency ||
        !popup->ShowPlacement(RemoveAdsPopup::OnDieRemoveAdsPlacement_ID)) {
        co_return;
    }
    co_await popup->ShowAndWaitToContinue(RemoveAdsPopup::OnDieRemoveAdsPlacement_ID);
    // The count is cleared only after the popup was shown, so the next offer has to wait until the
    // count reaches the threshold again. The manager is looked up afresh, as it may have gone
    // during the wait.
    if (GameManager::instance) {
        GameManager::instance->dieDisplayedAdAmount = 0;
    }
}

void GamePlayController::OnGameOver()
{
    if (GameManager::instance) {
        GameManager::instance->OnChangeGameplayScene(
            LevelScenes::current().table().indexOf(SceneKind::GAMEOVER), 1.0f);
    }
}

void GamePlayController::OnClickPauseButton()
{
    if (GameplayPauseController::instance) {
        GameplayPauseController::instance->OnPaused(true);
    }
}

void GamePlayController::OnBackToMenuFromPause()
{
    // The pause is ended before the routine starts, so the level is finished and faded out
    // unpaused.
    if (GameplayPauseController::instance) {
        GameplayPauseController::instance->OnExitPause();
    }
    startRoutine(BackToMenuRoutine());
}

void GamePlayController::OnBackToMenuFromInternetBlock()
{
    if (InternetBlockPopup::instance) {
        InternetBlockPopup::instance->Hide();
    }
    startRoutine(BackToMenuRoutine());
}

// Nothing is awaited here; co_return is what makes the function a coroutine, which its Routine
// type and startRoutine need. The level is finished before the half-second fade begins, and with
// no transition manager it is finished but no scene change follows.
engine::Routine GamePlayController::BackToMenuRoutine()
{
    GameplayEndByPlayer();
    if (TransitionManager::instance) {
        TransitionManager::instance->FadeOut(LevelScenes::current().table().indexOf(SceneKind::MENU), 0.5f);
    }
    co_return;
}

// The camera look goes off at once when this is called. A delay has to come from the caller, who
// can invoke the method by its registered name.
void GamePlayController::DisableCameraWithDelayBetweenScenes()
{
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SwitchOffLook();
    }
}

// ------------------------------------------------------------ travel map

void GamePlayController::OnCloseMapSelectionUI()
{
    // Without a player there is only the warning, and the HUD is still told to close the map.
    if (PlayerPort* player = playerPort("walk away from the map")) {
        player->SetCanMove(true);
        allowLook(true);
    }
    if (GameUIManager::instance) {
        GameUIManager::instance->OnCloseMapSelectionUI();
    }
}

// The pick is only passed on to the HUD. The journey itself starts in onMapPicked, when the
// MapPicked event arrives.
void GamePlayController::OnSelectMap(const engine::Ref<engine::Object>& item)
{
    if (GameUIManager::instance) {
        GameUIManager::instance->OnSelectMap(item);
    } else {
        engine::Log::warning("no HUD to take the map picked", object().name());
    }
}

// The manager's total less the used lives: 3 with 2 used gives 1, and after the last catch of a
// run it is -1. Without a manager it is 0.
int GamePlayController::currentLifesNow() const
{
    return GameManager::instance ? GameManager::instance->currentLifes() : 0;
}

GameScene GamePlayController::currentSceneNow() const
{
    return currentGameScene(world());
}

// With no player the answer is false, after the warning.
bool GamePlayController::carriesSpareKeysNow() const
{
    const PlayerPort* player = playerPort("look for the spare keys");
    return player && player->carriedItemNow() == PuzleItemName::LLAVES_REPUESTO;
}

// An earlier controller can still be alive and subscribed after its scene has closed, so one pick
// may reach two of them. Without the test below, both would start a journey.
void GamePlayController::onMapPicked(const MapPicked& pick)
{
    // Only the map window's side of the game, the newest controller, goes.
    if (GamePorts::current().mapSelection.get() != this) {
        return;
    }
    if (pick.completesGame) {
        // The completion is recorded before the journey starts. A missing manager costs only the
        // warning, and the journey goes ahead all the same.
        if (GameManager::instance) {
            GameManager::instance->OnCompleteGame();
        } else {
            engine::Log::warning("no game manager to complete the game", object().name());
        }
    }
    OnNewLocationSelected(pick.scene);
}
