/*
 * Holds the vertex and index lists of a triangle mesh collider, filled from fields or by setMesh.
 * Neither way checks the lists here; problem() does that on request.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::describe(TypeBuilder<MeshCollider>& type)
{
    type.base<Collider>("Collider")
        .field("vertices", &MeshCollider::vertices_)
        .field("triangles", &MeshCollider::triangles_);
}

void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
{
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    // Called after both lists are replaced, so the new shape is never announced with mixed old and
    // new data.
    shapeChanged();
}

std::string MeshCollider::problem() const
{
    if (triangles_.empty()) {
        return "the mesh has no triangles";
    }
    if (triangles_.size() % 3 != 0) {
        return "the triangle list holds " + std::to_string(triangles_.size()) +
               " indices, not a multiple of three";
    }
    for (int index : triangles_) {
        // The negative test comes first, because the cast would turn -1 into a huge unsigned
        // value. With 4 vertices, indices 0 to 3 pass.
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) {
            return "triangle index " + std::to_string(index) + " is outside the " +
                   std::to_string(vertices_.size()) + " vertices";
        }
    }
    return {};
}

} // namespace engine
