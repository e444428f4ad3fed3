/*
 * Runs one level's own sequences on top of the shared gameplay controller: the intro, the
 * tutorial's start, the restart after a catch and the final cutscene with its closing window.
 * OnInitializeGameplay has to run before the intro, because it finds the blankets object that the
 * intro hides. The intro holds the player, waits for its timeline or for skipIntro, and leaves
 * through endIntro, which frees him and asks for the tutorial. The final sequence plays one of two
 * parts, chosen by the game manager's finalCutSceneIndex.
 */
#include "game/flow/GameplayControllerNeighborhood.h"

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/CustomAmbientAudio.h"
#include "game/flow/GameManager.h"
#include "game/flow/MusicManager.h"
#include "game/flow/RoomComputerBehaviour.h"
#include "game/flow/SubtitlesManager.h"
#include "game/flow/TutorialController.h"
#include "game/interface/CompleteGameWindowController.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/MessagesManager.h"
#include "game/shared/LevelScenes.h"
#include "game/shared/TutorialPort.h"
#include "game/world/puzzles/PuzlesManager.h"

namespace {

constexpr const char* kIntroTitle = "cutscene_date_01";
constexpr float kSkipButtonDelay = 1.0f;
constexpr float kCatchReloadFade = 1.0f;
constexpr float kFinalFogStart = 13.0f;
constexpr float kFinalFogEnd = 18.0f;
constexpr float kFinalCameraDepth = 5.0f;
// The final camera takes over this long after the complete-game window shows.
constexpr double kCompleteWindowToFinalCamera = 20.0;
// Waited once after the window opens and a second time after the rate button, if that one is
// shown.
constexpr double kButtonsRevealStep = 3.0;
constexpr double kFinalMusicLead = 5.0;
constexpr double kSequelBannerDelay = 9.0;
constexpr double kSequelBannerShown = 6.0;

// The counterpart of setShown for a component: it switches the object that carries it. An empty
// owner is passed over.
void setOwnerShown(const engine::Ref<engine::Component>& owner, bool shown)
{
    if (owner) {
        owner->object().setActive(shown);
    }
}

} // namespace

// Registers fields, methods and routines under the names by which they are found at run time.
// OnStartPlayerAnimation and the hide button start routines by these strings, so a name changed
// here has to be changed there too.
void GameplayControllerNeighborhood::describe(engine::TypeBuilder<GameplayControllerNeighborhood>& type)
{
    using Self = GameplayControllerNeighborhood;
    type.base<GamePlayController>("GamePlayController")
        .field("takeMantasPuzleAction", &Self::takeMantasPuzleAction)
        .field("puzleMantasFase1", &Self::puzleMantasFase1)
        .field("puzleMantasFase2", &Self::puzleMantasFase2)
        .field("mantasUsed", &Self::mantasUsed)
        .field("useMantasPuzleAction", &Self::useMantasPuzleAction)
        .field("room_window", &Self::room_window)
        .field("windowOpenPosition", &Self::windowOpenPosition)
        .field("openWindowAnimCurve", &Self::openWindowAnimCurve)
        .field("useMapAction", &Self::useMapAction)
        .field("jump_window_action", &Self::jump_window_action)
        .field("startAnimation", &Self::startAnimation)
        .field("startCutSceneCamera", &Self::startCutSceneCamera)
        .field("fallMapAnimation", &Self::fallMapAnimation)
        .field("finalAnimation", &Self::finalAnimation)
        .field("vuzItems", &Self::vuzItems)
        .field("colliderVentana", &Self::colliderVentana)
        .field("playerStartAnimation", &Self::playerStartAnimation)
        .field("floor_collider", &Self::floor_collider)
        .field("ambientAudio", &Self::ambientAudio)
        .field("finalCamera", &Self::finalCamera)
        .method("OnStartPlayerAnimation", &Self::OnStartPlayerAnimation)
        .method("PlayFallMapAnimation", &Self::PlayFallMapAnimation)
        .routine("StartPlayerAnimation", &Self::StartPlayerAnimation)
        .routine("OpenWindowToStartCutScene", &Self::OpenWindowToStartCutScene)
        .routine("PlayFallMapAnimationRoutine", &Self::PlayFallMapAnimationRoutine)
        .routine("PlayFinalAnimation", &GameplayControllerNeighborhood::PlayFinalAnimation)
        .routine("ShowSequelBanner", &GameplayControllerNeighborhood::ShowSequelBanner);
}

