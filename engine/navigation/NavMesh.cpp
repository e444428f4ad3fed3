/*
 * Turns triangles into a Detour navigation mesh of one tile with Recast, then finds nearest points
 * and paths on it. build() is a chain in which each stage reads the results before it; a failure
 * is described in `problem` and gives null. Cuts are carved into the mesh for good, while links
 * are built in even when disabled and later switched by their polygon flags, which the query
 * filter reads. Queries share one dtNavMeshQuery that writes to its own node pool, so they must
 * not run at the same time on several threads.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>

namespace engine {

namespace {

// Each usable polygon carries kWalkFlag. A disabled link carries both flags, and the filter's
// exclusion wins over its inclusion.
constexpr unsigned short kWalkFlag = 0x01;
constexpr unsigned short kDisabledFlag = 0x10;
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxCorners = 512;
constexpr int kVerticesPerPolygon = 6;

// Recast's build objects, freed with its own functions.
struct RecastDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The outline, seen from above, of a box's corners: their convex hull in x
// and z (gift wrapping; eight points need nothing better).
std::vector<float> outlineFromAbove(const Vector3 (&corners)[8])
{
    std::vector<glm::vec2> points;
    for (const Vector3& corner : corners) {
        points.emplace_back(corner.x, corner.z);
    }
    std::size_t first = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < points[first].x ||
            (points[i].x == points[first].x && points[i].y < points[first].y)) {
            first = i;
        }
    }
    std::vector<float> outline;
    std::size_t current = first;
    // The size limit ends the walk after eight points, even if corners sharing the same x and z
    // keep it from landing on `first` again.
    do {
        outline.push_back(points[current].x);
        outline.push_back(0.0f);
        outline.push_back(points[current].y);
        std::size_t next = (current + 1) % points.size();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const glm::vec2 a = points[next] - points[current];
            const glm::vec2 b = points[i] - points[current];
            // The sign tells on which side of the line to the candidate a point lies. A point on
            // the negative side replaces the candidate, so in the end none is left there; on a tie
            // the farther one wins, which skips points in the middle of an edge.
            const float turn = a.x * b.y - a.y * b.x;
            if (turn < 0.0f || (turn == 0.0f && glm::length(b) > glm::length(a))) {
                next = i;
            }
        }
        current = next;
    } while (current != first && outline.size() < 3 * points.size());
    return outline;
}

} // namespace

// Adds 8 vertices and 12 triangles. The corners must be numbered with one axis per bit of the
// index, as the face table expects: 0, 2, 6 and 4, for instance, share a clear lowest bit and form
// one side.
void NavGeometry::addBox(const Vector3 (&corners)[8])
{
    // Faces as corner quads, each listed so that its triangles' fronts face
    // away from the box's centre once checked below.
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    Vector3 centre{0.0f};
    for (const Vector3& corner : corners) {
        centre += corner / 8.0f;
    }
    // Triangles index the shared vertex list, so a second box starts at 8 and its corner 3 is
    // vertex 11.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    for (const auto& face : faces) {
        for (const auto& triangle :
             {std::array<int, 3>{face[0], face[1], face[2]}, std::array<int, 3>{face[0], face[2], face[3]}}) {
            const Vector3& a = corners[triangle[0]];
            const Vector3& b = corners[triangle[1]];
            const Vector3& c = corners[triangle[2]];
            // A mirrored box turns its faces inside out; keep every front outward.
            const bool outward = glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre) >= 0.0f;
            triangles.push_back(base + triangle[0]);
            // Swapping two corners reverses the winding. Recast takes the slope from the normal
            // this gives, so a floor wound the wrong way would count as facing down and not be
            // walkable.
            triangles.push_back(base + (outward ? triangle[1] : triangle[2]));
            triangles.push_back(base + (outward ? triangle[2] : triangle[1]));
        }
    }
}

// The query points into the mesh, so it is declared after it and destroyed first. `links` maps a
// link's id to its polygon, for switching it later.
struct NavMesh::Impl {
    RecastPtr<dtNavMesh> mesh;
    RecastPtr<dtNavMeshQuery> query;
    dtQueryFilter filter;
    std::map<std::uint32_t, dtPolyRef> links;
    int polygons = 0;
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavigationSettings& settings,
                                        const std::vector<NavLinkInput>& links,
                                        const std::vector<NavCutInput>& cuts, std::string& problem)
{
    if (geometry.empty()) {
        problem = "no walkable static geometry";
        return nullptr;
    }
    // Recast reads the vertices as a flat float array, so Vector3 must be three packed floats.
    const float* vertices = &geometry.vertices.front().x;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Sizes become whole cells, rounded against the agent: height and radius up, climb down. With
    // cells 0.25 high, an agentHeight of 1.8 gives 8 and a maxClimb of 0.4 gives 1; with cells 0.2
    // wide, a radius of 0.5 gives 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are in cells, so what they mean on the ground follows the cell size: at 0.25, an
    // isolated patch under 64 cells, or 4 square units, is dropped.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVerticesPerPolygon;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        problem = "the height field could not be made (" + std::to_string(config.width) + " x " +
                  std::to_string(config.height) + " cells)";
        return nullptr;
    }
    // Each triangle starts as unwalkable and the call below marks those gentle enough. Steep ones
    // are rasterised all the same, so that walls still block.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount,
                            geometry.triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, geometry.triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb)) {
        problem = "the geometry could not be rasterised";
        return nullptr;
    }
    // The first filter makes low obstacles walkable and the next two only take walkability away,
    // at ledges and under low ceilings. That order lets them judge the spans the first one added.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        problem = "the compact height field could not be made";
        return nullptr;
    }
    solid.reset();
    // Cuts are carved before the erosion, so the agent's radius keeps it
    // clear of them as of any wall.
    for (const NavCutInput& cut : cuts) {
        // The cut reaches from the box's lowest to its highest corner, so floors above and below
        // it stay. A tilted box is cut as its whole outline over that full height.
        float low = cut.corners[0].y;
        float high = cut.corners[0].y;
        for (const Vector3& corner : cut.corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        const std::vector<float> outline = outlineFromAbove(cut.corners);
        rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3), low, high,
                             RC_NULL_AREA, *compact);
    }
    // The order matters: the distance field is measured on the eroded area and the regions grow
    // from that field. The border size is 0 because a single tile has no neighbours to match.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        problem = "the walkable regions could not be found";
        return nullptr;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!contours || !polygons || !detail ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail)) {
        problem = "the polygons could not be made";
        return nullptr;
    }
    if (polygons->npolys == 0) {
        problem = "no walkable place (nothing flat enough, high enough and wide enough for the agent)";
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    // Detour wants the links as parallel arrays, where entry i of each belongs to link i, with six
    // floats per link for the two ends. Each pass must therefore add to every one of them.
    std::vector<float> linkVertices;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirections;
    std::vector<unsigned int> linkIds;
    for (const NavLinkInput& link : links) {
        linkVertices.insert(linkVertices.end(),
                            {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        linkRadii.push_back(link.radius);
        linkFlags.push_back(link.enabled ? kWalkFlag
                                         : static_cast<unsigned short>(kWalkFlag | kDisabledFlag));
        linkAreas.push_back(RC_WALKABLE_AREA);
        linkDirections.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(link.id);
    }

    // params holds bare pointers into the link vectors and the Recast meshes, so these have to
    // live until dtCreateNavMeshData has returned.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.offMeshConVerts = linkVertices.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirections.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(links.size());
    // World units here, not the cell counts of config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        problem = "the navigation data could not be made (too many vertices for one tile?)";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh takes over `data` once init succeeds and frees it itself.
    // After a failure it is still ours, hence the dtFree below.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        problem = "the navigation mesh could not be initialised";
        return nullptr;
    }
    impl->query.reset(dtAllocNavMeshQuery());
    // The node pool holds 4096 nodes; a search that runs out of them ends with the best path so
    // far, which findPath treats as partial.
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), 4096))) {
        problem = "the navigation query could not be initialised";
        return nullptr;
    }
    impl->filter.setIncludeFlags(kWalkFlag);
    impl->filter.setExcludeFlags(kDisabledFlag);
    impl->polygons = polygons->npolys;

    const dtNavMesh& mesh = *impl->mesh;
    const dtMeshTile* tile = mesh.getTile(0);
    if (tile != nullptr && tile->header != nullptr) {
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        // Connections have polygons of their own, and the tile's base combined with the polygon
        // index gives the reference that setPolyFlags needs. Detour leaves out a connection that
        // starts outside the tile's bounds, so a link may be missing from the map.
        for (int i = 0; i < tile->header->offMeshConCount; ++i) {
            const dtOffMeshConnection& connection = tile->offMeshCons[i];
            impl->links[connection.userId] = base | static_cast<dtPolyRef>(connection.poly);
        }
    }
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

int NavMesh::polygonCount() const
{
    return impl_->polygons;
}

std::optional<Vector3> NavMesh::nearestPoint(const Vector3& point, float extent) const
{
    const float extents[3] = {extent, extent, extent};
    dtPolyRef ref = 0;
    Vector3 nearest{0.0f};
    // Finding nothing is a success for Detour with ref left at 0, so both are tested. The extents
    // are half sizes: an extent of 2 around y = 1 searches from -1 to 3.
    if (dtStatusFailed(impl_->query->findNearestPoly(&point.x, extents, &impl_->filter, &ref, &nearest.x)) ||
        ref == 0) {
        return std::nullopt;
    }
    return nearest;
}

// Both ends are first moved to their nearest points on the mesh, then Detour's findPath gives the
// chain of polygons between them and findStraightPath pulls it tight into corners. Each early
// return gives a path without corners.
NavPath NavMesh::findPath(const Vector3& from, const Vector3& to, float extent) const
{
    NavPath path;
    const float extents[3] = {extent, extent, extent};
    const dtNavMeshQuery& query = *impl_->query;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    if (dtStatusFailed(query.findNearestPoly(&from.x, extents, &impl_->filter, &startRef, &start.x)) ||
        startRef == 0 ||
        dtStatusFailed(query.findNearestPoly(&to.x, extents, &impl_->filter, &endRef, &end.x)) ||
        endRef == 0) {
        return path;
    }
    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int polygonCount = 0;
    const dtStatus status = query.findPath(startRef, endRef, &start.x, &end.x, &impl_->filter,
                                           polygons.data(), &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return path;
    }
    // The last polygon is compared too, which covers a chain cut off at kMaxPathPolygons.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[polygonCount - 1] != endRef;
    if (partial) {
        // The search stopped at the reachable polygon nearest the end: aim
        // at its point nearest the end.
        Vector3 reachable = end;
        query.closestPointOnPoly(polygons[polygonCount - 1], &end.x, &reachable.x, nullptr);
        end = reachable;
    }
    std::vector<float> corners(std::size_t{3} * kMaxCorners);
    std::vector<unsigned char> flags(kMaxCorners);
    std::vector<dtPolyRef> refs(kMaxCorners);
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, corners.data(),
                                              flags.data(), refs.data(), &cornerCount, kMaxCorners)) ||
        cornerCount == 0) {
        return path;
    }
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    for (std::size_t i = 0; i < static_cast<std::size_t>(cornerCount); ++i) {
        NavCorner corner;
        const float* point = corners.data() + 3 * i;
        corner.position = Vector3{point[0], point[1], point[2]};
        // Marks the corner where a link begins; NavAgent::walk takes the next corner as its far
        // end.
        corner.startsLink = (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
        path.corners.push_back(corner);
    }
    return path;
}

bool NavMesh::setLinkEnabled(std::uint32_t id, bool enabled)
{
    const auto found = impl_->links.find(id);
    if (found == impl_->links.end()) {
        return false;
    }
    // The same flags as in build(), so switching needs no rebuild. Paths already found keep their
    // corners.
    const unsigned short flags = enabled ? kWalkFlag : static_cast<unsigned short>(kWalkFlag | kDisabledFlag);
    return dtStatusSucceed(impl_->mesh->setPolyFlags(found->second, flags));
}

bool NavMesh::hasLink(std::uint32_t id) const
{
    return impl_->links.contains(id);
}

} // namespace engine
