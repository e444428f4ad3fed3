// The first level's puzzles and the tutorial's steps in it: the bedroom
// window and its cutscene, the blankets, the climb down through the window,
// the map's fall while the player hides and the map put in the van.

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/CustomAmbientAudio.h"
#include "game/flow/GameplayControllerNeighborhood.h"
#include "game/flow/MusicManager.h"
#include "game/flow/RoomComputerBehaviour.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/MessagesManager.h"
#include "game/shared/TutorialPort.h"

namespace {

constexpr float kSkipButtonDelay = 1.0f;
constexpr float kCutSceneCameraDepth = 1.0f;
constexpr float kHiddenCameraDepth = -1.0f;

// Does nothing for a null object or one without a Camera. The window cutscene keeps its camera at
// depth -1 while the window opens and raises it to 1 once the player's look is off.
void setCameraDepth(const engine::Ref<engine::Object>& object, float depth)
{
    if (object) {
        if (engine::Ref<engine::Camera> camera = object->getComponent<engine::Camera>()) {
            camera->setDepth(depth);
        }
    }
}

// Switches the whole object that holds the look, not just its component, so whatever else sits on
// that object goes with it. An empty look slot leaves everything as it was.
void setLookShown(bool shown)
{
    if (engine::Ref<engine::Component> look = GamePorts::current().look.owner()) {
        look->object().setActive(shown);
    }
}

void enterCutscene()
{
    if (GameUIManager* hud = GameUIManager::instance.get()) {
        hud->cutSceneEnabled = true;
        hud->OnEnterCutscene(false);
    }
}

void exitCutscene()
{
    if (GameUIManager* hud = GameUIManager::instance.get()) {
        hud->OnExitCinematic(true);
    }
}

void hideTutorialMessage()
{
    if (tutorialEnabled() && MessagesManager::instance) {
        MessagesManager::instance->HideMessage();
    }
}

// Recognises the climb by the animation it plays and not by comparing with jump_window_action, so
// any action with this transition counts for the tutorial.
bool playsWindowTransition(const AnimationActionPort& action)
{
    return action.actionAnimationNameNow() == ActionAnimationName::WINDOW_MANTAS_TRANSITION;
}

} // namespace

// ------------------------------------------------------------ puzzle hooks

void GameplayControllerNeighborhood::OnMakePuzleAction(PuzleName puzleName, bool completedNow)
{
    // completedNow tells a puzzle solved at this moment from one whose solved state only has to be
    // put back. In the second case the cases below set the end state directly, without sounds,
    // cutscene or tutorial steps.
    GamePlayController::OnMakePuzleAction(puzleName, completedNow);
    switch (puzleName) {
    case PuzleName::QUITAR_MANTAS:
        setShown(takeMantasPuzleAction, false);
        setShown(puzleMantasFase1, false);
        setShown(puzleMantasFase2, true);
        if (completedNow) {
            playAt("prepare_blankets", mantasItem);
            setMantasItemShown(true);
        }
        break;
    case PuzleName::OPEN_START_ROOM_WINDOW:
        if (completedNow) {
            // The routine reaches the open window by tween and hangs the follow-up on its own end,
            // so the blankets' action appears only after the cutscene. The other branch sets the
            // open height and that action at once.
            startRoutine("OpenWindowToStartCutScene", engine::MethodArgument{startCutSceneCamera});
        } else {
            putWindowOpen();
            SetWindowTakesClicks(false);
            setShown(useMantasPuzleAction, true);
            setMapItemShown(true);
        }
        // Runs on both paths and does not wait for the cutscene started above.
        startAmbient();
        break;
    case PuzleName::USE_KEYBOARD:
        if (RoomComputerBehaviour* computer = RoomComputerBehaviour::instance.get()) {
            computer->InteractWithKeyboard();
        } else {
            engine::Log::warning("the keyboard was used but the level has no room computer", object().name());
        }
        break;
    default:
        break;
    }
}