// ------------------------------------------------------------------ hooks

void GameplayControllerNeighborhood::OnInitializeGameplay()
{
    instance.claim(*this);
    const ItemsPort* items = GamePorts::current().items.get();
    // Looked up once and kept, because the intro and the check below both switch this object.
    // Without a registry it is empty and those calls do nothing.
    mantasItem = items ? items->puzleItemObjectNow(PuzleItemName::MANTAS) : engine::Ref<engine::Object>{};
    if (!mantasItem) {
        engine::Log::warning("no carried blankets registered with the items", object().name());
    }
    const PuzlesManager* puzles = PuzlesManager::instance.get();
    // The blankets are in the player's hands just between the two puzzles: taken off but not yet
    // placed. Before the first and after the second this leaves them alone.
    if (puzles && puzles->IsCompleted(PuzleName::QUITAR_MANTAS) &&
        !puzles->IsCompleted(PuzleName::PLACE_MANTAS)) {
        engine::Log::info("Set active true mantas", object().name());
        setMantasItemShown(true);
    }
    // Read from the saved preferences, not from the manager's flag tested below. Any value but 1
    // hides the items.
    setShown(vuzItems, engine::Runtime::current()->preferences().getInt(GameManager::gameCompletedKey) == 1);
    // With the game completed the usual start is left out and the van is not switched on. No
    // manager counts as not completed.
    if (!(GameManager::instance && GameManager::instance->gameCompleted)) {
        GamePlayController::OnInitializeGameplay();
        setShown(van_gameplay, true);
    }
}

void GameplayControllerNeighborhood::OnStartTutorial()
{
    // The tutorial's open-window step switches the window on again.
    SetWindowTakesClicks(false);
    if (TutorialController::instance) {
        TutorialController::instance->OnStartTutorial();
    } else {
        engine::Log::warning("no tutorial to start", object().name());
    }
}

// Switches the window's collider and not the window, which stays in view. Without a window or a
// collider nothing changes.
void GameplayControllerNeighborhood::SetWindowTakesClicks(bool takes)
{
    if (room_window) {
        if (engine::Ref<engine::Collider> collider = room_window->getComponent<engine::Collider>()) {
            collider->setEnabled(takes);
        }
    }
}

void GameplayControllerNeighborhood::SkipIntro()
{
    GamePlayController::SkipIntro();
    // This is startAnimation, not the playerStartAnimation of the intro, which
    // StartPlayerAnimation moves to its end by itself. It is touched just while its object is
    // active.
    if (startAnimation && startAnimation->object().activeSelf()) {
        startAnimation->setTime(startAnimation->duration());
    }
}

void GameplayControllerNeighborhood::OnGetCatchedCustom()
{
    // A catch here starts this level again; the hut is not used.
    if (GameManager::instance) {
        // The manager expects a scene index, so the level is looked up in the table instead of
        // passing the enum value.
        GameManager::instance->OnChangeGameplayScene(
            LevelScenes::current().table().indexOf(GameScene::BARRIO), kCatchReloadFade);
    }
}

void GameplayControllerNeighborhood::OnStartPlayerAnimation()
{
    startRoutine("StartPlayerAnimation");
}

// ------------------------------------------------------------------ intro

