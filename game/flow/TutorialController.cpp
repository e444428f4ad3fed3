/*
 * Plays the authored steps with a cursor, currentStepID, that moves forward one step at a time.
 * Starting a step runs prepare, which sets the level, player and HUD up for it, and then announce,
 * which shows its message. OnEndStep takes only the step at the cursor, runs close for what its
 * end brings, moves the cursor on and then starts the next step or hands over to the game manager.
 * The HUD, player, enemy and messages are looked up at each use and passed over when absent, so a
 * step can go on without them.
 */
#include "game/flow/TutorialController.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayControllerNeighborhood.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/MessagesManager.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"

engine::StaticInstance<TutorialController> TutorialController::instance;

namespace {

constexpr const char* kPlaceMapClosingMessage = "tutorial_message_11_2";
constexpr float kKeptMessage = -1.0f;
constexpr float kTimedMessage = 10.0f;
constexpr float kFirstTravelMessageDelay = 5.0f;

// How a step's message is shown when the step starts: for how long (-1
// until it is hidden) and after how many seconds; FIRST_TRAVEL shows none.
struct StepMessage {
    bool shown = true;
    float duration = kKeptMessage;
    float delay = 0.0f;
};

// Picks the timing by step name alone; the text comes from the authored key. USE_MANTAS, for
// example, appears after half a second and stays, while a step without a case of its own appears
// after one second and stays.
StepMessage messageOf(TutorialStepName step)
{
    switch (step) {
    case TutorialStepName::LOOK_AROUND:
    case TutorialStepName::SEARCH_MANTAS:
    case TutorialStepName::ON_REACH_FLOOR:
        return {};
    case TutorialStepName::USE_MANTAS:
        return {true, kKeptMessage, 0.5f};
    case TutorialStepName::PLACE_MAP:
        return {true, kTimedMessage, 1.0f};
    case TutorialStepName::FIRST_TRAVEL:
        // The message of this step is held back here because close shows it when the step ends,
        // after its own delay.
        return {false};
    default:
        return {true, kKeptMessage, 1.0f};
    }
}

void setPlayerCanMove(bool canMove)
{
    if (PlayerPort* player = GamePorts::current().player.get()) {
        player->SetCanMove(canMove);
    }
}

// Takes a pointer to member so that a caller can name a HUD element without having a HUD: the
// element is read only once the instance is known to exist.
void setHudShown(engine::Ref<engine::Object> GameUIManager::*element, bool shown)
{
    if (GameUIManager* hud = GameUIManager::instance.get()) {
        GameUIManager::setShown(hud->*element, shown);
    }
}

void setMapItemShown(bool shown)
{
    const ItemsPort* items = GamePorts::current().items.get();
    // Without an items port the reference is empty and tests false, just as when the port has no
    // map object, so both cases end here quietly.
    if (engine::Ref<engine::Object> map =
            items ? items->puzleItemObjectNow(PuzleItemName::MAP) : engine::Ref<engine::Object>{}) {
        map->setActive(shown);
    }
}

// The first level, whose window and floor the steps before the first
// journey reach.
GameplayControllerNeighborhood* firstLevel(const engine::Object& asking, const char* forWhat)
{
    // The cast gives null both when no level controller exists and when the level is of another
    // kind. Either way a warning is logged and the caller must test the result.
    auto* level = dynamic_cast<GameplayControllerNeighborhood*>(GamePlayController::instance.get());
    if (!level) {
        engine::Log::warning(std::string("the tutorial is not in the first level to ") + forWhat,
                             asking.name());
    }
    return level;
}

MessagesManager* messages()
{
    return MessagesManager::instance.get();
}

} // namespace

// A key left out keeps the value the target already has: {"stepName": "HIDE"} read into a new step
// leaves autoStart true and the message key empty. Unknown keys are reported, so a misspelt one
// does not pass unnoticed.
void engine::FieldCodec<TutorialStep>::assign(TutorialStep& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a tutorial step is {\"stepName\", \"completed\", \"autoStart\", \"messageKey\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "stepName") {
            FieldCodec<TutorialStepName>::assign(target.stepName, member, reader);
        } else if (key == "completed") {
            FieldCodec<bool>::assign(target.completed, member, reader);
        } else if (key == "autoStart") {
            FieldCodec<bool>::assign(target.autoStart, member, reader);
        } else if (key == "messageKey") {
            FieldCodec<std::string>::assign(target.messageKey, member, reader);
        } else {
            reader.fail("unknown key \"" + key + "\" of a tutorial step");
        }
    }
}

