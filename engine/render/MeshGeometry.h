#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    // Texture coordinates, (0, 0) at the picture's bottom-left corner.
    Vector2 uv{0.0f, 0.0f};
};

// Triangle lists (three vertices a triangle, outward normals) of the
// grey-box shapes, in the sizes MeshShape describes. Texture coordinates:
// each box face shows the whole picture upright, seen from outside (the top
// with +Z up, the bottom with -Z up); the plane shows it once, seen from
// above with +Z up; spheres and capsules wrap it round Y once, top row at
// the top; authored triangles take their X and Y.
class MeshGeometry {
public:
    // The built-in shape; Vertices gives an empty list (see flatShaded).
    static std::vector<MeshVertex> primitive(MeshShape shape);
    // An authored triangle list, each triangle's normal from its winding:
    // clockwise seen from the front, as suits the left-handed world.
    // Degenerate triangles face up.
    static std::vector<MeshVertex> flatShaded(const std::vector<Vector3>& triangles);

private:
    static std::vector<MeshVertex> box();
    static std::vector<MeshVertex> plane();
    // A sphere of `radius` whose upper and lower halves are pulled apart by
    // `stretch` along Y: 0 gives a sphere, 1 with radius 0.5 a capsule 2 high.
    static std::vector<MeshVertex> roundShape(float radius, float stretch);
};

} // namespace engine
