#pragma once

#include <string>

#include "engine/core/FieldReader.h"

// One map of the map selection window: the translation key of its name and
// its level (a game scene number; its build index is that number + 2).
struct MapData {
    std::string nameKey;
    int scene = 0;
};

// Authored as {"nameKey": "map_barrio", "scene": 1}.
template <>
struct engine::FieldCodec<MapData> {
    static void assign(MapData& target, const Json& value, FieldReader& reader);
};
