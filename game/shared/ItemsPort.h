#pragma once

#include "engine/core/Ref.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class Object;
}
class PuzleItemBehaviour;

// The run's items: where they lie as levels open and close (names as
// GamePorts.h says).
class ItemsPort {
public:
    virtual ~ItemsPort() = default;

    // Places the items of the level just opened (firstTime: a new run);
    // collects the level's item holders first.
    virtual void InitializeLevel(bool firstTime) = 0;
    virtual void FinishGameplayScene() = 0;
    virtual void OnGameplaySceneClosed() = 0;
    virtual void ResetData() = 0;
    virtual PuzleItemName itemNameNow(const PuzleItemBehaviour& item) const = 0;
    // The item is used, or was picked up and now lies in the van, lies in
    // the cemetery or goes with the player.
    virtual bool readyForTheCemeteryNow(PuzleItemName name) const = 0;
    // The object of the run's item of that name; empty when there is none.
    virtual engine::Ref<engine::Object> puzleItemObjectNow(PuzleItemName name) const = 0;
};
