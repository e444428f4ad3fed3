#pragma once

#include "game/shared/GameFlowTypes.h"

// What the map window asks of the game it is shown in: the run's lives and
// level and whether the player carries the spare keys (names as
// GamePorts.h says). The location picked
// goes up as an event (MapPicked, GameplayEvents.h).
class MapSelectionPort {
public:
    virtual ~MapSelectionPort() = default;

    virtual int currentLifesNow() const = 0;
    virtual GameScene currentSceneNow() const = 0;
    virtual bool carriesSpareKeysNow() const = 0;
};
