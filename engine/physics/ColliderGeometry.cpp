/*
 * Measures colliders in world space and answers geometric questions about the result. frameOf
 * folds an object's transform and scale into a ShapeFrame, and the volume, point and ray functions
 * work from that frame without going back to the collider. Points and rays are first carried into
 * the frame's local space, where a box is axis-aligned and a capsule's core lies along one axis.
 * Box normals pass through snapToAxes on the way back to the world.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr float kAxisSnap = 1e-5f;
constexpr float kFaceSnap = 1e-4f;
// Lets a point on the surface still count as contained when rounding puts it just outside.
constexpr float kSurfaceSlack = 1e-5f;

int axisIndex(Axis axis)
{
    return static_cast<int>(axis);
}

float largest(const Vector3& v)
{
    return std::max({v.x, v.y, v.z});
}

// The larger of the two scales across a capsule's axis.
float acrossScale(const Vector3& scale, int axis)
{
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != axis) {
            across = std::max(across, scale[i]);
        }
    }
    return across;
}

float distanceToSegment(const Vector3& point, float halfLength, int axis)
{
    // The segment is centred on the local origin, so clamping one coordinate gives its nearest
    // point.
    Vector3 nearest{0.0f};
    nearest[axis] = std::clamp(point[axis], -halfLength, halfLength);
    return glm::length(point - nearest);
}

} // namespace

// Position and rotation are left out, so a collider that has merely moved compares equal. Sizes
// are compared exactly, without a tolerance.
bool ShapeFrame::sameShape(const ShapeFrame& other) const
{
    return kind == other.kind && halfExtents == other.halfExtents && radius == other.radius &&
           height == other.height && axis == other.axis && scale == other.scale;
}

float ShapeFrame::volume() const
{
    const float pi = glm::pi<float>();
    switch (kind) {
    case ColliderKind::Box:
        return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    case ColliderKind::Sphere:
        return 4.0f / 3.0f * pi * radius * radius * radius;
    case ColliderKind::Capsule:
    case ColliderKind::Character: {
        // The height includes both caps: height 2 and radius 0.5 leave a cylinder of 1, while
        // height 0.8 leaves none and the volume is that of a sphere.
        const float cylinder = std::max(0.0f, height - 2.0f * radius);
        return pi * radius * radius * cylinder + 4.0f / 3.0f * pi * radius * radius * radius;
    }
    case ColliderKind::Mesh:
        return 0.0f;
    }
    return 0.0f;
}

ShapeFrame frameOf(const Collider& collider)
{
    const Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    // The signed scale places centres, so a mirrored object mirrors its offset; lengths need the
    // absolute one. With an x scale of -2, a center x of 1 lands at -2, and a box size of 1 gives
    // a half extent of 1.
    const Vector3 size = glm::abs(scale);
    ShapeFrame frame;
    frame.kind = collider.kind();
    frame.rotation = transform.rotation();
    frame.position = transform.position();
    switch (collider.kind()) {
    case ColliderKind::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        frame.position += frame.rotation * (box.center() * scale);
        frame.halfExtents = glm::abs(box.size() * scale) * 0.5f;
        break;
    }
    case ColliderKind::Sphere: {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        frame.position += frame.rotation * (sphere.center() * scale);
        // The shape stays a sphere under uneven scale by taking the largest axis: radius 0.5 under
        // scale (1, 3, 2) becomes 1.5.
        frame.radius = std::abs(sphere.radius()) * largest(size);
        break;
    }
    case ColliderKind::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        const int axis = axisIndex(capsule.direction());
        frame.position += frame.rotation * (capsule.center() * scale);
        frame.axis = capsule.direction();
        frame.radius = std::abs(capsule.radius()) * acrossScale(size, axis);
        frame.height = std::abs(capsule.height()) * size[axis];
        break;
    }
    case ColliderKind::Character: {
        const auto& mover = static_cast<const CharacterController&>(collider);
        // The centre offset needs the object's own rotation, so this must run before the rotation
        // is reset to upright.
        frame.position += frame.rotation * (mover.center() * scale);
        frame.rotation = math::identity();
        frame.axis = Axis::Y;
        frame.radius = std::abs(mover.radius()) * acrossScale(size, 1);
        frame.height = std::abs(mover.height()) * size.y;
        break;
    }
    case ColliderKind::Mesh:
        frame.scale = scale;
        break;
    }
    return frame;
}

bool containsPoint(const ShapeFrame& frame, const Vector3& point)
{
    const Vector3 local = glm::inverse(frame.rotation) * (point - frame.position);
    switch (frame.kind) {
    case ColliderKind::Box:
        return std::abs(local.x) <= frame.halfExtents.x + kSurfaceSlack &&
               std::abs(local.y) <= frame.halfExtents.y + kSurfaceSlack &&
               std::abs(local.z) <= frame.halfExtents.z + kSurfaceSlack;
    case ColliderKind::Sphere:
        return glm::length(local) <= frame.radius + kSurfaceSlack;
    case ColliderKind::Capsule:
    case ColliderKind::Character: {
        // Half the core segment between the cap centres: height 2 and radius 0.5 give 0.5. The
        // floor at 0 also keeps the bounds passed to std::clamp in order.
        const float halfLength = std::max(0.0f, frame.height * 0.5f - frame.radius);
        return distanceToSegment(local, halfLength, axisIndex(frame.axis)) <= frame.radius + kSurfaceSlack;
    }
    case ColliderKind::Mesh:
        return false;
    }
    return false;
}

std::optional<SurfaceHit> rayIntoBox(const ShapeFrame& box, const Vector3& origin, const Vector3& direction,
                                     float maxDistance)
{
    const Quaternion toLocal = glm::inverse(box.rotation);
    const Vector3 from = toLocal * (origin - box.position);
    const Vector3 along = toLocal * direction;
    float nearest = -std::numeric_limits<float>::infinity();
    float farthest = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const float half = box.halfExtents[i];
        // A ray parallel to this pair of faces cannot be divided by its direction. It misses if it
        // runs outside them; otherwise this axis sets no limit.
        if (std::abs(along[i]) < 1e-12f) {
            if (std::abs(from[i]) > half) {
                return std::nullopt;
            }
            continue;
        }
        float enter = (-half - from[i]) / along[i];
        float leave = (half - from[i]) / along[i];
        // A ray heading in the negative direction meets the positive face first.
        if (enter > leave) {
            std::swap(enter, leave);
        }
        // The ray is inside the box only where all the axis intervals overlap, so the latest entry
        // and the earliest exit count. With half extents 0.5, a ray from x = -2 along +x enters at
        // 1.5 and leaves at 2.5.
        if (enter > nearest) {
            nearest = enter;
            entryAxis = i;
        }
        farthest = std::min(farthest, leave);
    }
    // A negative entry distance means the ray starts inside the box or the box lies behind it;
    // neither is reported as an entry.
    if (entryAxis < 0 || nearest > farthest || nearest < 0.0f || nearest > maxDistance) {
        return std::nullopt;
    }
    Vector3 localNormal{0.0f};
    // The entered face looks back against the ray, so a ray along +x gets a local normal of -1 in
    // x.
    localNormal[entryAxis] = along[entryAxis] > 0.0f ? -1.0f : 1.0f;
    return SurfaceHit{nearest, origin + direction * nearest, snapToAxes(box.rotation * localNormal)};
}

Vector3 snapToBoxFace(const ShapeFrame& box, const Vector3& normal)
{
    const Vector3 local = glm::inverse(box.rotation) * normal;
    for (int i = 0; i < 3; ++i) {
        // For a unit normal, one component this near 1 leaves little for the others: local (0,
        // 0.99995, 0.01) becomes (0, 1, 0). An edge normal such as (0.7, 0.7, 0) matches no face
        // and is returned unchanged.
        if (std::abs(std::abs(local[i]) - 1.0f) < kFaceSnap) {
            Vector3 face{0.0f};
            face[i] = local[i] > 0.0f ? 1.0f : -1.0f;
            return snapToAxes(box.rotation * face);
        }
    }
    return normal;
}

Vector3 snapToAxes(const Vector3& normal)
{
    Vector3 snapped = normal;
    for (int i = 0; i < 3; ++i) {
        // Each component is snapped by itself and the result is not normalised again.
        if (std::abs(snapped[i]) < kAxisSnap) {
            snapped[i] = 0.0f;
        } else if (std::abs(std::abs(snapped[i]) - 1.0f) < kAxisSnap) {
            snapped[i] = snapped[i] > 0.0f ? 1.0f : -1.0f;
        }
    }
    return snapped;
}

} // namespace engine