engine::Routine GameplayControllerNeighborhood::StartPlayerAnimation()
{
    if (tutorialEnabled() && MessagesManager::instance) {
        MessagesManager::instance->HideMessage();
    }
    setMapItemShown(false);
    // Held before the timeline starts and until endIntro, so input cannot move the player under
    // the cutscene.
    setPlayerFree(false);
    if (GameUIManager::instance) {
        GameUIManager::instance->cutSceneEnabled = true;
        GameUIManager::instance->OnEnterCutscene(true);
    }
    if (playerStartAnimation) {
        playerStartAnimation->object().setActive(true);
        playerStartAnimation->play();
    } else {
        engine::Log::warning("no intro timeline to play", object().name());
    }
    if (SubtitlesManager::instance) {
        SubtitlesManager::instance->ShowTitle(kIntroTitle);
    }
    if (GameUIManager::instance) {
        GameUIManager::instance->ShowSkipButton(kSkipButtonDelay);
    }
    // A missing timeline does not count as running, so the routine goes straight on to endIntro
    // and the player is not left frozen.
    while (directorRuns(playerStartAnimation) && !skipIntro) {
        co_await engine::wait::nextFrame();
    }
    setMantasItemShown(false);
    // Cut short, the title is still up and the timeline stands in the middle. Both are brought to
    // their end, and a frame passes before endIntro switches the timeline's object off.
    if (skipIntro) {
        if (SubtitlesManager::instance) {
            SubtitlesManager::instance->OnEndTitle();
        }
        if (playerStartAnimation) {
            playerStartAnimation->setTime(playerStartAnimation->duration());
        }
        co_await engine::wait::nextFrame();
    }
    endIntro();
}

void GameplayControllerNeighborhood::endIntro()
{
    if (playerStartAnimation) {
        playerStartAnimation->object().setActive(false);
    }
    // Cleared here, after StartPlayerAnimation has chosen its skip branch by it; cleared earlier,
    // the skip would be lost.
    skipIntro = false;
    if (GameUIManager::instance) {
        GameUIManager::instance->HideSkipButton();
        GameUIManager::instance->OnExitCinematic(true);
    }
    setPlayerFree(true);
    // The tutorial is asked for through the game manager and after the player is free, since its
    // steps need him to act.
    if (GameManager::instance) {
        GameManager::instance->OnStartTutorial();
    }
    if (MusicManager* music = MusicManager::reach("OnStartGameplayMusic", object())) {
        music->OnStartGameplayMusic();
    }
}

// ------------------------------------------------------ complete-game sequence

engine::Routine GameplayControllerNeighborhood::PlayFinalAnimation()
{
    hideRunCharacters();
    setShown(van_gameplay, false);
    UpdateFog(true, kFinalFogStart, kFinalFogEnd);
    if (!finalAnimation) {
        engine::Log::warning("no final animation to play", object().name());
        co_return;
    }
    finalAnimation->object().setActive(true);
    // Index 1 plays the first part. Any other index, or no manager, plays the last part with music
    // and window.
    const bool firstPart = GameManager::instance && GameManager::instance->finalCutSceneIndex == 1;
    finalAnimation->setInitialTime(firstPart ? 0.0 : kFinalLastPartStart);
    // Sets the timeline to its start and applies it before playing, so no frame shows the pose of
    // another moment.
    finalAnimation->setTime(finalAnimation->initialTime());
    finalAnimation->evaluate();
    finalAnimation->play();
    if (firstPart) {
        co_await engine::wait::seconds(kFinalFirstPartSeconds);
        // The first part ends here with the timeline still active: no music change, no window and
        // no final camera.
        co_return;
    }
    if (MusicManager* music = MusicManager::reach("StartFinalMusic", object())) {
        music->StartFinalMusic();
    }
    co_await engine::wait::seconds(kFinalMusicLead);

    CompleteGameWindowController* window = CompleteGameWindowController::instance.get();
    if (window) {
        window->ShowWindow();
        // The window's buttons come one after the other below.
        setShown(window->rateButton, false);
        setShown(window->backButton, false);
        setShown(window->mk1Button, false);
    } else {
        engine::Log::warning("no complete-game window to show", object().name());
    }
    // Counts the seconds since the window appeared, so that the wait before the final camera can
    // make up for a rate button left out.
    double waited = kButtonsRevealStep;
    co_await engine::wait::seconds(kButtonsRevealStep);
    if (engine::Runtime::current()->preferences().getInt(rateGameKey) != 1 && window && window->rateButton) {
        // The button's tweens are set back to their start before it is activated, so its entrance
        // is seen from the beginning.
        engine::Runtime::current()->service<engine::TweenManager>().restartAll(window->rateButton);
        window->rateButton->setActive(true);
        waited += kButtonsRevealStep;
        co_await engine::wait::seconds(kButtonsRevealStep);
    }
    if (window) {
        setShown(window->backButton, true);
        setShown(window->mk1Button, true);
    }
    // Fills up the time whichever way the buttons went. With the rate button 6 s are gone and 12
    // are waited, without it 3 are gone and 15 are waited: the camera comes 18 s after the window
    // in both cases.
    co_await engine::wait::seconds(kCompleteWindowToFinalCamera - waited - 2.0);

    if (finalCamera) {
        // Taken off its parent first, so that switching the final animation's object off below
        // cannot switch the camera off with it.
        finalCamera->setParent(nullptr);
        finalCamera->setActive(true);
        if (engine::Ref<engine::Camera> camera = finalCamera->getComponent<engine::Camera>()) {
            camera->setDepth(kFinalCameraDepth);
        }
    }
    finalAnimation->object().setActive(false);
    UpdateFog(false, kFinalFogStart, kFinalFogEnd);
}

