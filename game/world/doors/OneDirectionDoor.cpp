/*
 * Adds a side check and automatic closing to Door. A use goes through
 * ProcessOneDirectionInteraction to Open; when the opening finishes, OnFinishAction enables the
 * passage trigger and schedules CheckAutomaticClose. A player or enemy collider in the trigger
 * cancels that call and is kept in bodiesInside_, and the door closes when the list empties. Close
 * switches the trigger off and drops the list, so each opening starts with nobody counted.
 */
#include "game/world/doors/OneDirectionDoor.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/interface/MessagesManager.h"
#include "game/world/player/PlayerInteraction.h"

namespace {

constexpr float kWrongSideMessageSeconds = 8.0f;
constexpr double kCloseDelayAfterPlayer = 0.1;
constexpr double kCloseDelayOtherwise = 0.3;

bool isBody(const engine::Collider& collider)
{
    return collider.object().compareTag("Player") || collider.object().compareTag("Vuz");
}

} // namespace

void OneDirectionDoor::describe(engine::TypeBuilder<OneDirectionDoor>& type)
{
    type.base<Door>("Door")
        .field("automaticCloseTrigger", &OneDirectionDoor::automaticCloseTrigger)
        .field("openDirection", &OneDirectionDoor::openDirection)
        .field("bodyDetected", &OneDirectionDoor::bodyDetected)
        .field("openedByPlayer", &OneDirectionDoor::openedByPlayer)
        .method("CheckAutomaticClose", &OneDirectionDoor::CheckAutomaticClose);
}

void OneDirectionDoor::Interact()
{
    ProcessOneDirectionInteraction(false);
}

void OneDirectionDoor::VuzInteraction()
{
    ProcessOneDirectionInteraction(true);
}

// Only the player's use is checked against the side: the enemy's door
// routine has already made the door passable for him, so refusing him would
// let him walk through a closed door.
void OneDirectionDoor::ProcessOneDirectionInteraction(bool vuz)
{
    if (state != ContainerState::CLOSED) {
        return;
    }
    // Reset on every accepted use, so an earlier opening by the player can't shorten the delay of
    // this one.
    openedByPlayer = false;
    if (!vuz) {
        const PlayerInteraction* interaction = PlayerInteraction::instance.get();
        const engine::RaycastHit* hit =
            interaction && interaction->lastInteractionHit ? &*interaction->lastInteractionHit : nullptr;
        // The side is tested only if the last recorded hit was on this very object. Without such a
        // hit the door opens unchecked and openedByPlayer stays false, which gives the longer
        // delay.
        if (hit && hit->collider && &hit->collider->object() == &object()) {
            // The x of the hit normal has to equal openDirection: with 1 set, a hit on the face
            // with normal (-1, 0, 0) shows the message and leaves the door shut.
            if (hit->normal.x != openDirection) {
                if (MessagesManager* messages = MessagesManager::instance.get()) {
                    messages->ShowLocalizedMessage("canenter_direction", kWrongSideMessageSeconds);
                }
                return;
            }
            openedByPlayer = true;
        }
    }
    Open(vuz);
}

void OneDirectionDoor::Open(bool /*vuz*/)
{
    Door::Open(false);
}

void OneDirectionDoor::Close(bool /*vuz*/)
{
    // With the trigger disabled, watchingPassage returns false, so trigger callbacks that arrive
    // while the door closes are ignored.
    if (automaticCloseTrigger) {
        automaticCloseTrigger->setEnabled(false);
    }
    // The volume is off: nobody counts as inside, and nothing is left to close.
    bodiesInside_.clear();
    cancelInvoke("CheckAutomaticClose");
    Door::Close(false);
}

void OneDirectionDoor::OnFinishAction()
{
    Door::OnFinishAction();
    // Closing finishes here too; only a door that ended up open arms the trigger and the timer.
    if (state != ContainerState::OPENED) {
        return;
    }
    if (automaticCloseTrigger) {
        automaticCloseTrigger->setEnabled(true);
    } else {
        engine::Log::warning("no automatic close trigger on the one-way door", object().name());
    }
    // 0.1 seconds after the player's checked use, otherwise 0.3. A body must be noticed in the
    // trigger within that time to hold the door.
    invoke("CheckAutomaticClose", openedByPlayer ? kCloseDelayAfterPlayer : kCloseDelayOtherwise);
}

void OneDirectionDoor::CheckAutomaticClose()
{
    bodyDetected = false;
    Close(false);
}

void OneDirectionDoor::onTriggerEnter(engine::Collider& other)
{
    if (watchingPassage() && isBody(other)) {
        bodyInPassage(other);
    }
}

void OneDirectionDoor::onTriggerStay(engine::Collider& other)
{
    if (!watchingPassage()) {
        return;
    }
    if (isBody(other)) {
        bodyInPassage(other);
    } else {
        CheckAutomaticClose();
    }
}

// The door closes once the last body in the passage has left it.
void OneDirectionDoor::onTriggerExit(engine::Collider& other)
{
    if (!watchingPassage() || !isBody(other)) {
        return;
    }
    cancelInvoke("CheckAutomaticClose");
    // Expired references go as well, so a collider destroyed inside the passage can't hold the
    // door open once another body leaves. With player and enemy inside, the first exit leaves one
    // entry and the door stays; the second closes it.
    std::erase_if(bodiesInside_, [&other](const engine::Ref<engine::Collider>& inside) {
        return !inside || inside.get() == &other;
    });
    if (bodiesInside_.empty()) {
        CheckAutomaticClose();
    }
}

bool OneDirectionDoor::watchingPassage() const
{
    return automaticCloseTrigger && automaticCloseTrigger->enabled();
}

void OneDirectionDoor::bodyInPassage(engine::Collider& body)
{
    cancelInvoke("CheckAutomaticClose");
    bodyDetected = true;
    // Enter and stay both lead here, and stay repeats for the same body, so without this check the
    // list would grow on every call.
    const bool known =
        std::any_of(bodiesInside_.begin(), bodiesInside_.end(),
                    [&body](const engine::Ref<engine::Collider>& inside) { return inside.get() == &body; });
    if (!known) {
        bodiesInside_.emplace_back(body);
    }
}
