/*
 * Turns a press into a timed movement followed by one outcome. Interact starts PressRoutine, which
 * sinks the button along its local Z, brings it back and then picks between the puzzle action and
 * the message. Initialize has to run before the first press, because it stores the rest depth that
 * both movements are measured from.
 */
#include "game/world/player/InteractableItemButton.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/MessagesManager.h"
#include "game/world/player/ItemRecordBinding.h"
#include "game/world/puzzles/PuzlesManager.h"

void InteractableItemButton::describe(engine::TypeBuilder<InteractableItemButton>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("messageKey", &InteractableItemButton::messageKey)
        .field("pressDistance", &InteractableItemButton::pressDistance)
        .field("neededPuzleCompleted", &InteractableItemButton::neededPuzleCompleted)
        .field("completePuzleOnPress", &InteractableItemButton::completePuzleOnPress)
        .field("interactableItemName", &InteractableItemButton::interactableItemName)
        .field("nameKey", &InteractableItemButton::nameKey)
        .field("interactionKey", &InteractableItemButton::interactionKey)
        .field("tryInteractionKey", &InteractableItemButton::tryInteractionKey)
        .routine("PressRoutine", &InteractableItemButton::PressRoutine);
}

std::string InteractableItemButton::localizedName() const
{
    return translated(nameKey);
}

std::string InteractableItemButton::localizedInteractionName() const
{
    return translated(interactionKey);
}

void InteractableItemButton::Interact()
{
    startRoutine("PressRoutine");
}

void InteractableItemButton::Initialize()
{
    bindItemRecord(interactableItemName, object(), nameKey, interactionKey, tryInteractionKey);
    // The rest depth in local space. Targets are computed from it and not from the current
    // position, so repeated presses cannot make the button drift.
    defaultZ = transform().localPosition().z;
    mTrans = &transform();
}

engine::Routine InteractableItemButton::PressRoutine()
{
    engine::Runtime& runtime = *engine::Runtime::current();
    engine::TweenManager& tweens = runtime.service<engine::TweenManager>();
    interactionAvailable = false;
    // Earlier tweens on this transform would compete with the new ones for its Z.
    tweens.killAll(transform(), true);
    runtime.service<engine::AudioManager>().play3D("machine_button", object(), false, 1.0f);

    // With a rest depth of 0.5 and a pressDistance of 0.1 the button sinks to 0.4, then returns to
    // 0.5 in the shorter second tween.
    const engine::Tween in = tweens.moveAxis(transform(), engine::TweenAxis::Z, defaultZ - pressDistance,
                                             0.65, engine::TweenSpace::Local);
    co_await engine::wait::tween(in);
    const engine::Tween out =
        tweens.moveAxis(transform(), engine::TweenAxis::Z, defaultZ, 0.25, engine::TweenSpace::Local);
    co_await engine::wait::tween(out);

    interactionAvailable = true;
    // Checked after the movement, so a puzzle completed during the press counts. A needed puzzle
    // of NONE, or no puzzle manager, leads to the message.
    if (neededPuzleCompleted != PuzleName::NONE && PuzlesManager::instance &&
        PuzlesManager::instance->IsCompleted(neededPuzleCompleted)) {
        if (GamePlayController::instance) {
            GamePlayController::instance->OnMakePuzleAction(completePuzleOnPress, true);
        }
    } else if (MessagesManager::instance) {
        MessagesManager::instance->ShowLocalizedMessage(messageKey, 6.0f);
    }
}