engine::Routine GameplayControllerNeighborhood::ShowSequelBanner()
{
    // Counted from the start of the routine, the banner appears after 9 s and goes after 15. The
    // HUD is looked up again after each wait, as it may be gone by then.
    co_await engine::wait::seconds(kSequelBannerDelay);
    if (GameUIManager::instance) {
        GameUIManager::setShown(GameUIManager::instance->sequelBanner, true);
    }
    co_await engine::wait::seconds(kSequelBannerShown);
    if (GameUIManager::instance) {
        GameUIManager::setShown(GameUIManager::instance->sequelBanner, false);
    }
}

// ---------------------------------------------------------------- helpers

void GameplayControllerNeighborhood::setShown(const engine::Ref<engine::Object>& object, bool shown)
{
    if (object) {
        object->setActive(shown);
    }
}

// Movement and look are switched together; StartPlayerAnimation locks them and endIntro releases
// them.
void GameplayControllerNeighborhood::setPlayerFree(bool free)
{
    if (PlayerPort* player = GamePorts::current().player.get()) {
        player->SetCanMove(free);
    }
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SetCanLook(free);
    }
}

// The time is compared as well, so a timeline that holds its last frame and still reports playing
// counts as finished.
bool GameplayControllerNeighborhood::directorRuns(const engine::Ref<engine::TimelineDirector>& director)
{
    return director && director->isPlaying() && director->time() < director->duration();
}

// Switches off the objects that carry the player, look and enemy ports for the final cutscene. The
// ports give their owner as a component, hence setOwnerShown.
void GameplayControllerNeighborhood::hideRunCharacters()
{
    GamePorts& ports = GamePorts::current();
    setOwnerShown(ports.player.owner(), false);
    setOwnerShown(ports.look.owner(), false);
    setOwnerShown(ports.enemy.owner(), false);
}

void GameplayControllerNeighborhood::setMantasItemShown(bool shown)
{
    setShown(mantasItem, shown);
}

// Asks the registry on each call, unlike the blankets, which are kept from the start. Without a
// registry the reference is empty and setShown does nothing.
void GameplayControllerNeighborhood::setMapItemShown(bool shown)
{
    const ItemsPort* items = GamePorts::current().items.get();
    setShown(items ? items->puzleItemObjectNow(PuzleItemName::MAP) : engine::Ref<engine::Object>{}, shown);
}
