#pragma once

#include <string>

#include "engine/core/FieldReader.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// How a scene's navigation mesh is built: the size and reach of the agents
// that walk it and the grid it is sampled on. Read from the "navigation"
// section of the scene file; every key is optional.
struct NavigationSettings {
    float agentRadius = 0.3f;                   // metres kept clear of walls
    float agentHeight = 1.6f;                   // free height a place needs to be walkable
    float maxClimb = 0.4f;                      // highest step walked up
    float maxSlope = 45.0f;                     // degrees
    float cellSize = 0.1f;                      // horizontal sample spacing
    float cellHeight = 0.05f;                   // vertical sample spacing
    LayerMask layers = LayerMask::everything(); // layers whose static colliders make the ground
    // Points further than this from the mesh (horizontally, and up or down)
    // are off it: queries and destinations beyond it find nothing.
    float searchExtent = 4.0f;

    // The settings of a scene's section. A bad or unknown key is logged as an
    // error naming `file` and the key, and its default is kept.
    static NavigationSettings parse(const Json& section, const std::string& file);
};

} // namespace engine
