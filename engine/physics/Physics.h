#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterController;
class Collider;
class ContactTracker;
class PhysicsWorld;
class Rigidbody;
class Runtime;
struct ContactEvent;

// The physics service of a run (runtime.service<Physics>()): the world of
// colliders and bodies, stepped once per fixed step on scaled time (none at
// time scale 0), right after that step's fixed updates. After each step the
// trigger and collision callbacks of the components on both sides run, under
// the engine's guard: trigger events, then collision events, each as all
// enters, then stays, then exits.
//
// content/layers.json may add to its "layers":
//   "notQueriedByDefault": ["Ignore Raycast"]   layers left out of the default
//                                               query mask (this list when absent)
//   "ignoredLayerCollisions": [["A", "B"], ...] layer pairs that never touch
class Physics {
public:
    // The farthest a query looks; longer casts are cut to this.
    static constexpr float kMaxQueryDistance = 10000.0f;

    explicit Physics(Runtime& runtime);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Queries: the nearest hit only. A ray starting inside a collider, or a
    // sphere overlapping one where it starts, passes through it; a zero
    // direction or a distance not above 0 finds nothing.
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = kMaxQueryDistance);
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      LayerMask mask, QueryTriggers triggers = QueryTriggers::UseDefault);
    std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance = kMaxQueryDistance);
    std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, LayerMask mask,
                                         QueryTriggers triggers = QueryTriggers::UseDefault);
    // Every layer but those not queried by default.
    LayerMask defaultQueryMask() const { return defaultQueryMask_; }
    // What QueryTriggers::UseDefault means; off unless switched on.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Which colliders touch: the layer matrix and pairs of colliders. Both
    // act from the next step, move or query on.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool getIgnoreCollision(const Collider& a, const Collider& b) const;

    const Vector3& gravity() const { return gravity_; }
    void setGravity(const Vector3& gravity) { gravity_ = gravity; }

    // Membership, as the components of this module report it
    void add(Collider& collider);
    void remove(Collider& collider);
    void reshape(Collider& collider);
    void forget(const Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void rebuild(Rigidbody& body);
    CollisionFlags moveCharacter(CharacterController& mover, const Vector3& motion);

private:
    void loadSettings(const std::filesystem::path& file);
    void step(float seconds);
    void deliver(const std::vector<ContactEvent>& events);
    void deliverTo(const ContactEvent& event, bool firstSide);

    Runtime& runtime_;
    CollisionFilter filter_;
    std::unique_ptr<PhysicsWorld> world_;
    std::unique_ptr<ContactTracker> tracker_;
    LayerMask defaultQueryMask_ = LayerMask::everything();
    bool queriesHitTriggers_ = false;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    Log::Registration hook_;
};

} // namespace engine
