/*
 * Offers a scripted passage that can be taken from either side and leaves the playing to the level
 * controller. Interact picks the direction by the player's distance and hands it over;
 * OnStartAnimation and OnEndAnimation then mark the two ends of the playback, closing the item,
 * opening it again and reporting each to the controller. Initialize has to come before all this,
 * since it binds the keys and completes both directions.
 */
#include "game/world/items/UseAnimationAction.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/flow/GamePlayController.h"
#include "game/world/items/ActionRecord.h"
#include "game/world/player/ItemRecordBinding.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PositionText.h"
#include "game/world/player/RecordCodec.h"

void engine::FieldCodec<AnimationActionData>::assign(AnimationActionData& target, const Json& value,
                                                     FieldReader& reader)
{
    // Built on the first call and reused for later ones, as the member table is the same for each
    // direction that is read.
    static const RecordCodec<AnimationActionData> codec =
        RecordCodec<AnimationActionData>("an animation action direction")
            .member("parent", &AnimationActionData::parent)
            .member("startPoint", &AnimationActionData::startPoint)
            .member("endPoint", &AnimationActionData::endPoint)
            .member("actionAnimation", &AnimationActionData::actionAnimation);
    codec.assign(target, value, reader);
}

void UseAnimationAction::describe(engine::TypeBuilder<UseAnimationAction>& type)
{
    // The three methods are registered so that they can be called by name; changing one of these
    // strings breaks the callers that use it.
    type.base<InteractableItem>("InteractableItem")
        .field("interactableItemName", &UseAnimationAction::interactableItemName)
        .field("nameKey", &UseAnimationAction::nameKey)
        .field("interactionKey", &UseAnimationAction::interactionKey)
        .field("tryInteractionKey", &UseAnimationAction::tryInteractionKey)
        .field("actionAnimationName", &UseAnimationAction::actionAnimationName)
        .field("forwardAnimation", &UseAnimationAction::forwardAnimation)
        .field("reverseAnimation", &UseAnimationAction::reverseAnimation)
        .field("cameraPositionTemp", &UseAnimationAction::cameraPositionTemp)
        .field("cameraEulerTemp", &UseAnimationAction::cameraEulerTemp)
        .method("OnMakeItAvailable", &UseAnimationAction::OnMakeItAvailable)
        .method("OnStartAnimation", &UseAnimationAction::OnStartAnimation)
        .method("OnEndAnimation", &UseAnimationAction::OnEndAnimation);
}

std::string UseAnimationAction::localizedName() const
{
    return translated(nameKey);
}

std::string UseAnimationAction::localizedInteractionName() const
{
    return translated(interactionKey);
}

std::string UseAnimationAction::localizedTryInteractionName() const
{
    return translated(tryInteractionKey);
}

void UseAnimationAction::Initialize()
{
    bindItemRecord(interactableItemName, object(), nameKey, interactionKey, tryInteractionKey);
    // The loop goes over pointers, so the fallback is written into the item's own fields and not
    // into copies. A direction authored without a parent uses its start point as one; an authored
    // parent is kept.
    for (AnimationActionData* direction : {&forwardAnimation, &reverseAnimation}) {
        if (!direction->parent) {
            direction->parent = direction->startPoint;
        }
    }
    InteractableItem::Initialize();
}

void UseAnimationAction::Interact()
{
    engine::Log::info("Interact with animation action " + object().name(), object().name());
    InteractableItem::Interact();
    // The direction is passed as a reference into this item's own fields, so it is valid only as
    // long as the item exists.
    if (GamePlayController::instance) {
        GamePlayController::instance->OnDoAnimationAction(*this, GetCurrentAnimation());
    } else {
        engine::Log::warning("no level controller to play the animation action", object().name());
    }
}

const AnimationActionData& UseAnimationAction::GetCurrentAnimation() const
{
    // At 1 unit from the forward start and 3 from the reverse start, forward is played. At 2 and 2
    // the strict comparison fails and reverse is played.
    if (distanceFromPlayer(forwardAnimation.startPoint) < distanceFromPlayer(reverseAnimation.startPoint)) {
        return forwardAnimation;
    }
    return reverseAnimation;
}

void UseAnimationAction::OnMakeItAvailable()
{
    // The flag alone would not do for an object that is inactive in the scene, so the object is
    // switched on too.
    object().setActive(true);
    interactionAvailable = true;
}

void UseAnimationAction::OnStartAnimation()
{
    // Closed before the controller is told, so the controller already finds the item unavailable.
    interactionAvailable = false;
    if (GamePlayController::instance) {
        GamePlayController::instance->OnStartAnimationAction(*this);
    }
    // Only this transition takes the player off the ladder; the other animations leave the ladder
    // state as it is.
    if (actionAnimationName == ActionAnimationName::WINDOW_MANTAS_TRANSITION && PlayerController::instance) {
        PlayerController::instance->onLadder = false;
    }
}

void UseAnimationAction::OnEndAnimation()
{
    // Opened before the controller is told, so a controller that wants the item closed has the
    // last word. Without a controller it simply stays open.
    interactionAvailable = true;
    // The player is needed only for the log line; the rest of the ending does not depend on it.
    if (const PlayerController* player = PlayerController::instance.get()) {
        engine::Log::info("animation action " + object().name() + " took the player to " +
                              positionText(player->transform().position()),
                          object().name());
    }
    if (GamePlayController::instance) {
        GamePlayController::instance->OnEndAnimationAction(*this);
    }
}
