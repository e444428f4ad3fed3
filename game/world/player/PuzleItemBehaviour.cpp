/*
 * Carries a puzzle item through being placed, taken, dropped, used and put in the van, and keeps
 * its record in step. The record comes from InteractableItemsManager and is looked up by itemName
 * at each use, so without a manager or record the item still works but that bookkeeping is
 * skipped. Taking and dropping mirror each other in ownership, collider and glow. Hard enough
 * impacts on known surfaces play a sound and raise a noise event.
 */
#include "game/world/player/PuzleItemBehaviour.h"

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"
#include "game/flow/VanTravelController.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PlayerController.h"

void PuzleItemBehaviour::describe(engine::TypeBuilder<PuzleItemBehaviour>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("itemName", &PuzleItemBehaviour::itemName)
        .field("nameKey", &PuzleItemBehaviour::nameKey)
        .field("interactionKey", &PuzleItemBehaviour::interactionKey)
        .field("playerOwned", &PuzleItemBehaviour::playerOwned)
        .field("carryingRotationOffset", &PuzleItemBehaviour::carryingRotationOffset)
        .field("carryingPositionOffset", &PuzleItemBehaviour::carryingPositionOffset)
        .field("icon", &PuzleItemBehaviour::icon)
        .field("noiseDistance", &PuzleItemBehaviour::noiseDistance)
        .field("brillo", &PuzleItemBehaviour::brillo)
        .field("collisionSound", &PuzleItemBehaviour::collisionSound)
        .field("minSpeedForPlayCollisionSound", &PuzleItemBehaviour::minSpeedForPlayCollisionSound)
        .field("forceMultiplier", &PuzleItemBehaviour::forceMultiplier)
        .field("hasBrilloEnabledByDefault", &PuzleItemBehaviour::hasBrilloEnabledByDefault)
        .method("OnAddToVan", &PuzleItemBehaviour::OnAddToVan)
        .method("OnRemoveFromVan", &PuzleItemBehaviour::OnRemoveFromVan)
        .method("OnDropItem", &PuzleItemBehaviour::OnDropItem)
        .method("OnUse", &PuzleItemBehaviour::OnUse)
        .method("OnGamePlaySceneClosed", &PuzleItemBehaviour::OnGamePlaySceneClosed)
        .method("SetOnPosition", &PuzleItemBehaviour::SetOnPosition)
        .method("SavePosition", &PuzleItemBehaviour::SavePosition);
}

std::string PuzleItemBehaviour::localizedName() const
{
    return InteractableItemsManager::instance
               ? InteractableItemsManager::instance->GetCustomNameByKey(itemName)
               : std::string{};
}

std::string PuzleItemBehaviour::localizedInteractionName() const
{
    return engine::Runtime::current()->service<engine::Localization>().translate(interactionKey);
}

std::string PuzleItemBehaviour::iconSprite() const
{
    return icon.empty() ? InteractableItem::iconSprite() : icon;
}

// OnTakeItem sets playerOwned and OnDropItem clears it, so interacting with an item already
// carried does not take it twice.
void PuzleItemBehaviour::Interact()
{
    InteractableItem::Interact();
    if (!playerOwned) {
        OnTakeItem();
    }
}

void PuzleItemBehaviour::Initialize()
{
    if (const PuzleItemData* record = data()) {
        nameKey = record->nameKey;
        interactionKey = record->interactionKey;
        icon = record->interactSprite;
    } else {
        // Every placed item needs its record; without one it keeps its
        // authored texts and still works.
        engine::Log::warning("no item record for " + engine::enumName(itemName), object().name());
    }
    // A child of this name replaces the authored glow; without one, the authored reference stays
    // and is not switched here.
    if (engine::Ref<engine::Object> glow = object().findChild("EfectoBrillo")) {
        brillo = glow;
        glow->setActive(hasBrilloEnabledByDefault);
    }
    // Runs last, so the base finds the record's texts and icon already in place.
    InteractableItem::Initialize();
}

void PuzleItemBehaviour::OnTakeItem()
{
    OnTakeItem(true);
}

// With false the bookkeeping is the same, but the player is not told, so putting the item in his
// hand is left to the caller.
void PuzleItemBehaviour::OnTakeItem(bool byPlayerInteraction)
{
    if (PuzleItemData* record = data()) {
        record->isDirty = true;
        // Saved before TakeItem can move the item, so it holds the place it was taken from, in
        // world coordinates.
        record->tempLocation.scene =
            GameManager::instance ? GameManager::instance->CurrentScene() : GameScene::MENU;
        record->tempLocation.position = transform().position();
        record->tempLocation.rotation = transform().eulerAngles();
        // Only an item recorded as inside the van is removed from it; others leave the van
        // untouched.
        if (record->insideVan) {
            OnRemoveFromVan();
        }
    }
    // With its collider off, the carried item cannot catch the interaction ray or bump into
    // things; OnDropItem turns it back on.
    if (engine::Ref<engine::Collider> collider = getComponent<engine::Collider>()) {
        collider->setEnabled(false);
    }
    playerOwned = true;
    if (byPlayerInteraction) {
        if (PlayerController::instance) {
            PlayerController::instance->TakeItem(*this);
        } else {
            engine::Log::warning("no player to take " + engine::enumName(itemName), object().name());
        }
    }
    if (brillo) {
        brillo->setActive(false);
    }
    HintsWindowController* hints = HintsWindowController::instance.get();
    // Once the item is taken, a radar leading to it has nothing left to find. The match is by
    // itemName, not by this object.
    if (hints && hints->isRadarFollowing(itemName)) {
        hints->OnDisableRadar();
    }
}