void GameplayControllerNeighborhood::OnUsePuzleItem(PuzleName puzleName, bool completedNow)
{
    GamePlayController::OnUsePuzleItem(puzleName, completedNow);
    switch (puzleName) {
    case PuzleName::PLACE_MAP:
        if (completedNow) {
            playAt("put_map", useMapAction);
            endTutorialStep(TutorialStepName::PLACE_MAP);
        }
        // The sound above is played before the action is hidden, and this runs on both paths, so a
        // map already placed never offers its action again.
        setShown(useMapAction, false);
        if (VanMapPort* van = GamePorts::current().vanMap.get()) {
            van->EnableMap();
        } else {
            engine::Log::warning("no van to show the map at", object().name());
        }
        break;
    case PuzleName::PLACE_MANTAS:
        setShown(useMantasPuzleAction, false);
        setShown(mantasUsed, true);
        setShown(colliderVentana, false);
        if (jump_window_action) {
            // The port is an interface that any component may implement, so each component is
            // tested by cast and every match is told, not just the first. This also runs when the
            // state is put back; otherwise the blankets would hang there with no way to climb
            // down.
            for (std::size_t i = 0; i < jump_window_action->componentCount(); ++i) {
                if (auto* action = dynamic_cast<AnimationActionPort*>(&jump_window_action->componentAt(i))) {
                    action->OnMakeItAvailable();
                }
            }
        }
        if (completedNow) {
            playAt("use_blankets", jump_window_action);
            endTutorialStep(TutorialStepName::USE_MANTAS);
        }
        break;
    default:
        break;
    }
}

void GameplayControllerNeighborhood::OnTakePuzleItem(PuzleItemBehaviour& item)
{
    GamePlayController::OnTakePuzleItem(item);
    const ItemsPort* registry = GamePorts::current().items.get();
    // Without an item registry the name falls back to NONE, which matches neither branch, so no
    // tutorial step ends.
    const PuzleItemName taken = registry ? registry->itemNameNow(item) : PuzleItemName::NONE;
    if (taken == PuzleItemName::MAP) {
        endTutorialStepIfCurrent(TutorialStepName::TAKE_MAP);
    } else if (taken == PuzleItemName::MANTAS) {
        endTutorialStepIfCurrent(TutorialStepName::SEARCH_MANTAS);
    }
}

void GameplayControllerNeighborhood::OnStartAnimationAction(AnimationActionPort& animAction)
{
    GamePlayController::OnStartAnimationAction(animAction);
    if (playsWindowTransition(animAction) && tutorialEnabled() && MessagesManager::instance) {
        MessagesManager::instance->HideMessage();
    }
}

void GameplayControllerNeighborhood::OnEndAnimationAction(AnimationActionPort& animAction)
{
    GamePlayController::OnEndAnimationAction(animAction);
    if (playsWindowTransition(animAction)) {
        endTutorialStepIfCurrent(TutorialStepName::USE_WINDOW_MANTAS);
    }
}

// --------------------------------------------------------- window cutscene

