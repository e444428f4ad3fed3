#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// Where a collider's shape is in the world and how big it is there: its
// local sizes with the object's scale applied. The world builds its shapes
// from these, and the queries use them for the rules the shapes alone do not
// give (a ray starting inside, exact box normals).
struct ShapeFrame {
    ColliderKind kind = ColliderKind::Box;
    Vector3 position{0.0f};                 // the shape's centre (a mesh: the object's origin)
    Quaternion rotation = math::identity(); // upright for a mover
    Vector3 halfExtents{0.0f};              // box
    float radius = 0.0f;                    // sphere, capsule, mover
    float height = 0.0f;                    // capsule, mover: end to end
    Axis axis = Axis::Y;                    // capsule
    Vector3 scale{1.0f};                    // mesh: applied to its vertices

    // The same shape, wherever it is.
    bool sameShape(const ShapeFrame& other) const;
    float volume() const;
};

struct SurfaceHit {
    float distance = 0.0f;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
};

ShapeFrame frameOf(const Collider& collider);

// Inside or on the surface; a mesh has no inside.
bool containsPoint(const ShapeFrame& frame, const Vector3& point);

// The entry of a ray (unit direction) into a box, with the face's normal.
std::optional<SurfaceHit> rayIntoBox(const ShapeFrame& box, const Vector3& origin, const Vector3& direction,
                                     float maxDistance);

// A normal near one of the box's face normals becomes exactly that face's.
Vector3 snapToBoxFace(const ShapeFrame& box, const Vector3& normal);

// Components within a hair of 0 or ±1 made exact, so a face normal of an
// axis-aligned box reads exactly ±1 after rotation round-offs.
Vector3 snapToAxes(const Vector3& normal);

} // namespace engine
