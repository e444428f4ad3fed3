/*
 * Carries the items in the van from one level to the next. OnAddItem and OnRemoveItem keep one
 * record per item name while the van stands; OnLeaveLocation closes the list and saves each item's
 * pose in the van, and OnArriveToLocation opens it again and lays the items in the new level's van
 * at those poses. Only names and poses are kept here: the van and the item objects are looked up
 * at each call.
 */
#include "game/flow/VanTravelController.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/shared/GamePorts.h"

namespace {

std::string poseText(const VanItem& item)
{
    const auto text = [](const engine::Vector3& v) {
        return "(" + engine::formatFixed(v.x, 2) + ", " + engine::formatFixed(v.y, 2) + ", " +
               engine::formatFixed(v.z, 2) + ")";
    };
    return text(item.vanPosition) + " turned " + text(item.vanRotation);
}

// A kinematic body is not moved by gravity or collisions, so the item keeps the pose it is given
// in the van. Items without a body are left as they are.
void makeKinematic(engine::Object& item)
{
    if (engine::Ref<engine::Rigidbody> body = item.getComponent<engine::Rigidbody>()) {
        body->setKinematic(true);
    }
}

} // namespace

engine::StaticInstance<VanTravelController> VanTravelController::instance;

void VanTravelController::describe(engine::TypeBuilder<VanTravelController>& type)
{
    type.method("OnStartGameplay", &VanTravelController::OnStartGameplay)
        .method("OnStartTravel", &VanTravelController::OnStartTravel)
        .method("OnLeaveLocation", &VanTravelController::OnLeaveLocation)
        .method("OnArriveToLocation", &VanTravelController::OnArriveToLocation);
}

void VanTravelController::awake()
{
    instance.claim(*this);
    items.clear();
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void VanTravelController::onDestroy()
{
    instance.release(*this);
}

void VanTravelController::OnStartGameplay()
{
    items.clear();
    leaving = false;
}

void VanTravelController::OnStartTravel()
{
    if (GameManager::instance) {
        GameManager::instance->travelling = true;
    }
}

void VanTravelController::OnAddItem(PuzleItemName itemName)
{
    // Adding a name already listed keeps the old record and its saved pose.
    const bool known = std::any_of(items.begin(), items.end(),
                                   [itemName](const VanItem& item) { return item.itemName == itemName; });
    if (leaving || known) {
        return;
    }
    items.emplace_back(itemName);
    engine::Log::info(engine::enumName(itemName) + " put in the van", object().name());
}

void VanTravelController::OnRemoveItem(PuzleItemName itemName)
{
    // Once the van is leaving, the list is fixed: items reported in or out from then on do not
    // change what travels.
    if (leaving) {
        return;
    }
    const auto found = std::find_if(items.begin(), items.end(),
                                    [itemName](const VanItem& item) { return item.itemName == itemName; });
    if (found != items.end()) {
        items.erase(found);
        engine::Log::info(engine::enumName(itemName) + " taken out of the van", object().name());
    }
}

engine::Object* VanTravelController::levelVan(const char* forWhat) const
{
    engine::Object* van =
        GamePlayController::instance ? GamePlayController::instance->van_gameplay.get() : nullptr;
    if (!van) {
        engine::Log::warning(std::string("the level has no van to ") + forWhat, object().name());
    }
    return van;
}

engine::Object* VanTravelController::itemObject(PuzleItemName itemName) const
{
    const ItemsPort* registry = GamePorts::current().items.get();
    // A missing registry and an unknown item both end as null with a warning; callers skip that
    // item and go on with the rest.
    engine::Object* item = registry ? registry->puzleItemObjectNow(itemName).get() : nullptr;
    if (!item) {
        engine::Log::warning("no item " + engine::enumName(itemName) + " for the van", object().name());
    }
    return item;
}

void VanTravelController::OnLeaveLocation()
{
    // Set before any item is touched, so that reparenting them below cannot alter the list being
    // walked.
    leaving = true;
    // The list is tested first, so an empty van does not log a warning about a level without one.
    engine::Object* van = items.empty() ? nullptr : levelVan("take the items from");
    if (!van) {
        return;
    }
    for (VanItem& record : items) {
        if (engine::Object* item = itemObject(record.itemName)) {
            // The parent must be set before the pose is saved, because the saved values are local
            // and would otherwise relate to the item's former parent.
            item->setParent(van);
            record.SaveTransformData(item->transform());
            makeKinematic(*item);
            engine::Log::info(engine::enumName(record.itemName) + " travels in the van at " +
                                  poseText(record),
                              object().name());
        }
    }
}

void VanTravelController::OnArriveToLocation()
{
    leaving = false;
    engine::Object* van = items.empty() ? nullptr : levelVan("put the items in");
    if (van) {
        for (const VanItem& record : items) {
            engine::Object* item = itemObject(record.itemName);
            if (!item) {
                // The record stays in the list, so the item is looked for again at the next
                // departure or arrival.
                continue;
            }
            // The saved local pose replaces whatever the item had, and only then is it activated,
            // so it does not show up elsewhere first.
            item->setParent(van, false);
            item->transform().setLocalPosition(record.vanPosition);
            item->transform().setLocalEulerAngles(record.vanRotation);
            item->setActive(true);
            makeKinematic(*item);
            engine::Log::info(engine::enumName(record.itemName) + " arrived in the van at " +
                                  poseText(record),
                              object().name());
        }
    }
    // Runs even when the van is empty or missing, otherwise the flag raised by OnStartTravel would
    // stay set after the journey.
    if (GameManager::instance) {
        GameManager::instance->travelling = false;
    }
}
