#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/HintRecordPorts.h"
#include "game/shared/ItemsPort.h"
#include "game/world/player/InteractableItemTypes.h"

class ItemHolderBehaviour;
class PuzleItemBehaviour;

// The registry of the run's items: the records of the carryable items and
// of the fixed interactables, one live instance of each carryable item, and
// the bookkeeping of where each item lies as levels open and close. Kept
// across scene loads; the instances wait under it, inactive, while they are
// out of the level being played.
class InteractableItemsManager : public engine::Component, public ItemsPort, public ItemRecordsPort {
public:
    static void describe(engine::TypeBuilder<InteractableItemsManager>& type);
    static engine::StaticInstance<InteractableItemsManager> instance;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Makes the instance of every record with a template, one per frame.
    engine::Routine MakeInstances();

    // Lookups: the first of that name, or none.
    engine::Ref<PuzleItemBehaviour> GetPuzleItem(PuzleItemName itemName) const;
    PuzleItemData* GetPuzleItemData(PuzleItemName name);
    const PuzleItemData* GetPuzleItemData(PuzleItemName name) const;
    const InteractableItemData* GetInteractableItemData(InteractableItemName name) const;
    // The translation of the record's name key; empty without a record.
    std::string GetCustomNameByKey(PuzleItemName name);

    // The run's bookkeeping. Initialize places the items of the level just
    // opened (gameScene is not read: the level is the one being played);
    // firstTime (a new run) first draws each item's start location.
    void Initialize(GameScene gameScene, const std::vector<engine::Ref<ItemHolderBehaviour>>& itemHolders,
                    bool firstTime);
    void FinishGameplayScene() override;
    void OnGameplaySceneClosed() override;
    void ResetData() override;
    // Places one instance: where it was left when moved, else at the
    // location (inside the holder when there is one).
    void UpdateItemPosition(PuzleItemBehaviour& item, PuzleItemData& data,
                            const PuzleItemLocationByScene* location, ItemHolderBehaviour* itemHolder);
    void OnUseItem(PuzleItemBehaviour& /*item*/) {}

    // What the gameplay controller asks of the registry
    void InitializeLevel(bool firstTime) override;
    PuzleItemName itemNameNow(const PuzleItemBehaviour& item) const override;
    bool readyForTheCemeteryNow(PuzleItemName name) const override;
    engine::Ref<engine::Object> puzleItemObjectNow(PuzleItemName name) const override;

    // What the hint window reads of the records
    std::optional<PuzleItemRecordFacts> puzleItemRecordNow(PuzleItemName name) const override;
    std::string itemNameTextNow(PuzleItemName name) const override;
    std::optional<float> distanceFromPlayerNow(PuzleItemName name) const override;

    std::vector<PuzleItemData> puzleItems;
    std::string defaultInteractSprite;
    std::vector<InteractableItemData> interactableItems;
    std::vector<engine::Ref<PuzleItemBehaviour>> puzleItemInstances;

private:
    void ChooseStartLocations();
    void PlaceInLevel(PuzleItemBehaviour& item, PuzleItemData& data, GameScene level,
                      const std::vector<engine::Ref<ItemHolderBehaviour>>& itemHolders);
    void PlaceAtStartLocation(PuzleItemBehaviour& item, PuzleItemData& data, GameScene level,
                              const std::vector<engine::Ref<ItemHolderBehaviour>>& itemHolders);
    void KeepWhereLeft(PuzleItemBehaviour& item, PuzleItemData& data, GameScene level);
};
