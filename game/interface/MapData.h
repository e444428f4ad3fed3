#pragma once

#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"

class MapSelectionItemBehaviour;

// One location of the map selection window: the translation keys of its
// name and description, its level, its entry in the window and the entry's
// two icons.
struct MapData {
    std::string nameKey;
    std::string descriptionKey;
    GameScene scene = GameScene::MENU;
    engine::Ref<MapSelectionItemBehaviour> item;
    // Sprites by content name: while the entry is the current location, and
    // while it is a destination.
    std::string selectedIcon;
    std::string notSelectedIcon;
};

// Authored as {"nameKey": "map_barrio", "descriptionKey": "map_barrio_desc",
// "scene": "BARRIO" (or its number), "item": {"ref": 12}, "selectedIcon": "...", "notSelectedIcon": "..."};
// every key but "nameKey" and "scene" may be left out.
template <>
struct engine::FieldCodec<MapData> {
    static void assign(MapData& target, const Json& value, FieldReader& reader);
};
