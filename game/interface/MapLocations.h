#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/interface/MapData.h"

namespace engine {
class Runtime;
}

// The game's locations as one shared asset: every level's map window takes
// its records from it, and the transitions and hints look names up in it
// in any scene, with or without a window. The asset is one object:
//   {"asset": "MapLocations", "locations": [{"nameKey": "map_barrio", "scene": "BARRIO", ...}, ...]}
// each location a map record without its entry ("item"). Each asset is read
// once; a missing or faulty one is one error naming the file and the fault,
// and no locations. Reached as runtime.service<MapLocations>().
class MapLocations {
public:
    static constexpr const char* kSharedAsset = "assets/maps/locations.json";

    explicit MapLocations(engine::Runtime& runtime);
    static MapLocations& current();

    const std::vector<MapData>& records(const std::string& assetPath = kSharedAsset);
    // The first record of that scene; none when it has none.
    const MapData* find(GameScene scene, const std::string& assetPath = kSharedAsset);

private:
    std::vector<MapData> read(const std::string& assetPath) const;

    engine::Runtime& runtime_;
    std::map<std::string, std::vector<MapData>, std::less<>> assets_;
};
