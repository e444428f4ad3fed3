/*
 * Carries the player across a gap by tweening the transform, starting from whichever marker is
 * nearer and landing on the farther one. Interact checks that a jump can begin and starts the
 * OnJump routine, which switches the character controller off, moves the player and switches the
 * controller on again at the landing. The interacting flag covers that whole stretch, so taps in
 * between are ignored. Initialize has to run first: it binds the keys and the record behind the
 * texts and the icon, and finds out whether a child trigger governs availability.
 */
#include "game/world/items/JumpAction.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "game/world/items/ActionRecord.h"
#include "game/world/player/ItemRecordBinding.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PositionText.h"

void JumpAction::describe(engine::TypeBuilder<JumpAction>& type)
{
    // The routine name registered here is the one Interact passes to startRoutine, so the two
    // strings must stay equal. hasTrigger, data and interacting are left out because they are
    // worked out at run time.
    type.base<InteractableItem>("InteractableItem")
        .field("interactableItemName", &JumpAction::interactableItemName)
        .field("nameKey", &JumpAction::nameKey)
        .field("interactionKey", &JumpAction::interactionKey)
        .field("start_jump_sound", &JumpAction::start_jump_sound)
        .field("end_jump_sound", &JumpAction::end_jump_sound)
        .field("p1", &JumpAction::p1)
        .field("p2", &JumpAction::p2)
        .field("jumpHeight", &JumpAction::jumpHeight)
        .field("jumpDuration", &JumpAction::jumpDuration)
        .field("fixHeightToPlayer", &JumpAction::fixHeightToPlayer)
        .routine("OnJump", &JumpAction::OnJump);
}

std::string JumpAction::localizedName() const
{
    return translated(nameKey);
}

std::string JumpAction::localizedInteractionName() const
{
    return translated(interactionKey);
}

std::string JumpAction::iconSprite() const
{
    return recordIcon(data);
}

namespace {

// A child trigger that makes its parent item available while the player
// stands in it.
bool hasLinkedTrigger(const engine::Object& item)
{
    // The search starts at the children, so a trigger component on the item itself does not count.
    // It matches by type name, which keeps this code independent of the trigger's class.
    bool found = false;
    for (std::size_t i = 0; i < item.childCount(); ++i) {
        item.child(i).visit([&found](engine::Object& object) {
            for (std::size_t c = 0; c < object.componentCount(); ++c) {
                if (object.componentAt(c).type().name == "ActionLinkedTrigger") {
                    found = true;
                }
            }
        });
    }
    return found;
}

void playAtPlayer(const std::string& sound, const PlayerController& player)
{
    // An empty name means the jump is silent at that end. The position is read at the call, so the
    // take-off and landing sounds come from different places.
    if (!sound.empty()) {
        engine::Runtime::current()->service<engine::AudioManager>().play3D(
            sound, player.transform().position(), 1.0f);
    }
}

} // namespace

void JumpAction::Initialize()
{
    // The binding call takes a third key, which a jump has no use for, so it goes into a local
    // that is dropped.
    std::string unusedTryKey;
    bindItemRecord(interactableItemName, object(), nameKey, interactionKey, unusedTryKey);
    data = actionRecord(interactableItemName);
    hasTrigger = hasLinkedTrigger(object());
    InteractableItem::Initialize();
}

engine::Ref<engine::Object> JumpAction::GetNearestPoint() const
{
    // With p1 4 units away and p2 1 unit away this gives p1, while GetCurrentPoint gives p2.
    return distanceFromPlayer(p1) > distanceFromPlayer(p2) ? p1 : p2;
}

engine::Ref<engine::Object> JumpAction::GetCurrentPoint() const
{
    return distanceFromPlayer(p1) < distanceFromPlayer(p2) ? p1 : p2;
}

void JumpAction::Interact()
{
    if (interacting) {
        return;
    }
    if (!PlayerController::instance || !p1 || !p2) {
        engine::Log::warning(PlayerController::instance ? "a jump without both ends" : "no player to jump",
                             object().name());
        return;
    }
    // Set before the routine starts, so the check at the top already holds for a second tap during
    // the routine's first wait.
    interacting = true;
    startRoutine("OnJump");
}

engine::Routine JumpAction::OnJump()
{
    engine::Ref<PlayerController> player = PlayerController::instance.ref();
    if (!player) {
        interacting = false;
        co_return;
    }
    player->jumping = true;
    co_await engine::wait::seconds(0.1);
    // The player or a marker can disappear while the routine is suspended, so the references are
    // tested again after the waits.
    if (!player || !p1 || !p2) {
        interacting = false;
        co_return;
    }
    // Both ends are chosen once, before a tween moves the player, because the choice depends on
    // the player's distance and would turn round near the far side.
    engine::Ref<engine::Object> target = GetNearestPoint();
    engine::Ref<engine::Object> nearEnd = GetCurrentPoint();
    if (player->controller) {
        // The tweens write the transform directly, so the controller stays off until the landing.
        player->controller->setEnabled(false);
    }
    if (fixHeightToPlayer) {
        // Only the height of the markers changes, and it changes on the markers themselves. With
        // the player at y 2 and the ends at 1.5 and 3, both ends move to 2 and the jump lands
        // level.
        for (const engine::Ref<engine::Object>& end : {p1, p2}) {
            engine::Vector3 at = end->transform().position();
            at.y = player->transform().position().y;
            end->transform().setPosition(at);
        }
    }
    engine::TweenManager& tweens = engine::Runtime::current()->service<engine::TweenManager>();
    const engine::Vector3 from = player->transform().position();
    const engine::Vector3 nearAt = nearEnd->transform().position();
    // With the player at x 0 and the near end at x 2, the distance of 2 exceeds 0.5, so the player
    // glides to x 1 and jumps from there. At 0.5 or less the jump starts on the spot.
    if (glm::distance(from, nearAt) > 0.5f) {
        // From farther away the player first closes half the distance.
        engine::Tween approach = tweens.move(player->transform(), (from + nearAt) * 0.5f, 0.25);
        approach.setEase(engine::Ease::Linear);
        co_await engine::wait::tween(approach);
    }
    // Giving up at this stage has to undo what was already changed: the controller goes back on
    // and both busy flags are cleared.
    if (!player || !target) {
        if (player && player->controller) {
            player->controller->setEnabled(true);
        }
        if (player) {
            player->jumping = false;
        }
        interacting = false;
        co_return;
    }
    if (player->controller) {
        // The capsule is lowered to the crawling height for the flight and gets its standing
        // height back at the landing.
        player->controller->setHeight(player->height_crawl);
    }
    playAtPlayer(start_jump_sound, *player);
    engine::Tween jump =
        tweens.jump(player->transform(), target->transform().position(), jumpHeight, 1, jumpDuration);
    jump.setEase(engine::Ease::Linear);
    co_await engine::wait::tween(jump);
    if (player) {
        if (player->controller) {
            player->controller->setHeight(player->height_standup);
            player->controller->setEnabled(true);
        }
        player->jumping = false;
        playAtPlayer(end_jump_sound, *player);
        engine::Log::info("jumped over " + object().name() + " to " +
                              positionText(player->transform().position()),
                          object().name());
    }
    // Cleared even when the player vanished in flight, otherwise the item would ignore taps from
    // then on.
    interacting = false;
    // Without a trigger the item stays available, and the player can jump straight back.
    if (hasTrigger) {
        interactionAvailable = false;
    }
}
