#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavigationSettings.h"

namespace engine {

class NavAgent;
class NavLink;
class NavMesh;
class Runtime;

// The navigation service of a run (runtime.service<Navigation>()): the mesh
// of the active scene, built with Recast from the walkable static colliders
// (box and mesh colliders of active objects on the settings' layers, not
// triggers, not moved by a dynamic body) each time a scene has loaded, and
// the path queries on it. Once per frame, in the animation phase, it applies
// the link and cut changes made since the last update and moves every agent
// on scaled time.
//
// Settings come from the scene file's "navigation" section:
//   "navigation": {"agentRadius": 0.3, "agentHeight": 1.6, "maxClimb": 0.4, "maxSlope": 45,
//                  "cellSize": 0.1, "cellHeight": 0.05, "searchExtent": 4, "layers": ["Default"]}
class Navigation {
public:
    explicit Navigation(Runtime& runtime);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // The mesh
    bool hasMesh() const { return mesh_ != nullptr; }
    int polygonCount() const;
    const NavigationSettings& settings() const { return settings_; }
    // Builds the active scene's mesh now, with its current links and cuts.
    void rebuild();
    // Raised after every build (also one that found nothing to walk on).
    Event<> rebuilt;
    // A rebuild stepped over the next navigation updates, one step each
    // (read the scene, build, put the mesh in use), so no frame carries the
    // whole cost; then `rescanned` is raised. Asking again while one runs
    // changes nothing; a rebuild meanwhile (a cut switched, a scene loaded)
    // finishes it at once, announced likewise.
    void rescan();
    bool rescanning() const { return rescanStage_ != RescanStage::None; }
    Event<> rescanned;

    // Queries (nothing near the mesh: none, or a failed path). The first
    // query of a service made after its scene loaded builds the mesh.
    std::optional<Vector3> nearestPoint(const Vector3& point);
    NavPath findPath(const Vector3& from, const Vector3& to);

    // Asked for by agents, links and cuts
    void addAgent(NavAgent& agent);
    void removeAgent(const NavAgent& agent);
    // A link or cut came, went or was switched: the mesh follows at the next
    // navigation update.
    void linksChanged() { linksChanged_ = true; }
    void cutsChanged() { rebuildPending_ = true; }

private:
    struct BuildInput;
    enum class RescanStage { None, Collect, Build, Install };

    void update();
    void applyLinkSwitches();
    BuildInput collect();
    void install(std::unique_ptr<NavMesh> mesh, const BuildInput& input, const std::string& problem);
    void stepRescan();

    Runtime& runtime_;
    NavigationSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    std::vector<Ref<NavAgent>> agents_;
    std::vector<Ref<NavLink>> meshLinks_; // the current mesh's links, by id - 1
    bool settingsRead_ = false;
    bool built_ = false;
    bool rebuildPending_ = false;
    bool linksChanged_ = false;
    RescanStage rescanStage_ = RescanStage::None;
    std::unique_ptr<BuildInput> rescanInput_;
    std::unique_ptr<NavMesh> rescanMesh_;
    std::string rescanProblem_;
    Log::Registration hook_;
};

} // namespace engine
