/*
 * Keeps the records of carried items and fixed interactables, makes an inactive instance for each
 * carried item whose template yields one, and answers lookups by name. When a level opens,
 * InitializeLevel draws start locations if this is the first time, then places the items that
 * belong there. When it ends, FinishGameplayScene writes the poses of items left in it back to
 * their records, which the next opening reads. The record's isDirty flag links the two: while it
 * is false the start location counts, and once it is true tempLocation does. ResetData takes
 * records and instances back to their state before a run.
 */
#include "game/world/player/InteractableItemsManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/CurrentGameScene.h"
#include "game/shared/GamePorts.h"
#include "game/world/player/ItemHolderBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PositionText.h"
#include "game/world/player/PuzleItemBehaviour.h"

engine::StaticInstance<InteractableItemsManager> InteractableItemsManager::instance;

void InteractableItemsManager::describe(engine::TypeBuilder<InteractableItemsManager>& type)
{
    type.field("puzleItems", &InteractableItemsManager::puzleItems)
        .field("defaultInteractSprite", &InteractableItemsManager::defaultInteractSprite)
        .field("interactableItems", &InteractableItemsManager::interactableItems)
        .field("puzleItemInstances", &InteractableItemsManager::puzleItemInstances)
        .method("FinishGameplayScene", &InteractableItemsManager::FinishGameplayScene)
        .method("OnGameplaySceneClosed", &InteractableItemsManager::OnGameplaySceneClosed)
        .method("ResetData", &InteractableItemsManager::ResetData)
        .routine("MakeInstances", &InteractableItemsManager::MakeInstances);
}

void InteractableItemsManager::awake()
{
    instance.claim(*this);
    // An object with a parent is not registered itself. Surviving a level load matters because the
    // records and the instances, made as children of this object, carry the run's state between
    // levels.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    // One object serves both ports, so onDestroy has to detach from both.
    GamePorts::current().items.attach(*this, *this);
    GamePorts::current().itemRecords.attach(*this, *this);
}

void InteractableItemsManager::start()
{
    startRoutine("MakeInstances");
}

void InteractableItemsManager::onDestroy()
{
    GamePorts::current().items.detach(*this);
    GamePorts::current().itemRecords.detach(*this);
    instance.release(*this);
}

namespace {

// The instance's name: "PuzleItem_" and the template's name (its first
// object's name when the template has none).
std::string instanceName(const engine::Template& source)
{
    std::string name = source.name();
    if (name.empty() && !source.objects().empty()) {
        name = source.objects().front().name;
    }
    return "PuzleItem_" + name;
}

PuzleItemTempLocation asPose(const PuzleItemLocationData& location)
{
    // The scene keeps its default, MENU; position and rotation are what the result is for.
    PuzleItemTempLocation pose;
    pose.position = location.position;
    pose.rotation = location.rotation;
    return pose;
}

bool inTheHand(const PuzleItemBehaviour& item)
{
    // Both conditions are needed: the player must be carrying something, and it must be this very
    // instance, not another with the same name.
    const PlayerController* player = PlayerController::instance.get();
    return player && player->carryingItem && player->currentItem.get() == &item;
}

} // namespace

