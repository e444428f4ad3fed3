#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static triangles in the object's local space: `triangles` holds three
// vertex indices per triangle. A triangle's front is the side its
// (b - a) x (c - a) points to; rays hit fronts only, so a ray leaving a
// closed mesh from inside does not report it. On a body only while the body
// is kinematic (a dynamic body ignores it, with a warning).
class MeshCollider : public Collider {
public:
    static void describe(TypeBuilder<MeshCollider>& type);

    MeshCollider() : Collider(ColliderKind::Mesh) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void setMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    // What is wrong with the lists, or empty when they make a mesh.
    std::string problem() const;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

} // namespace engine