// The record's flag and the van's own list are updated separately, and either one is skipped when
// it is absent.
void PuzleItemBehaviour::OnAddToVan()
{
    if (PuzleItemData* record = data()) {
        record->insideVan = true;
    }
    if (VanTravelController::instance) {
        VanTravelController::instance->OnAddItem(itemName);
    }
}

void PuzleItemBehaviour::OnRemoveFromVan()
{
    if (PuzleItemData* record = data()) {
        record->insideVan = false;
    }
    if (VanTravelController::instance) {
        VanTravelController::instance->OnRemoveItem(itemName);
    }
}

// Restores collider, ownership and glow only; position, layer and rigidbody are not touched here.
void PuzleItemBehaviour::OnDropItem()
{
    if (engine::Ref<engine::Collider> collider = getComponent<engine::Collider>()) {
        collider->setEnabled(true);
    }
    playerOwned = false;
    if (brillo) {
        brillo->setActive(true);
    }
}

void PuzleItemBehaviour::OnUse()
{
    PuzleItemData* record = data();
    if (!record) {
        return;
    }
    record->isUsed = true;
    if (record->disableOnUse) {
        object().setActive(false);
        // Cleared besides deactivating, because SetLocation activates the object again;
        // CheckInteraction will still refuse the item then.
        interactionAvailable = false;
    }
}

// The holder only selects the coordinate space and is not made the parent here, so the item must
// already hang under it. {1, 0, 0} is an offset from the parent with a holder and a world point
// without one. Activation comes last, so the item appears already in place.
void PuzleItemBehaviour::SetLocation(const PuzleItemTempLocation& location, engine::Transform* holder)
{
    if (holder) {
        transform().setLocalPosition(location.position);
        transform().setLocalEulerAngles(location.rotation);
    } else {
        transform().setPosition(location.position);
        transform().setEulerAngles(location.rotation);
    }
    object().setActive(true);
}

// The item is parked inactive under the manager, out of the scene's own hierarchy; without a
// manager it keeps its parent.
void PuzleItemBehaviour::OnGamePlaySceneClosed()
{
    object().setActive(false);
    if (InteractableItemsManager::instance) {
        object().setParent(&InteractableItemsManager::instance->object());
    }
}

// The offsets are local, so the item must be under its carrying parent before this is called.
void PuzleItemBehaviour::SetOnPosition()
{
    transform().setLocalPosition(carryingPositionOffset);
    transform().setLocalEulerAngles(carryingRotationOffset);
}

// The inverse of SetOnPosition: the present local pose becomes the carrying offset.
void PuzleItemBehaviour::SavePosition()
{
    carryingPositionOffset = transform().localPosition();
    carryingRotationOffset = transform().localEulerAngles();
}

void PuzleItemBehaviour::onCollisionEnter(const engine::Collision& collision)
{
    engine::Ref<engine::Rigidbody> body = getComponent<engine::Rigidbody>();
    // An impact exactly at the minimum speed stays silent, as does an item without a rigidbody of
    // its own.
    if (!body || collision.impactSpeed <= minSpeedForPlayCollisionSound || !collision.object) {
        return;
    }
    const std::string& tag = collision.object->tag();
    float volume = 0.0f;
    if (tag == "HardSurface" || tag == "StonesFloor") {
        volume = 1.0f;
    } else if (tag == "Grass" || tag == "Water" || tag == "Untagged") {
        volume = 0.5f;
    } else {
        // Any other tag gives neither sound nor noise event.
        return;
    }
    engine::Runtime::current()->service<engine::AudioManager>().play3D(collisionSound, transform().position(),
                                                                       volume);
    // The volume does not shorten the noise: on grass the sound plays at 0.5, yet noiseDistance is
    // sent in full, with the tag for listeners to weigh.
    GameplayEvents::current().noiseMade.raise(NoiseMade{transform().position(), noiseDistance, tag});
}

PuzleItemData* PuzleItemBehaviour::data() const
{
    return InteractableItemsManager::instance ? InteractableItemsManager::instance->GetPuzleItemData(itemName)
                                              : nullptr;
}

// The layer is looked up once, then given to each part the visit reaches.
void PuzleItemBehaviour::moveToLayer(const char* layerName)
{
    const int layer = engine::LayerMask::nameToLayer(layerName);
    object().visit([layer](engine::Object& part) { part.setLayer(layer); });
}

void PuzleItemBehaviour::setKinematic(bool kinematic)
{
    if (engine::Ref<engine::Rigidbody> body = getComponent<engine::Rigidbody>()) {
        body->setKinematic(kinematic);
    }
}
