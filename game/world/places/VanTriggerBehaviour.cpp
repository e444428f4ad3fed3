/*
 * Tells carryable items when they come into or leave the van's volume. The volume keeps no list:
 * the collider gives the item, the items manager its record, and the record's insideVan decides
 * whether the item is told.
 */
#include "game/world/places/VanTriggerBehaviour.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PuzleItemBehaviour.h"

namespace {

PuzleItemBehaviour* itemOf(engine::Collider& other)
{
    return other.object().getComponent<PuzleItemBehaviour>().get();
}

// Null without a manager; callers test the result before using it.
const PuzleItemData* recordOf(const PuzleItemBehaviour& item)
{
    return InteractableItemsManager::instance
               ? InteractableItemsManager::instance->GetPuzleItemData(item.itemName)
               : nullptr;
}

} // namespace

void VanTriggerBehaviour::describe(engine::TypeBuilder<VanTriggerBehaviour>& /*type*/) {}

void VanTriggerBehaviour::addWhenOutside(engine::Collider& other)
{
    PuzleItemBehaviour* item = itemOf(other);
    const PuzleItemData* record = item ? recordOf(*item) : nullptr;
    // Stay calls ask this again, so an item whose record was missing on entry, or was marked
    // outside since, is still added.
    if (record && !record->insideVan) {
        item->OnAddToVan();
    }
}

void VanTriggerBehaviour::onTriggerEnter(engine::Collider& other)
{
    addWhenOutside(other);
}

void VanTriggerBehaviour::onTriggerStay(engine::Collider& other)
{
    addWhenOutside(other);
}

void VanTriggerBehaviour::onTriggerExit(engine::Collider& other)
{
    PuzleItemBehaviour* item = itemOf(other);
    const PuzleItemData* record = item ? recordOf(*item) : nullptr;
    if (record && record->insideVan) {
        item->OnRemoveFromVan();
    }
}
