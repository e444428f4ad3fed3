#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/flow/VanItem.h"

namespace engine {
class Object;
}

// The run's van journeys: the items lying in the van, each with its pose
// relative to the van. The poses are taken when a level is left and the
// items put in the next level's van, at the same place and angle, when the
// player arrives; from leaving to arriving the list does not change. One for
// the whole run, kept across scene loads.
class VanTravelController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<VanTravelController>& type);
    static engine::StaticInstance<VanTravelController> instance;

    void awake() override;
    void onDestroy() override;

    // A run starts: the van is empty.
    void OnStartGameplay();
    // The player picked a level on the map.
    void OnStartTravel();
    // The level is finished: the items' poses in its van are taken.
    void OnLeaveLocation();
    // The next level's enter cutscene is over: the items lie in its van.
    void OnArriveToLocation();
    // The van's load space reports an item put in or taken out; ignored while
    // leaving. An item is recorded once.
    void OnAddItem(PuzleItemName itemName);
    void OnRemoveItem(PuzleItemName itemName);

    const std::vector<VanItem>& vanItems() const { return items; }
    bool isLeaving() const { return leaving; }

    std::vector<VanItem> items;
    bool leaving = false;

private:
    // The current level's van; a warning naming what it was wanted for when
    // the level has none.
    engine::Object* levelVan(const char* forWhat) const;
    // The item's object, or a warning naming the record.
    engine::Object* itemObject(PuzleItemName itemName) const;
};
