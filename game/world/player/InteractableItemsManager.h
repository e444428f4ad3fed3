#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/world/player/InteractableItemTypes.h"

class PuzleItemBehaviour;

// The registry of the run's items: the records of the carryable items and
// of the fixed interactables, and the live instance of each carryable item.
// Kept across scene loads; carried items wait under it between levels.
class InteractableItemsManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<InteractableItemsManager>& type);
    static engine::StaticInstance<InteractableItemsManager> instance;

    void awake() override;
    void onDestroy() override;

    // Lookups: the first of that name, or none.
    engine::Ref<PuzleItemBehaviour> GetPuzleItem(PuzleItemName itemName) const;
    PuzleItemData* GetPuzleItemData(PuzleItemName name);
    const InteractableItemData* GetInteractableItemData(InteractableItemName name) const;
    // The translation of the record's name key; empty without a record.
    std::string GetCustomNameByKey(PuzleItemName name);

    std::vector<PuzleItemData> puzleItems;
    std::string defaultInteractSprite;
    std::vector<InteractableItemData> interactableItems;
    std::vector<engine::Ref<PuzleItemBehaviour>> puzleItemInstances;
};
