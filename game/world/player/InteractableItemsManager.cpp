#include "game/world/player/InteractableItemsManager.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "game/world/player/PuzleItemBehaviour.h"

engine::StaticInstance<InteractableItemsManager> InteractableItemsManager::instance;

void InteractableItemsManager::describe(engine::TypeBuilder<InteractableItemsManager>& type)
{
    type.field("puzleItems", &InteractableItemsManager::puzleItems)
        .field("defaultInteractSprite", &InteractableItemsManager::defaultInteractSprite)
        .field("interactableItems", &InteractableItemsManager::interactableItems)
        .field("puzleItemInstances", &InteractableItemsManager::puzleItemInstances);
}

void InteractableItemsManager::awake()
{
    instance.claim(*this);
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void InteractableItemsManager::onDestroy()
{
    instance.release(*this);
}

engine::Ref<PuzleItemBehaviour> InteractableItemsManager::GetPuzleItem(PuzleItemName itemName) const
{
    for (const engine::Ref<PuzleItemBehaviour>& item : puzleItemInstances) {
        if (item && item->itemName == itemName) {
            return item;
        }
    }
    return {};
}

PuzleItemData* InteractableItemsManager::GetPuzleItemData(PuzleItemName name)
{
    for (PuzleItemData& data : puzleItems) {
        if (data.name == name) {
            return &data;
        }
    }
    return nullptr;
}

const InteractableItemData* InteractableItemsManager::GetInteractableItemData(InteractableItemName name) const
{
    for (const InteractableItemData& data : interactableItems) {
        if (data.name == name) {
            return &data;
        }
    }
    return nullptr;
}

std::string InteractableItemsManager::GetCustomNameByKey(PuzleItemName name)
{
    const PuzleItemData* data = GetPuzleItemData(name);
    if (!data) {
        return {};
    }
    return engine::Runtime::current()->service<engine::Localization>().translate(data->nameKey);
}

ENGINE_COMPONENT(InteractableItemsManager)
