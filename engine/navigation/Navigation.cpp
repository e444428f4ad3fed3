/*
 * Turns the active scene's colliders, cuts and links into a navigation mesh, answers point and
 * path queries on it, and drives the agents once per frame. Both ways of building share the same
 * two ends: `collect` reads the scene into a `BuildInput` and `install` puts the resulting mesh in
 * use, with `NavMesh::build` between them. `rebuild` runs all three at once, while `stepRescan`
 * runs one per update and keeps the half-done work in the rescan members. Changes from outside
 * only set flags, which `update` settles before it moves agents, so agents advance on a mesh that
 * already reflects them.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <string>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavCut.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The eight corners of a local box around `center`, in world space.
void boxCorners(const Transform& transform, const Vector3& center, const Vector3& size, Vector3 (&corners)[8])
{
    // The bits of `i` pick the sides, in the corner order `NavGeometry::addBox` expects. With a
    // zero center and size (2, 4, 6), i = 5 (binary 101) gives the local corner (1, -2, 3).
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign{(i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f,
                           (i & 4) != 0 ? 0.5f : -0.5f};
        corners[i] = transform.transformPoint(center + sign * size);
    }
}

bool isGround(const Collider& collider, const NavigationSettings& settings)
{
    if (!collider.enabled() || collider.destroyRequested() || collider.isTrigger() ||
        !settings.layers.contains(collider.object().layer())) {
        return false;
    }
    // `sceneGeometry` relies on this: whatever is not a box it casts to a mesh collider, so a
    // further kind let through here needs its own branch there.
    if (collider.kind() != ColliderKind::Box && collider.kind() != ColliderKind::Mesh) {
        return false;
    }
    // A body that physics moves would leave a hole where it stood.
    const Ref<Rigidbody> body = collider.attachedRigidbody();
    // A kinematic body counts as ground, at the pose it has when the scene is read; moving it
    // later does not by itself change the mesh.
    return !body || body->isKinematic();
}

NavGeometry sceneGeometry(const World& world, const NavigationSettings& settings)
{
    NavGeometry geometry;
    for (const Ref<Collider>& collider : world.findObjectsOfType<Collider>()) {
        if (!isGround(*collider, settings)) {
            continue;
        }
        const Transform& transform = collider->transform();
        if (collider->kind() == ColliderKind::Box) {
            const auto& box = static_cast<const BoxCollider&>(*collider);
            Vector3 corners[8];
            boxCorners(transform, box.center(), box.size(), corners);
            geometry.addBox(corners);
            continue;
        }
        const auto& mesh = static_cast<const MeshCollider&>(*collider);
        if (!mesh.problem().empty()) {
            Log::warning("mesh left out of the navigation mesh: " + mesh.problem(), mesh.logName());
            continue;
        }
        // Each mesh numbers its vertices from 0, so its indices are shifted past those already
        // gathered: with 8 vertices present, index 2 becomes 10.
        const int base = static_cast<int>(geometry.vertices.size());
        for (const Vector3& vertex : mesh.vertices()) {
            geometry.vertices.push_back(transform.transformPoint(vertex));
        }
        const Vector3 scale = transform.lossyScale();
        // Ground is told by which way a triangle's winding faces, and an odd number of negative
        // scale axes turns that round. Scale (-1, 1, 1) has the product -1, so triangle 0, 1, 2 is
        // written as 0, 2, 1 and a floor stays a floor.
        const bool mirrored = scale.x * scale.y * scale.z < 0.0f; // keeps the triangles' fronts
        const std::vector<int>& triangles = mesh.triangles();
        // Comparing `i + 2` rather than subtracting from the unsigned size keeps an empty list
        // from wrapping, and drops an incomplete triple at the end.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            geometry.triangles.push_back(base + triangles[i]);
            geometry.triangles.push_back(base + triangles[i + (mirrored ? 2 : 1)]);
            geometry.triangles.push_back(base + triangles[i + (mirrored ? 1 : 2)]);
        }
    }
    return geometry;
}

NavigationSettings sceneSettings(Runtime& runtime)
{
    // A scene without a file gets the default settings, and so does one whose file cannot be
    // loaded or parsed, after an error is logged; a bad section therefore never stops the build.
    const SceneHandle& scene = runtime.world().activeScene();
    if (scene.path.empty()) {
        return {};
    }
    try {
        const std::shared_ptr<const Template> document = runtime.content().loadTemplate(scene.path);
        return NavigationSettings::parse(document->navigation(), document->file());
    } catch (const std::exception& failure) {
        Log::error(std::string("navigation settings not read: ") + failure.what(), scene.path);
        return {};
    }
}

} // namespace

struct Navigation::BuildInput {
    NavGeometry geometry;
    std::vector<NavCutInput> cuts;
    std::vector<NavLinkInput> links;
    std::vector<Ref<NavLink>> linkOwners; // by link id - 1
};

// `hook_` is the last member declared, so it is set up after, and destroyed before, the members
// that `update` works on.
Navigation::Navigation(Runtime& runtime)
    : runtime_(runtime), hook_(runtime.addPhaseHook(FramePhase::Animation, [this] { update(); }))
{
    // The world, and this event with it, goes before any service does, so
    // the subscription cannot outlive the service.
    runtime.world().sceneLoaded.subscribe([this](const SceneHandle&) {
        settings_ = sceneSettings(runtime_);
        settingsRead_ = true;
        rebuild();
    });
    // Made while a scene is already up (by its first agent, say): its mesh
    // follows at the first update unless the scene-loaded notice comes first.
    rebuildPending_ = true;
}

// Defined here because destroying the `unique_ptr` members needs the full `NavMesh` and
// `BuildInput` types, which the header only declares.
Navigation::~Navigation() = default;

int Navigation::polygonCount() const
{
    return mesh_ ? mesh_->polygonCount() : 0;
}

void Navigation::rebuild()
{
    // A rescan under way is overtaken: this mesh is as new as its would be.
    const bool overtakesRescan = rescanning();
    rescanStage_ = RescanStage::None;
    rescanInput_.reset();
    rescanMesh_.reset();
    const BuildInput input = collect();
    std::string problem;
    std::unique_ptr<NavMesh> mesh =
        NavMesh::build(input.geometry, settings_, input.links, input.cuts, problem);
    install(std::move(mesh), input, problem);
    if (overtakesRescan) {
        rescanned.raiseGuarded();
    }
}

void Navigation::rescan()
{
    if (rescanStage_ == RescanStage::None) {
        rescanStage_ = RescanStage::Collect;
    }
}

Navigation::BuildInput Navigation::collect()
{
    if (!settingsRead_) {
        settings_ = sceneSettings(runtime_);
        settingsRead_ = true;
    }
    // Cleared before the scene is read, as the reading covers all changes up to now. One that
    // arrives between the steps of a rescan sets its flag anew and is handled by the next
    // `update`.
    rebuildPending_ = false;
    linksChanged_ = false;
    World& world = runtime_.world();
    BuildInput input;
    input.geometry = sceneGeometry(world, settings_);
    for (const Ref<NavCut>& cut : world.findObjectsOfType<NavCut>()) {
        if (cut->enabled() && !cut->destroyRequested()) {
            NavCutInput entry;
            boxCorners(cut->transform(), cut->center(), cut->size(), entry.corners);
            input.cuts.push_back(entry);
        }
    }
    // Switched-off links go in too, switched off, so switching them on later
    // needs no build.
    for (const Ref<NavLink>& link : world.findObjectsOfType<NavLink>(true)) {
        if (link->destroyRequested() || !link->end()) {
            continue;
        }
        NavLinkInput entry;
        // Ids start at 1 because a `meshId_` of 0 marks a link the mesh does not hold. `links` and
        // `linkOwners` grow together, so id 3 is entry 2 in both.
        entry.id = static_cast<std::uint32_t>(input.links.size() + 1);
        entry.start = link->transform().position();
        entry.end = link->end()->transform().position();
        entry.radius = link->radius();
        entry.bidirectional = link->bidirectional();
        entry.enabled = link->isActiveAndEnabled();
        input.links.push_back(entry);
        input.linkOwners.push_back(link);
    }
    return input;
}

void Navigation::install(std::unique_ptr<NavMesh> mesh, const BuildInput& input, const std::string& problem)
{
    mesh_ = std::move(mesh);
    // Set even when the build gave no mesh, so that queries return empty-handed instead of
    // building again on each call. It also precedes the agents' searches below, which may query
    // this service.
    built_ = true;
    if (!mesh_) {
        Log::warning("no navigation mesh: " + problem, runtime_.world().activeScene().path);
    }
    // All links are reset first, so those that were not collected, or whose ends found no ground,
    // are left at 0.
    for (const Ref<NavLink>& link : runtime_.world().findObjectsOfType<NavLink>(true)) {
        link->meshId_ = 0;
    }
    meshLinks_.clear();
    for (std::size_t i = 0; i < input.linkOwners.size(); ++i) {
        const Ref<NavLink>& link = input.linkOwners[i];
        const std::uint32_t id = input.links[i].id;
        // Kept even for a link the mesh did not take, since `applyLinkSwitches` derives the id
        // from the position in this list.
        meshLinks_.push_back(link);
        if (mesh_ && mesh_->hasLink(id)) {
            // Switched or gone since the scene was read (a stepped rescan).
            mesh_->setLinkEnabled(id, link && link->isActiveAndEnabled() && !link->destroyRequested());
            if (link) {
                link->meshId_ = id;
            }
        }
    }
    // Agents that search plan again on the new mesh.
    for (const Ref<NavAgent>& agent : agents_) {
        if (agent && agent->canSearch() && agent->hasDestination()) {
            agent->searchPath();
        }
    }
    rebuilt.raiseGuarded();
}

void Navigation::stepRescan()
{
    // Each call does at most one stage, so a rescan takes three updates. The old mesh goes on
    // answering queries until the last of them.
    switch (rescanStage_) {
    case RescanStage::None:
        return;
    case RescanStage::Collect:
        rescanInput_ = std::make_unique<BuildInput>(collect());
        rescanStage_ = RescanStage::Build;
        return;
    case RescanStage::Build:
        rescanMesh_ = NavMesh::build(rescanInput_->geometry, settings_, rescanInput_->links,
                                     rescanInput_->cuts, rescanProblem_);
        rescanStage_ = RescanStage::Install;
        return;
    case RescanStage::Install: {
        // The input is moved out and the stage cleared before `install` raises `rebuilt`: a
        // handler may then call `rescan` and have it accepted, or `rebuild` without destroying the
        // input still in use here.
        const std::unique_ptr<BuildInput> input = std::move(rescanInput_);
        rescanStage_ = RescanStage::None;
        install(std::move(rescanMesh_), *input, rescanProblem_);
        rescanned.raiseGuarded();
        return;
    }
    }
}

std::optional<Vector3> Navigation::nearestPoint(const Vector3& point)
{
    if (!built_) {
        rebuild();
    }
    if (!mesh_) {
        return std::nullopt;
    }
    return mesh_->nearestPoint(point, settings_.searchExtent);
}

NavPath Navigation::findPath(const Vector3& from, const Vector3& to)
{
    if (!built_) {
        rebuild();
    }
    if (!mesh_) {
        return {};
    }
    return mesh_->findPath(from, to, settings_.searchExtent);
}

void Navigation::addAgent(NavAgent& agent)
{
    // Removing first keeps an agent from being listed, and so advanced, twice; it also sweeps out
    // references to agents that are gone.
    removeAgent(agent);
    agents_.emplace_back(agent);
}

void Navigation::removeAgent(const NavAgent& agent)
{
    std::erase_if(agents_, [&agent](const Ref<NavAgent>& held) { return !held || held.get() == &agent; });
}

void Navigation::applyLinkSwitches()
{
    linksChanged_ = false;
    // The mesh's links by id; one destroyed since goes out of use.
    for (std::size_t i = 0; i < meshLinks_.size(); ++i) {
        const Ref<NavLink>& link = meshLinks_[i];
        if (mesh_) {
            mesh_->setLinkEnabled(static_cast<std::uint32_t>(i + 1),
                                  link && link->isActiveAndEnabled() && !link->destroyRequested());
        }
    }
    for (const Ref<NavLink>& link : runtime_.world().findObjectsOfType<NavLink>(true)) {
        // A link left at 0 because its ends found no ground matches too, so it is tried again with
        // a full build whenever some link changes.
        if (link->meshId_ == 0 && link->isActiveAndEnabled() && link->end()) {
            rebuildPending_ = true; // a link the mesh does not know yet
        }
    }
}

void Navigation::update()
{
    // Link switches come first because they may ask for a rebuild, which then happens in this same
    // update. A rebuild in turn ends a running rescan, leaving `stepRescan` nothing to do.
    if (linksChanged_) {
        applyLinkSwitches();
    }
    if (rebuildPending_) {
        rebuild();
    }
    stepRescan();
    const double delta = runtime_.time().delta();
    if (delta <= 0.0) {
        return; // agents stand still while scaled time does
    }
    // A copy is walked because advancing an agent may add or remove agents, which would invalidate
    // iterators into `agents_`. An agent destroyed or disabled by an earlier one in the same pass
    // is skipped by the test in the loop.
    const std::vector<Ref<NavAgent>> agents = agents_;
    for (const Ref<NavAgent>& agent : agents) {
        if (agent && agent->isActiveAndEnabled() && !agent->destroyRequested()) {
            agent->advance(delta);
        }
    }
}

} // namespace engine
