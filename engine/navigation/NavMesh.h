#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavigationSettings.h"

namespace engine {

// World-space triangles the mesh is built from. A triangle whose
// (b - a) x (c - a) points up is ground; others only block.
struct NavGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles; // three vertex indices per triangle

    // A box given by its eight corners, in the order of bit 0 = +x, bit 1 = +y,
    // bit 2 = +z of the box's own axes.
    void addBox(const Vector3 (&corners)[8]);
    bool empty() const { return triangles.empty(); }
};

// A straight connection between two places of the mesh (a ladder).
struct NavLinkInput {
    std::uint32_t id = 0;
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    float radius = 0.5f; // how near the mesh each end must be
    bool bidirectional = true;
    bool enabled = true;
};

// A region kept out of the mesh: a box given by its eight corners (as in
// NavGeometry::addBox).
struct NavCutInput {
    Vector3 corners[8];
};

// A built navigation mesh and the queries on it (Recast builds it, Detour
// answers). Made only by `build`; immutable but for link switches.
class NavMesh {
public:
    // Builds from the geometry with the cuts carved out and the links joined.
    // Null, with `problem` set, when the build fails or yields no polygon.
    static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavigationSettings& settings,
                                          const std::vector<NavLinkInput>& links,
                                          const std::vector<NavCutInput>& cuts, std::string& problem);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int polygonCount() const;
    // The mesh point nearest to `point` within `extent` (each way along each
    // axis), if any.
    std::optional<Vector3> nearestPoint(const Vector3& point, float extent) const;
    NavPath findPath(const Vector3& from, const Vector3& to, float extent) const;
    // A switched-off link is left out of later paths. False for an unknown id
    // or one whose ends found no ground.
    bool setLinkEnabled(std::uint32_t id, bool enabled);
    bool hasLink(std::uint32_t id) const;

private:
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
