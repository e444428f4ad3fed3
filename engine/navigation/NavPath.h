#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
    Failed,   // no path: no mesh, or the start or the end is not near it
    Partial,  // the end cannot be reached; the path leads to the nearest reachable point
    Complete, // the path ends at the point asked for (as placed on the mesh)
};

// One corner of a path. A corner that starts an off-mesh link is followed by
// the corner where the link comes out.
struct NavCorner {
    Vector3 position{0.0f};
    bool startsLink = false;
};

// A path as straight legs between corners, from the start (the first corner,
// placed on the mesh) to the end.
struct NavPath {
    NavPathStatus status = NavPathStatus::Failed;
    std::vector<NavCorner> corners;

    bool found() const { return status != NavPathStatus::Failed; }
};

} // namespace engine