engine::Routine InteractableItemsManager::MakeInstances()
{
    // Makes at most one instance a frame, so ten working templates are spread over ten frames. A
    // level initialized before the routine ends places just the instances made so far. The size
    // and the record are fetched anew on each pass, so no reference into the vector is used after
    // a wait.
    for (std::size_t index = 0; index < puzleItems.size(); ++index) {
        PuzleItemData& record = puzleItems[index];
        if (!record.puzleItemPrefab) {
            // ChooseStartLocations goes through the instances and would pass this record by, so
            // its first location is taken here; puzleItemRecordNow can then report a start scene
            // for it.
            if (!record.locations.empty()) {
                record.sceneLocation = record.locations.front();
            }
            continue;
        }
        engine::Ref<engine::Object> made = world().instantiate(*record.puzleItemPrefab, &object());
        engine::Ref<PuzleItemBehaviour> item =
            made ? made->getComponent<PuzleItemBehaviour>() : engine::Ref<PuzleItemBehaviour>{};
        if (!item) {
            engine::Log::warning("the template of " + engine::enumName(record.name) +
                                     " makes no carried item",
                                 object().name());
            if (made) {
                // The object was made under this one and would otherwise stay there without a
                // record pointing to it.
                world().destroy(*made);
            }
            continue;
        }
        made->setName(instanceName(*record.puzleItemPrefab));
        // Stays hidden until a level places it.
        made->setActive(false);
        item->itemName = record.name;
        // Its record binds now that it has its name.
        item->Initialize();
        record.instance = made;
        puzleItemInstances.push_back(item);
        co_await engine::wait::endOfFrame();
    }
}

// ------------------------------------------------------------------ lookups

engine::Ref<PuzleItemBehaviour> InteractableItemsManager::GetPuzleItem(PuzleItemName itemName) const
{
    // The first live match wins; references whose object is gone are passed over.
    for (const engine::Ref<PuzleItemBehaviour>& item : puzleItemInstances) {
        if (item && item->itemName == itemName) {
            return item;
        }
    }
    return {};
}

engine::Ref<engine::Object> InteractableItemsManager::puzleItemObjectNow(PuzleItemName name) const
{
    const engine::Ref<PuzleItemBehaviour> item = GetPuzleItem(name);
    return item ? engine::Ref<engine::Object>{item->object()} : engine::Ref<engine::Object>{};
}

PuzleItemData* InteractableItemsManager::GetPuzleItemData(PuzleItemName name)
{
    // The const overload does the search. Without as_const this function would call itself without
    // end, and casting the const away is allowed because the object is not const in this overload.
    return const_cast<PuzleItemData*>(std::as_const(*this).GetPuzleItemData(name));
}

