#pragma once

#include <cstddef>
#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavPath.h"

namespace engine {

class CharacterController;
class Navigation;

// A path-following agent. Given a destination it plans a path on the
// navigation mesh and walks it at `maxSpeed`, through the object's
// CharacterController when it has one (else by setting the transform),
// turning to face where it goes while `updateRotation` is on. It works in
// the animation phase on scaled time: it stands still at time scale 0, and
// does nothing while disabled or inactive.
//
// Plans: setting a destination queues one, run in the next navigation
// update, never inside the setter; while `canSearch` is on it plans again
// every `repathRate` seconds, and after the mesh changes. Each plan raises
// `pathComputed(error)`: error is true only when no path at all was found
// (no mesh, or the agent or the destination farther from it than the
// search extent). An unreachable destination near the mesh is not an error:
// the path leads to the nearest reachable point and ends there.
//
// `targetReached` is raised once per destination, when the remaining
// distance first falls to `endReachedDistance`; the agent then stops there.
// Off-mesh links on the path are crossed in a straight line at `maxSpeed`
// with `traversingLink` set.
class NavAgent : public Component {
public:
    static void describe(TypeBuilder<NavAgent>& type);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Where to go
    const Vector3& destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    void setDestination(const Vector3& destination);
    // Like setDestination, but always a new destination: `targetReached` is
    // raised for it again even when it is where the agent already went.
    void renewDestination(const Vector3& destination);
    // Queues a plan to the current destination for the next update.
    void searchPath();

    // Switches and settings
    bool canMove() const { return canMove_; }
    void setCanMove(bool canMove) { canMove_ = canMove; }
    bool canSearch() const { return canSearch_; }
    void setCanSearch(bool canSearch) { canSearch_ = canSearch; }
    float repathRate() const { return repathRate_; } // seconds between plans while searching
    void setRepathRate(float seconds) { repathRate_ = seconds; }
    float maxSpeed() const { return maxSpeed_; }
    void setMaxSpeed(float speed) { maxSpeed_ = speed; }
    float endReachedDistance() const { return endReachedDistance_; }
    void setEndReachedDistance(float distance) { endReachedDistance_ = distance; }
    // Stopped: keeps its path and plans, but takes no step.
    bool isStopped() const { return isStopped_; }
    void setStopped(bool stopped) { isStopped_ = stopped; }
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool update) { updateRotation_ = update; }
    float rotationSpeed() const { return rotationSpeed_; } // degrees per second
    void setRotationSpeed(float degrees) { rotationSpeed_ = degrees; }

    // The path
    const NavPath& path() const { return path_; }
    bool hasPath() const { return path_.found(); }
    bool pathPending() const { return planPending_; }
    // Along the path from the agent to its end (horizontally to the next
    // corner); infinite without a path.
    float remainingDistance() const;
    // The corner the agent walks to; its own position without a path.
    Vector3 steeringTarget() const;
    // No off-mesh link lies between the agent and the end of its path.
    bool onFinalLeg() const;
    bool reachedEnd() const;
    bool traversingLink() const { return traversingLink_; }
    // Abandons a crossing where the agent is (clearing `traversingLink`) and
    // plans again from there; nothing when not crossing.
    void stopTraversingLink();

    // Position
    // The bottom of its character controller's capsule, else its position.
    Vector3 feetPosition() const;
    // Where the agent holds itself to be, as feet: read from the object at
    // each update and moved by each step.
    const Vector3& simulatedPosition() const { return simulatedPosition_; }
    void setSimulatedPosition(const Vector3& feet) { simulatedPosition_ = feet; }

    // Notifications (raised in the navigation update)
    Event<bool> pathComputed; // true: no path was found
    Event<> targetReached;

    // Hooks the owner may set. `movementStep` sees each step before it is
    // taken (feet from, feet to) and drops it by answering false.
    // `finalPosition` is offered each step's result (feet, rotation) and
    // answers true when it placed the agent itself; the agent then moves
    // nothing.
    std::function<bool(const Vector3& from, const Vector3& to)> movementStep;
    std::function<bool(const Vector3& feet, const Quaternion& rotation)> finalPosition;

protected:
    // For agents built on this one (which call the base's wake, enable and
    // disable when they override them): called after the agent's own
    // handling, before the notification.
    virtual void onPathComputed(bool /*error*/) {}
    virtual void onTargetReached() {}

private:
    friend class Navigation;
    // One navigation update of `delta` scaled seconds.
    void advance(double delta);
    void plan();
    void walk(float delta);
    void crossLink(float delta);
    // Offers a step to the hooks and takes it unless one of them took over.
    bool step(const Vector3& feet, const Vector3& heading, float delta, bool teleport);
    void skipPassedCorners();
    void place(const Vector3& feet, const Quaternion& rotation, float delta, bool teleport);
    Quaternion turnedToward(const Vector3& direction, float delta) const;
    void checkTargetReached();
    bool usable() const { return isActiveAndEnabled() && !destroyRequested(); }

    // Authored
    bool canMove_ = true;
    bool canSearch_ = true;
    float repathRate_ = 0.5f;
    float maxSpeed_ = 1.0f;
    float endReachedDistance_ = 0.2f;
    bool isStopped_ = false;
    bool updateRotation_ = true;
    float rotationSpeed_ = 360.0f;

    // State
    Navigation* navigation_ = nullptr; // the run's service outlives every object
    Vector3 destination_{0.0f};
    bool hasDestination_ = false;
    bool planPending_ = false;
    bool targetReachedRaised_ = false;
    double sinceSearch_ = 0.0;
    NavPath path_;
    std::size_t corner_ = 0; // index in path_.corners of the steering target
    bool traversingLink_ = false;
    Vector3 linkEnd_{0.0f};
    Vector3 simulatedPosition_{0.0f};
    float fallSpeed_ = 0.0f;
};

} // namespace engine
