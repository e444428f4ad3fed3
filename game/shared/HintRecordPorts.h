#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class Object;
}

// What the hint window reads of the run's puzzles and items, one port per
// registry that provides it (names as GamePorts.h says). Each answer is a
// copy of the registry's record as it is now.

// One puzzle's registry record: where it is solved, its texts and icon, and
// whether it has been solved in this run.
struct PuzleRecordFacts {
    GameScene scene = GameScene::MENU;
    std::string nameKey;
    std::string descriptionKey;
    std::string icon;
    bool completed = false;
};

// The puzzle registry.
class PuzleRecordsPort {
public:
    virtual ~PuzleRecordsPort() = default;

    // The first record of that name; none when there is none.
    virtual std::optional<PuzleRecordFacts> puzleRecordNow(PuzleName name) const = 0;
    // The puzzle whose hint zone the player stands in; NONE otherwise.
    virtual PuzleName playerNearPuzleNow() const = 0;
};

// One carryable item's registry record: its texts and icon and where it lies.
struct PuzleItemRecordFacts {
    std::string nameKey;
    std::string icon;
    // Moved from its start location in this run.
    bool isDirty = false;
    bool insideVan = false;
    bool locationTipAvailableSinceStart = false;
    // The level of its first authored location; none when it has none.
    std::optional<GameScene> firstLocationScene;
    // The level of the start location drawn for this run; none before one is.
    std::optional<GameScene> startLocationScene;
    // The level where it was last left.
    GameScene lastLeftScene = GameScene::MENU;
    // Its live object in the world; empty when it has none.
    engine::Ref<engine::Object> instance;
};

// The item registry.
class ItemRecordsPort {
public:
    virtual ~ItemRecordsPort() = default;

    // The first record of that name; none when there is none.
    virtual std::optional<PuzleItemRecordFacts> puzleItemRecordNow(PuzleItemName name) const = 0;
    // The translation of the record's name key; empty without a record.
    virtual std::string itemNameTextNow(PuzleItemName name) const = 0;
    // The straight-line distance from the player to the item's object; none
    // without a player or an object.
    virtual std::optional<float> distanceFromPlayerNow(PuzleItemName name) const = 0;
};
