/*
 * Passes the gameplay side's requests on to the player, to the item it can interact with and to
 * the look camera. It stores none of them: each call looks up the current instance, so a player
 * that appears or goes away is noticed at the next call. When the target is absent, commands do
 * nothing and queries give a neutral answer. awake attaches the port to the shared GameplayPorts
 * and onDestroy detaches it, and the gameplay side reaches it through there in between.
 */
#include "game/world/items/PlayerGameplayPort.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

void PlayerGameplayPort::describe(engine::TypeBuilder<PlayerGameplayPort>&) {}

void PlayerGameplayPort::awake()
{
    // Only a root object is registered to survive a scene load; under a parent, the port shares
    // the parent's fate.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    GameplayPorts::current().player.attach(*this, *this);
}

void PlayerGameplayPort::onDestroy()
{
    // Withdraws what awake attached, so the shared ports do not keep referring to a destroyed
    // component.
    GameplayPorts::current().player.detach(*this);
}

namespace {

// The interaction's current item while it is usable; none otherwise.
InteractableItem* usableItem()
{
    // The flag is tested as well as the item, so an item still referenced while hasInteraction is
    // false counts as none. The queries and the three interaction commands below all go through
    // this one test.
    const PlayerInteraction* interaction = PlayerInteraction::instance.get();
    if (!interaction || !interaction->hasInteraction) {
        return nullptr;
    }
    return interaction->currentInteractionItem.get();
}

PlayerController* player()
{
    return PlayerController::instance.get();
}

} // namespace

bool PlayerGameplayPort::hasInteraction() const
{
    // True needs both the flag and a live item, which is stricter than the interaction's own flag.
    return usableItem() != nullptr;
}

engine::Ref<engine::Component> PlayerGameplayPort::currentInteractionItem() const
{
    InteractableItem* item = usableItem();
    // The reference is built from the dereferenced item, so the null case has to be split off
    // first.
    return item ? engine::Ref<engine::Component>{*item} : engine::Ref<engine::Component>{};
}

std::string PlayerGameplayPort::currentInteractionName() const
{
    const InteractableItem* item = usableItem();
    return item ? item->interactionName : std::string{};
}

void PlayerGameplayPort::Interact()
{
    // The item is looked up anew here and in the two methods below. If the current item changes
    // between a press and its completion, the completion goes to the new one.
    if (InteractableItem* item = usableItem()) {
        item->Interact();
    }
}

void PlayerGameplayPort::InteractOnPress()
{
    if (InteractableItem* item = usableItem()) {
        item->InteractOnPress();
    }
}

void PlayerGameplayPort::CompleteInteract()
{
    if (InteractableItem* item = usableItem()) {
        item->CompleteInteract();
    }
}

bool PlayerGameplayPort::standup() const
{
    const PlayerController* controller = player();
    // With no player the answer is standing, unlike the other yes-or-no queries here, which answer
    // false.
    return !controller || controller->standup;
}

void PlayerGameplayPort::SwitchStandUp()
{
    if (PlayerController* controller = player()) {
        controller->SwitchStandUp();
    }
}

void PlayerGameplayPort::DropItem()
{
    if (PlayerController* controller = player()) {
        controller->DropItem();
    }
}

void PlayerGameplayPort::Shoot()
{
    if (PlayerController* controller = player()) {
        controller->Shoot();
    }
}

void PlayerGameplayPort::OnUseCurrentItem()
{
    if (PlayerController* controller = player()) {
        controller->OnUseCurrentItem();
    }
}

PuzleItemName PlayerGameplayPort::carriedItemName() const
{
    const PlayerController* controller = player();
    // NONE stands both for no player and for whatever the player itself reports as NONE, so a
    // caller cannot tell the two apart.
    return controller ? controller->carriedItemName() : PuzleItemName::NONE;
}

bool PlayerGameplayPort::knowFollowedByEnemie() const
{
    const PlayerController* controller = player();
    return controller && controller->knowFollowedByEnemie;
}

void PlayerGameplayPort::setCanMove(bool canMove)
{
    if (PlayerController* controller = player()) {
        // This sets a flag on the player, while setMoverEnabled switches the character controller
        // component. The two are independent, and undoing one does not undo the other.
        controller->canMove = canMove;
    }
}

void PlayerGameplayPort::setMoverEnabled(bool enabled)
{
    PlayerController* controller = player();
    // The player can exist without a character controller, so both are tested.
    if (controller && controller->controller) {
        controller->controller->setEnabled(enabled);
    }
}

void PlayerGameplayPort::PlaceEyesAt(const engine::Vector3& point)
{
    if (PlayerController* controller = player()) {
        // The transform goes below the given point by the eye height, with x and z unchanged. For
        // eyes at y 3 and a distance of 1.7, the player is placed at y 1.3.
        controller->transform().setPosition(
            point - engine::Vector3{0.0f, controller->distanceBetweenEyesAndFeet, 0.0f});
    }
}

engine::Ref<engine::Object> PlayerGameplayPort::mainCamera() const
{
    const PlayerController* controller = player();
    return controller ? controller->mainCam : engine::Ref<engine::Object>{};
}

void PlayerGameplayPort::setCanLook(bool canLook)
{
    // The look has its own instance, so it can be locked or freed even when there is no player
    // controller.
    if (SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get()) {
        look->canLook = canLook;
    }
}

void PlayerGameplayPort::setViewDistance(float farClipPlane)
{
    if (PlayerController* controller = player()) {
        controller->setFarClipPlane(farClipPlane);
    }
}

void PlayerGameplayPort::InitializeOnStartGame()
{
    if (PlayerController* controller = player()) {
        // A run cannot start without a player, so this absence is logged, while most commands here
        // ignore it silently.
        controller->InitializeOnStartGame();
    } else {
        engine::Log::warning("no player to start the run", object().name());
    }
}

void PlayerGameplayPort::ReadyLook()
{
    SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get();
    if (!look) {
        engine::Log::warning("no look camera to ready for the run", object().name());
        return;
    }
    // SwitchOffLook may have left the object inactive, so it is activated before the look is set
    // up. Initialize then comes before StartCamera.
    look->object().setActive(true);
    look->Initialize();
    look->StartCamera();
}

void PlayerGameplayPort::SwitchOffLook()
{
    if (SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get()) {
        // The whole object goes inactive, not just the looking; ReadyLook brings it back.
        look->object().setActive(false);
    }
}

void PlayerGameplayPort::UpdateLookSensibility()
{
    if (SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get()) {
        look->UpdateSensibility();
    }
}