void TutorialController::describe(engine::TypeBuilder<TutorialController>& type)
{
    type.field("steps", &TutorialController::steps)
        .method("OnStartTutorial", &TutorialController::OnStartTutorial)
        .method("OnFinishSceneTutorial", &TutorialController::OnFinishSceneTutorial)
        .method("OnFinishTutorial", &TutorialController::OnFinishTutorial)
        .method("ResetData", &TutorialController::ResetData);
}

void TutorialController::awake()
{
    instance.claim(*this);
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    currentStepID = 0;
    GamePorts::current().tutorial.attach(*this, *this);
}

void TutorialController::onDestroy()
{
    GamePorts::current().tutorial.detach(*this);
    instance.release(*this);
}

const TutorialStep* TutorialController::currentStep() const
{
    // An index equal to the size is the ended state: with three steps, ending the last leaves the
    // cursor at 3 and this answers null. An empty list is at its end from the start. The pointer
    // returned goes into the vector, so it must not be kept across a change of the list.
    if (currentStepID < 0 || currentStepID >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return &steps[static_cast<std::size_t>(currentStepID)];
}

std::optional<TutorialStepName> TutorialController::currentStepNameNow() const
{
    const TutorialStep* step = currentStep();
    return step ? std::optional<TutorialStepName>{step->stepName} : std::nullopt;
}

void TutorialController::OnStartTutorial()
{
    const TutorialStep* step = currentStep();
    if (!step) {
        engine::Log::warning("the tutorial has no step left to start", object().name());
        return;
    }
    // Only the very first step strips the controls; resuming at a later step leaves them as they
    // are. They come back piece by piece: the pause button when OPEN_WINDOW ends, movement,
    // joystick and crawl button when SEARCH_MANTAS starts, the map when HIDE ends, the hints
    // button when FIRST_TRAVEL ends.
    if (currentStepID == 0) {
        setHudShown(&GameUIManager::crawlButton, false);
        setHudShown(&GameUIManager::pauseButton, false);
        setHudShown(&GameUIManager::hintsButton, false);
        setHudShown(&GameUIManager::joystick, false);
        setPlayerCanMove(false);
        setMapItemShown(false);
    }
    OnStartStep(step->stepName);
}

// Does not move the cursor. The step is prepared even when no authored entry has its name; if
// several have it, the first one's message is shown.
void TutorialController::OnStartStep(TutorialStepName step)
{
    engine::Log::info("On Start Step " + engine::enumName(step), object().name());
    prepare(step);
    for (const TutorialStep& authored : steps) {
        if (authored.stepName == step) {
            announce(authored);
            return;
        }
    }
}

void TutorialController::prepare(TutorialStepName step)
{
    switch (step) {
    case TutorialStepName::OPEN_WINDOW:
        if (GameplayControllerNeighborhood* level = firstLevel(object(), "open its window")) {
            level->SetWindowTakesClicks(true);
        }
        break;
    case TutorialStepName::SEARCH_MANTAS:
        setPlayerCanMove(true);
        setHudShown(&GameUIManager::joystick, true);
        setHudShown(&GameUIManager::crawlButton, true);
        break;
    case TutorialStepName::GET_OUT_WINDOW:
        if (GameplayControllerNeighborhood* level = firstLevel(object(), "lay the floor below the window")) {
            if (level->floor_collider) {
                level->floor_collider->setActive(true);
            }
        }
        break;
    case TutorialStepName::HIDE:
        // The player stays still from here until the preparation of TAKE_MAP lets him move again.
        setPlayerCanMove(false);
        if (CameraMovePort* bob = GamePorts::current().cameraMove.get()) {
            bob->SetHiddenTrigger();
        }
        break;
    case TutorialStepName::TAKE_MAP:
        setPlayerCanMove(true);
        break;
    case TutorialStepName::PLACE_MAP:
        // The event goes out before the enemy is started, and also when there is no enemy to
        // start.
        GameplayEvents::current().enemyStartedByTutorial.raise(EnemyStartedByTutorial{});
        if (EnemyPort* enemy = GamePorts::current().enemy.get()) {
            enemy->StartVuzInNewScene();
        } else {
            engine::Log::warning("no enemy for the tutorial to start", object().name());
        }
        break;
    default:
        break;
    }
}

void TutorialController::announce(const TutorialStep& step)
{
    const StepMessage message = messageOf(step.stepName);
    if (message.shown && messages()) {
        messages()->ShowLocalizedMessage(step.messageKey, message.duration, message.delay);
    }
}

void TutorialController::OnEndStep(TutorialStepName step)
{
    engine::Log::info("On End Step " + engine::enumName(step), object().name());
    // Hiding comes before close, because close may show a message of its own, which hiding
    // afterwards would remove. It also comes before the check below, so a refused call hides the
    // current message too.
    if (messages()) {
        messages()->ForceHideMessage();
    }
    const TutorialStep* playing = currentStep();
    // A step that is not at the cursor changes neither the cursor nor any completed flag. Ending a
    // step again after the cursor has moved to one of another name is refused here.
    if (!playing || playing->stepName != step) {
        engine::Log::error("Ha terminado un paso del tutorial que no tocaba", object().name());
        return;
    }
    // currentStep gives only a const view, so the entry is fetched again to be marked; the index
    // is in range because the check above found a step there.
    TutorialStep& current = steps[static_cast<std::size_t>(currentStepID)];
    current.completed = true;
    close(current);
    // The cursor moves after close and before the next start, so whatever asks for the current
    // step during that start is told the new one.
    ++currentStepID;
    if (const TutorialStep* next = currentStep()) {
        if (next->autoStart) {
            OnStartStep(next->stepName);
        } else {
            // The cursor already stands on the waiting step. If step 1 has autoStart off, ending
            // step 0 sets currentStepID to 1 and stops here; the next OnStartTutorial then begins
            // step 1.
            OnFinishSceneTutorial();
        }
        return;
    }
    OnFinishTutorial();
}

void TutorialController::close(const TutorialStep& step)
{
    switch (step.stepName) {
    case TutorialStepName::OPEN_WINDOW:
        if (messages()) {
            messages()->HideMessage();
        }
        setHudShown(&GameUIManager::pauseButton, true);
        break;
    case TutorialStepName::ON_REACH_FLOOR:
        if (CameraMovePort* bob = GamePorts::current().cameraMove.get()) {
            bob->SetAnimationState(false);
        }
        break;
    case TutorialStepName::HIDE:
        setMapItemShown(true);
        break;
    case TutorialStepName::PLACE_MAP:
        if (messages()) {
            // A second, fixed message follows the step's own, which OnEndStep has just hidden.
            messages()->ShowLocalizedMessage(kPlaceMapClosingMessage, kTimedMessage);
        }
        break;
    case TutorialStepName::FIRST_TRAVEL:
        setHudShown(&GameUIManager::hintsButton, true);
        if (messages()) {
            messages()->ShowLocalizedMessage(step.messageKey, kTimedMessage, kFirstTravelMessageDelay);
        }
        break;
    default:
        break;
    }
}

void TutorialController::OnFinishSceneTutorial()
{
    if (GameManager::instance) {
        GameManager::instance->OnFinishSceneTutorial();
    }
}

void TutorialController::OnFinishTutorial()
{
    if (GameManager::instance) {
        GameManager::instance->OnFinishTutorial();
    } else {
        engine::Log::warning("no game manager to tell the tutorial is over", object().name());
    }
}

// Progress in this class hangs on the cursor, not on the completed flags. Back at 0, the next
// OnStartTutorial hides the controls and the map again.
void TutorialController::ResetData()
{
    for (TutorialStep& step : steps) {
        step.completed = false;
    }
    currentStepID = 0;
}