const PuzleItemData* InteractableItemsManager::GetPuzleItemData(PuzleItemName name) const
{
    // The result points into the vector, so it must not be kept across a change of the list's
    // size. If two records share a name, the first is found.
    for (const PuzleItemData& data : puzleItems) {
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
    // An unknown name gives an empty text, not its key.
    if (!data) {
        return {};
    }
    return engine::Runtime::current()->service<engine::Localization>().translate(data->nameKey);
}

std::optional<PuzleItemRecordFacts> InteractableItemsManager::puzleItemRecordNow(PuzleItemName name) const
{
    const PuzleItemData* data = GetPuzleItemData(name);
    if (!data) {
        return std::nullopt;
    }
    // A copy of the facts, so the caller gets no access to the record itself. The two start scenes
    // are filled in just when there is an authored location and a chosen one.
    PuzleItemRecordFacts facts;
    facts.nameKey = data->nameKey;
    facts.icon = data->icon;
    facts.isDirty = data->isDirty;
    facts.insideVan = data->insideVan;
    facts.locationTipAvailableSinceStart = data->locationTipAvailableSinceStart;
    if (!data->locations.empty()) {
        facts.firstLocationScene = data->locations.front().scene;
    }
    if (data->sceneLocation) {
        facts.startLocationScene = data->sceneLocation->scene;
    }
    // This is MENU after ResetData, until the item is left in a level again.
    facts.lastLeftScene = data->tempLocation.scene;
    facts.instance = data->instance;
    return facts;
}

std::string InteractableItemsManager::itemNameTextNow(PuzleItemName name) const
{
    const PuzleItemData* data = GetPuzleItemData(name);
    return data ? engine::Runtime::current()->service<engine::Localization>().translate(data->nameKey)
                : std::string();
}

std::optional<float> InteractableItemsManager::distanceFromPlayerNow(PuzleItemName name) const
{
    const PuzleItemData* data = GetPuzleItemData(name);
    // No distance is given without a record, an instance or a player. The instance's activity is
    // not checked, so a hidden item is still measured from where its transform stands.
    if (!data || !data->instance || !PlayerController::instance) {
        return std::nullopt;
    }
    return glm::distance(PlayerController::instance->transform().position(),
                         data->instance->transform().position());
}

PuzleItemName InteractableItemsManager::itemNameNow(const PuzleItemBehaviour& item) const
{
    return item.itemName;
}

bool InteractableItemsManager::readyForTheCemeteryNow(PuzleItemName name) const
{
    const PuzleItemData* record = GetPuzleItemData(name);
    if (!record) {
        engine::Log::warning("no item record for " + engine::enumName(name), object().name());
        return false;
    }
    const PlayerController* player = PlayerController::instance.get();
    const bool inHand = player && player->holds(name);
    const bool carried = record->travellingWithPlayer || inHand;
    // A used item counts wherever it is. Otherwise it must have been moved and be in the van, left
    // in CEMENTERIO, or with the player. An item left in BARRIO gives false, and the same item in
    // the player's hand gives true; one that was never moved gives false even when insideVan is
    // set.
    return record->isUsed ||
           (record->isDirty &&
            (record->insideVan || record->tempLocation.scene == GameScene::CEMENTERIO || carried));
}

// ------------------------------------------------------- level open/close

void InteractableItemsManager::InitializeLevel(bool firstTime)
{
    // Stays empty when the level has no holder controller; items whose start names a holder are
    // then placed in world coordinates with a warning.
    std::vector<engine::Ref<ItemHolderBehaviour>> holders;
    if (ItemHolderSceneController* holderController = ItemHolderSceneController::instance.get()) {
        // Runs before the list is copied, so that the copy has the holders as the controller
        // leaves them.
        holderController->Initialize();
        holders = holderController->itemHolders;
    } else {
        engine::Log::warning("no item holder controller in this level", object().name());
    }
    Initialize(currentGameScene(world()), holders, firstTime);
}

void InteractableItemsManager::Initialize(GameScene /*gameScene*/,
                                          const std::vector<engine::Ref<ItemHolderBehaviour>>& itemHolders,
                                          bool firstTime)
{
    // The draw comes first because placing reads sceneLocation. Later openings skip it, so an item
    // keeps the start it was given for the whole run.
    if (firstTime) {
        ChooseStartLocations();
    }
    const GameScene level = currentGameScene(world());
    for (const engine::Ref<PuzleItemBehaviour>& item : puzleItemInstances) {
        if (!item) {
            continue;
        }
        PuzleItemData* data = GetPuzleItemData(item->itemName);
        if (!data) {
            engine::Log::warning("no item record for " + engine::enumName(item->itemName),
                                 item->object().name());
            continue;
        }
        PlaceInLevel(*item, *data, level, itemHolders);
    }
}

void InteractableItemsManager::ChooseStartLocations()
{
    engine::IRandom& random = engine::Runtime::current()->random();
    for (const engine::Ref<PuzleItemBehaviour>& item : puzleItemInstances) {
        // Records without locations are passed over before the draw, which needs at least one
        // choice. With three locations, range(0, 3) has to give 0, 1 or 2 to be a valid index.
        PuzleItemData* data = item ? GetPuzleItemData(item->itemName) : nullptr;
        if (!data || data->locations.empty()) {
            continue;
        }
        // The slingshot always starts at its first location.
        const int index = data->name == PuzleItemName::TIRACHINAS
                              ? 0
                              : random.range(0, static_cast<int>(data->locations.size()));
        // A copy, so replacing the chosen start later leaves the authored list untouched.
        data->sceneLocation = data->locations[static_cast<std::size_t>(index)];
    }
}

void InteractableItemsManager::PlaceInLevel(PuzleItemBehaviour& item, PuzleItemData& data, GameScene level,
                                            const std::vector<engine::Ref<ItemHolderBehaviour>>& itemHolders)
{
    // Nothing to place: either the item was never moved and has no authored start, or it is used
    // up and is meant to vanish on use.
    if ((!data.isDirty && data.locations.empty()) || (data.isUsed && data.disableOnUse)) {
        return;
    }
    // A moved item in the van is not placed here, whatever level its tempLocation names. One that
    // was never moved still goes to its start location, unless it travels with the player.
    if (data.insideVan) {
        if (!data.isDirty && !data.travellingWithPlayer) {
            PlaceAtStartLocation(item, data, level, itemHolders);
        }
        return;
    }
    // A moved item never falls back to its start: if it was left in another level, KeepWhereLeft
    // does nothing and it is not shown here.
    if (data.isDirty) {
        KeepWhereLeft(item, data, level);
        return;
    }
    if (!data.travellingWithPlayer) {
        PlaceAtStartLocation(item, data, level, itemHolders);
    }
}

void InteractableItemsManager::KeepWhereLeft(PuzleItemBehaviour& item, PuzleItemData& data, GameScene level)
{
    // An item left in BARRIO is not shown when CEMENTERIO opens, and one that travels with the
    // player is not put back on the ground.
    if (data.tempLocation.scene != level || data.travellingWithPlayer) {
        return;
    }
    item.object().setActive(true);
    // Both pointers may be null: the record is dirty here, so UpdateItemPosition uses tempLocation
    // and returns before it reads them.
    UpdateItemPosition(item, data, nullptr, nullptr);
    // Keeps physics from moving the item away from its recorded pose.
    item.setKinematic(true);
}

void InteractableItemsManager::PlaceAtStartLocation(
    PuzleItemBehaviour& item, PuzleItemData& data, GameScene level,
    const std::vector<engine::Ref<ItemHolderBehaviour>>& itemHolders)
{
    // Without a chosen start, or when it lies in another level, the item stays as it is.
    if (!data.sceneLocation || data.sceneLocation->scene != level) {
        return;
    }
    const PuzleItemLocationByScene& location = *data.sceneLocation;
    ItemHolderBehaviour* holder = nullptr;
    for (const engine::Ref<ItemHolderBehaviour>& candidate : itemHolders) {
        if (candidate && candidate->ID == location.holderID) {
            holder = candidate.get();
            break;
        }
    }
    // An ID of -1 means the open and needs no warning. With holders 1 and 2 and a holderID of 4,
    // no holder is found, and the same pose values are then applied in world space.
    if (!holder && location.holderID != -1) {
        engine::Log::warning("no item holder " + std::to_string(location.holderID) + " for " +
                                 engine::enumName(data.name) + ": placed in world coordinates",
                             item.object().name());
    }
    item.object().setActive(true);
    UpdateItemPosition(item, data, &location, holder);
    item.setKinematic(true);
    engine::Log::info(engine::enumName(data.name) + " placed at its start " +
                          positionText(item.transform().position()),
                      object().name());
}

void InteractableItemsManager::UpdateItemPosition(PuzleItemBehaviour& item, PuzleItemData& data,
                                                  const PuzleItemLocationByScene* location,
                                                  ItemHolderBehaviour* itemHolder)
{
    // The last left pose takes precedence over any start location passed in. The item is detached
    // first, because tempLocation holds world values and the item may still be a child of this
    // manager.
    if (data.isDirty) {
        item.object().setParent(nullptr);
        item.SetLocation(data.tempLocation, nullptr);
        return;
    }
    if (!location) {
        // A clean record without a location leaves the item's parent and pose unchanged.
        return;
    }
    if (itemHolder) {
        // The start pose is local to the holder, so the item is parented to it and the holder's
        // transform is passed along with the pose.
        item.object().setParent(&itemHolder->object(), false);
        item.SetLocation(asPose(location->startLocation), &itemHolder->transform());
    } else {
        item.object().setParent(nullptr);
        item.SetLocation(asPose(location->startLocation), nullptr);
    }
}

void InteractableItemsManager::FinishGameplayScene()
{
    const GameScene level = currentGameScene(world());
    const EnemyPort* enemy = GamePorts::current().enemy.get();
    if (!enemy && level == GameScene::BARRIO) {
        engine::Log::warning("no enemy to tell whether he trapped the player; counted as not",
                             object().name());
    }
    // Without an enemy this is false, so the slingshot moves on just as after a free exit.
    const bool trappedOnBarrio = enemy && enemy->trappedPlayerOnBarrioNow();
    for (const engine::Ref<PuzleItemBehaviour>& item : puzleItemInstances) {
        PuzleItemData* data = item ? GetPuzleItemData(item->itemName) : nullptr;
        // Leaves out items that are used up, items left in a different level, whose recorded pose
        // must not be overwritten, and the item in the player's hand. Being skipped also keeps the
        // slingshot from moving on, so one held in the hand keeps its start location and its dirty
        // flag.
        if (!data || (data->isUsed && data->disableOnUse) ||
            (data->isDirty && data->tempLocation.scene != level) || inTheHand(*item)) {
            continue;
        }
        if (data->isDirty && !data->insideVan) {
            item->setKinematic(true);
            data->tempLocation.scene = level;
            // Read while the item still has its place in the level: tempLocation holds world
            // values, and the parent changes right after.
            data->tempLocation.position = item->transform().position();
            data->tempLocation.rotation = item->transform().eulerAngles();
            // Under this manager the instance is no longer part of the level's own objects and
            // does not go away with them.
            item->object().setParent(&object());
        }
        if (level == GameScene::BARRIO && !trappedOnBarrio && data->name == PuzleItemName::TIRACHINAS) {
            // Leaving the first level free, the slingshot moves on to its
            // second place, even from where the player left it there.
            if (data->locations.size() > 1) {
                data->sceneLocation = data->locations[1];
            } else {
                engine::Log::warning("the slingshot has no second location", item->object().name());
            }
            // The new start counts just while the record is clean, since PlaceInLevel sends a
            // dirty one to KeepWhereLeft. The pose saved above is then ignored. In the van the
            // flag stays set, so the item remains there.
            if (data->isDirty && !data->insideVan) {
                data->isDirty = false;
            }
        }
    }
}

void InteractableItemsManager::OnGameplaySceneClosed()
{
    for (const engine::Ref<PuzleItemBehaviour>& item : puzleItemInstances) {
        if (item) {
            // The instances do their own closing work; this call comes apart from
            // FinishGameplayScene, which saves the poses.
            item->OnGamePlaySceneClosed();
        }
    }
}

void InteractableItemsManager::ResetData()
{
    for (PuzleItemData& data : puzleItems) {
        data.isDirty = false;
        data.isUsed = false;
        data.insideVan = false;
        data.travellingWithPlayer = false;
        // Position and rotation keep their old values, but with isDirty false they are not used
        // for placing.
        data.tempLocation.scene = GameScene::MENU;
        // No item has a start after this, so the next level has to be opened with firstTime set;
        // otherwise PlaceAtStartLocation finds nothing to place.
        data.sceneLocation.reset();
    }
    // Comes after the records are cleared, so that Initialize binds each instance to a record
    // already in its fresh state.
    for (const engine::Ref<PuzleItemBehaviour>& item : puzleItemInstances) {
        if (!item) {
            continue;
        }
        item->interactionAvailable = true;
        item->playerOwned = false;
        // A collider is optional; an instance without one is still reset in every other respect.
        if (engine::Ref<engine::Collider> collider = item->getComponent<engine::Collider>()) {
            collider->setEnabled(true);
        }
        item->setKinematic(true);
        item->Initialize();
        item->moveToLayer("Interactable");
        // Hidden again as after MakeInstances, until a level places it.
        item->object().setActive(false);
    }
}
