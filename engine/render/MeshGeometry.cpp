/*
 * Builds meshes as plain triangle lists, three vertices per triangle and no index buffer, each
 * vertex with position, normal and texture coordinates. primitive() picks a built-in shape: box
 * and plane are put together from quad(), while sphere and capsule share roundShape() and differ
 * only in its stretch. flatShaded() instead takes loose triangle corners and works out one normal
 * per triangle. Nothing is cached, so each call builds a new list.
 */
#include "engine/render/MeshGeometry.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kRings = 16;    // from pole to pole
constexpr int kSegments = 24; // round the Y axis
constexpr float kPlaneHalfSize = 5.0f;

// A face's corners with texture coordinates along `right` and `up`, as seen
// by someone in front of it, for a face of `size` across.
void quad(std::vector<MeshVertex>& out, const Vector3& a, const Vector3& b, const Vector3& c,
          const Vector3& d, const Vector3& normal, const Vector3& right, const Vector3& up, float size)
{
    // a and c are opposite corners, so their midpoint is the centre of the face.
    const Vector3 centre = (a + c) * 0.5f;
    // Two triangles, a b c and a c d, sharing the diagonal; the corners must therefore be given in
    // order round the face.
    for (const Vector3& corner : {a, b, c, a, c, d}) {
        const Vector3 along = corner - centre;
        // Offsets of -size/2 to size/2 become 0 to 1: on the plane, x = -5 with size 10 gives -0.5
        // + 0.5 = 0.
        const Vector2 uv{glm::dot(along, right) / size + 0.5f, glm::dot(along, up) / size + 0.5f};
        out.push_back({corner, normal, uv});
    }
}

} // namespace

std::vector<MeshVertex> MeshGeometry::primitive(MeshShape shape)
{
    switch (shape) {
    case MeshShape::Box:
        return box();
    case MeshShape::Plane:
        return plane();
    case MeshShape::Capsule:
        // Two half balls of radius 0.5 moved apart by 1: the capsule is 2 high and 1 wide.
        return roundShape(0.5f, 1.0f);
    case MeshShape::Sphere:
        return roundShape(0.5f, 0.0f);
    case MeshShape::Vertices:
        // This shape has no built-in form, so the result is empty.
        break;
    }
    return {};
}

std::vector<MeshVertex> MeshGeometry::flatShaded(const std::vector<Vector3>& triangles)
{
    std::vector<MeshVertex> out;
    out.reserve(triangles.size());
    // Written as i + 2 < size so that an empty list is fine and one or two points left over are
    // dropped: 7 points give 2 triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3& a = triangles[i];
        const Vector3& b = triangles[i + 1];
        const Vector3& c = triangles[i + 2];
        Vector3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // A triangle without area has no direction; up replaces the NaN that dividing by 0 would
        // give.
        normal = length > 0.0f ? normal / length : math::up;
        // Texture coordinates are the corner's own x and y, not scaled to 0..1, so they run on
        // across neighbouring triangles.
        out.push_back({a, normal, Vector2{a.x, a.y}});
        out.push_back({b, normal, Vector2{b.x, b.y}});
        out.push_back({c, normal, Vector2{c.x, c.y}});
    }
    return out;
}

std::vector<MeshVertex> MeshGeometry::box()
{
    std::vector<MeshVertex> out;
    const float h = 0.5f;
    // Each face: its normal and two axes across it.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {Vector3{1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0}},
        {Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}},
        {Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
        {Vector3{0, -1, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0}},
        {Vector3{0, 0, 1}, Vector3{0, 1, 0}, Vector3{1, 0, 0}},
        {Vector3{0, 0, -1}, Vector3{1, 0, 0}, Vector3{0, 1, 0}},
    }};
    for (const auto& [normal, u, v] : faces) {
        const Vector3 centre = normal * h;
        // Seen from outside, looking along -normal (left-handed): up is +Y on
        // the sides, +Z on the top and -Z on the bottom; right follows.
        const Vector3 up = std::abs(normal.y) > 0.5f ? Vector3{0, 0, normal.y} : math::up;
        // For the face at -Z, up is +Y and -normal is +Z, so right comes out as +X.
        const Vector3 right = glm::cross(up, -normal);
        quad(out, centre - u * h - v * h, centre + u * h - v * h, centre + u * h + v * h,
             centre - u * h + v * h, normal, right, up, 2.0f * h);
    }
    return out;
}

std::vector<MeshVertex> MeshGeometry::plane()
{
    std::vector<MeshVertex> out;
    const float h = kPlaneHalfSize;
    // A square of 10 by 10 at y = 0, with the texture laid once across it, u along X and v along
    // Z.
    quad(out, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, math::up, Vector3{1, 0, 0}, Vector3{0, 0, 1},
         2.0f * h);
    return out;
}

std::vector<MeshVertex> MeshGeometry::roundShape(float radius, float stretch)
{
    // Rings of the unit sphere; the upper half is lifted and the lower half
    // lowered by `stretch` / 2, and the band between them closes the body.
    const auto ring = [&](int index, bool upperHalf) {
        // Index 0 is the top pole, 8 the equator and 16 the bottom pole.
        const float polar = kPi * static_cast<float>(index) / kRings;
        std::vector<MeshVertex> points;
        // One point more than there are segments: the last lies on the first but has u = 1 instead
        // of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= kSegments; ++s) {
            const float around = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const Vector3 normal{std::sin(polar) * std::cos(around), std::cos(polar),
                                 std::sin(polar) * std::sin(around)};
            const float lift = (upperHalf ? 0.5f : -0.5f) * stretch;
            const Vector2 uv{static_cast<float>(s) / kSegments, 1.0f - static_cast<float>(index) / kRings};
            // The lift moves the position only; the normal stays that of the sphere.
            points.push_back({normal * radius + Vector3{0, lift, 0}, normal, uv});
        }
        return points;
    };
    std::vector<MeshVertex> out;
    const auto band = [&](const std::vector<MeshVertex>& top, const std::vector<MeshVertex>& bottom) {
        for (int s = 0; s < kSegments; ++s) {
            const MeshVertex& a = top[s];
            const MeshVertex& b = top[s + 1];
            const MeshVertex& c = bottom[s + 1];
            const MeshVertex& d = bottom[s];
            // The four-sided cell between two rings as two triangles. Next to a pole one of them
            // shrinks to practically nothing, as that ring's points coincide.
            for (const MeshVertex* v : {&a, &b, &c, &a, &c, &d}) {
                out.push_back(*v);
            }
        }
    };
    for (int r = 0; r < kRings; ++r) {
        const bool upper = r < kRings / 2;
        const bool lowerNext = r + 1 > kRings / 2;
        // The equator, ring 8, is built twice: lifted as the end of band 7 and lowered as the
        // start of band 8.
        band(ring(r, upper), ring(r + 1, upper && !lowerNext));
        // Joins the two equators, at y = 0.5 and -0.5 for the capsule. A sphere skips it, as they
        // coincide: it has 16 * 24 * 6 = 2304 vertices, the capsule 17 * 24 * 6 = 2448.
        if (r + 1 == kRings / 2 && stretch > 0.0f) {
            band(ring(r + 1, true), ring(r + 1, false));
        }
    }
    return out;
}

} // namespace engine
