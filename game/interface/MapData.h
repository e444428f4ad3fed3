#pragma once

#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"

class MapSelectionItemBehaviour;

// One location of the map selection window: the translation keys of its
// name and description, its level (a game scene number; its build index is
// that number + 2), its entry in the window and the entry's two icons.
struct MapData {
    std::string nameKey;
    std::string descriptionKey;
    int scene = 0;
    engine::Ref<MapSelectionItemBehaviour> item;
    // Sprites by content name: while the entry is the current location, and
    // while it is a destination.
    std::string selectedIcon;
    std::string notSelectedIcon;
};

// Authored as {"nameKey": "map_barrio", "descriptionKey": "map_barrio_desc",
// "scene": 1, "item": {"ref": 12}, "selectedIcon": "...", "notSelectedIcon": "..."};
// every key but "nameKey" and "scene" may be left out.
template <>
struct engine::FieldCodec<MapData> {
    static void assign(MapData& target, const Json& value, FieldReader& reader);
};