engine::Routine
GameplayControllerNeighborhood::OpenWindowToStartCutScene(engine::Ref<engine::Object> cutSceneCamera)
{
    // Control is taken from the player first and given back near the end, so each path through the
    // routine has to reach setPlayerFree(true). A missing timeline, window or HUD only skips its
    // own part.
    hideTutorialMessage();
    setPlayerFree(false);
    if (MusicManager* music = MusicManager::reach("OnFadeOutGameplayMusic", object())) {
        music->OnFadeOutGameplayMusic();
    }
    // The cutscene camera stays off and at the low depth while the window opens, so the player
    // still watches from his own camera.
    setShown(cutSceneCamera, false);
    setCameraDepth(cutSceneCamera, kHiddenCameraDepth);
    if (startAnimation) {
        startAnimation->object().setActive(true);
        // The timeline starts here, before the window opens and the camera travels. Its first 0.65
        // + 0.5 = 1.15 seconds or so therefore pass before the cutscene camera takes over.
        startAnimation->play();
    } else {
        engine::Log::warning("no window cutscene to play", object().name());
    }
    playAt("open_window", room_window);
    enterCutscene();

    if (room_window) {
        // Only the local height moves, and the routine waits for the tween's end. It finishes at
        // the same height putWindowOpen sets directly.
        engine::Tween opening = engine::Runtime::current()->service<engine::TweenManager>().moveAxis(
            room_window->transform(), engine::TweenAxis::Y, windowOpenPosition, kWindowOpenSeconds,
            engine::TweenSpace::Local);
        opening.setEase(openWindowAnimCurve);
        co_await engine::wait::tween(opening);
    }

    const PlayerPort* player = GamePorts::current().player.get();
    engine::Ref<engine::Object> camera = player ? player->mainCameraNow() : engine::Ref<engine::Object>{};
    // The pose is read before the tween below moves the player's own camera; it is the only record
    // of where to bring it back afterwards.
    const engine::Vector3 cameraPosition = camera ? camera->transform().position() : engine::Vector3{0.0f};
    const engine::Vector3 cameraAngles = camera ? camera->transform().eulerAngles() : engine::Vector3{0.0f};
    co_await TweenToTransform(camera, cutSceneCamera, kToCutSceneCameraSeconds);

    // The cameras are swapped only once the player's camera has reached the cutscene camera's
    // pose, so the change of view shows no jump.
    setLookShown(false);
    setShown(cutSceneCamera, true);
    setCameraDepth(cutSceneCamera, kCutSceneCameraDepth);
    if (GameUIManager* hud = GameUIManager::instance.get()) {
        hud->ShowSkipButton(kSkipButtonDelay);
    }
    // Checked once a frame: the wait ends when the timeline stops or a skip is asked for. A skip
    // already set during the opening ends it without waiting a frame.
    while (directorRuns(startAnimation) && !skipIntro) {
        co_await engine::wait::nextFrame();
    }
    if (skipIntro && startAnimation) {
        // A skip jumps to the timeline's last moment and evaluates it, so what it animates ends up
        // as after a full viewing. The extra frame comes before the timeline's object is switched
        // off.
        startAnimation->setTime(startAnimation->duration());
        startAnimation->evaluate();
        co_await engine::wait::nextFrame();
    }

    if (startAnimation) {
        startAnimation->object().setActive(false);
    }
    // Cleared here so that this skip is not taken for a new one by the next wait that reads the
    // flag.
    skipIntro = false;
    if (GameUIManager* hud = GameUIManager::instance.get()) {
        hud->HideSkipButton();
    }
    exitCutscene();
    co_await TweenToTransform(camera, cameraPosition, cameraAngles, kBackFromCutSceneCameraSeconds);

    // Comes after the camera's 0.35 second way back, so the player cannot move or look while the
    // tween still drives the camera.
    setPlayerFree(true);
    engine::Log::info("Devolver el control al jugador", object().name());
    setShown(useMantasPuzleAction, true);
    if (MusicManager* music = MusicManager::reach("OnFadeInGameplayMusic", object())) {
        music->OnFadeInGameplayMusic();
    }
    // With the tutorial on, the map item is not shown here and only the step ends; without it the
    // map can be taken straight away.
    if (tutorialEnabled()) {
        endTutorialStep(TutorialStepName::OPEN_WINDOW);
    } else {
        setMapItemShown(true);
    }
}

// ------------------------------------------------------------- map's fall

void GameplayControllerNeighborhood::PlayFallMapAnimation()
{
    startRoutine("PlayFallMapAnimationRoutine");
}

// The HUD enters the cutscene at once, but the fall waits kFallMapDelay. With a timeline of 5
// seconds, the HIDE step ends about 2 + 5 = 7 seconds after the start. Unlike the window cutscene,
// this one does not read skipIntro.
engine::Routine GameplayControllerNeighborhood::PlayFallMapAnimationRoutine()
{
    enterCutscene();
    co_await engine::wait::seconds(kFallMapDelay);
    double length = 0.0;
    if (fallMapAnimation) {
        fallMapAnimation->object().setActive(true);
        fallMapAnimation->play();
        length = fallMapAnimation->duration();
    } else {
        engine::Log::warning("no map's fall to play", object().name());
    }
    setLookShown(false);
    // Without a timeline the length stays 0, so the step below still ends and the tutorial can go
    // on.
    co_await engine::wait::seconds(length);
    if (fallMapAnimation) {
        fallMapAnimation->object().setActive(false);
    }
    endTutorialStepIfCurrent(TutorialStepName::HIDE);
    exitCutscene();
}

// ---------------------------------------------------------------- helpers

void GameplayControllerNeighborhood::putWindowOpen()
{
    if (room_window) {
        // Reads the local position, replaces its height and writes it back, since x and z must
        // stay as the level placed them.
        engine::Transform& window = room_window->transform();
        engine::Vector3 local = window.localPosition();
        local.y = windowOpenPosition;
        window.setLocalPosition(local);
    }
}

// Only the object's position is handed over, so callers may hide the object right after. A null
// object means no sound.
void GameplayControllerNeighborhood::playAt(const char* sound, const engine::Ref<engine::Object>& at)
{
    if (at) {
        engine::Runtime::current()->service<engine::AudioManager>().play3D(sound, at->transform().position());
    }
}

void GameplayControllerNeighborhood::startAmbient()
{
    if (ambientAudio) {
        ambientAudio->StartAmbient();
    } else {
        engine::Log::warning("no street ambience to start", object().name());
    }
}
