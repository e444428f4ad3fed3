#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterController;
class Collider;
class CollisionFilter;
class Rigidbody;
struct BodyRecord;
struct BulletState;
struct ColliderRecord;
struct WorldEntry;

// A contact of the character mover's capsule swept through the world.
struct SweepHit {
    float distance = 0.0f; // travelled before touching
    Vector3 point{0.0f};
    Vector3 normal{0.0f}; // away from the surface touched
    Collider* collider = nullptr;
};

// How far the mover's capsule sinks into something, and which way is out.
struct Penetration {
    Vector3 outward{0.0f};
    float depth = 0.0f;
};

// The Bullet side of the physics service, private to this module: one
// collision object per static collider, trigger and mover, one rigid body per
// Rigidbody holding the solid colliders attached to it. Membership changes are
// recorded at once and carried into Bullet by sync(), which every step, query
// and move runs first.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const CollisionFilter& filter);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Membership
    void add(Collider& collider);
    void remove(Collider& collider);
    void reshape(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void rebuild(Rigidbody& body);

    // Steps
    // Carries membership, shapes and the poses of static colliders, triggers,
    // movers and kinematic bodies from the scene into Bullet, and the poses of
    // dynamic bodies that were moved from outside.
    void sync();
    // Pushes, drag and gravity in, one step of `seconds`, poses and velocities out.
    void simulate(float seconds, const Vector3& gravity);
    std::vector<TriggerOverlap> triggerOverlaps();
    std::vector<CollisionContact> collisionContacts();

    // Queries (the nearest hit only)
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      LayerMask mask, bool hitTriggers);
    std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, LayerMask mask, bool hitTriggers);

    // The character mover's capsule
    std::optional<SweepHit> sweepCharacter(const CharacterController& mover, const Vector3& from,
                                           const Vector3& to);
    std::vector<Penetration> characterPenetrations(const CharacterController& mover, const Vector3& centre);
    // Puts the mover's capsule where its object now is.
    void placeCharacter(const CharacterController& mover);
    // The face of `touched` right below a point on it, telling a steep slope
    // from the rounded contact with an edge; none off its faces.
    std::optional<Vector3> surfaceNormal(const Collider& touched, const Vector3& point);

private:
    std::optional<RaycastHit> castRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      LayerMask mask, bool hitTriggers);
    ColliderRecord* recordOf(const Collider& collider) const;
    BodyRecord* recordOf(const Rigidbody& body) const;
    void resolveRoles();
    void buildOwnObject(ColliderRecord& record);
    void buildBody(BodyRecord& body);
    void takeOut(ColliderRecord& record);
    void takeOut(BodyRecord& body);
    void syncPoses();
    bool pairAllowed(const WorldEntry& a, const WorldEntry& b) const;
    std::vector<Collider*> collidersOf(const WorldEntry& entry) const;
    // The collider a Bullet contact or hit names: the entry's own, or for a
    // body the child at `index` (`part` -1), or its mesh child (part >= 0
    // counts triangles).
    Collider* colliderAt(const WorldEntry& entry, int part, int index) const;
    Rigidbody* bodyOfEntry(const WorldEntry& entry) const;
    Vector3 velocityOf(const WorldEntry& entry) const;
    bool acceptsQuery(const WorldEntry& entry, LayerMask mask, bool hitTriggers) const;
    bool blocksCharacter(const ColliderRecord& mover, const WorldEntry& entry) const;

    const CollisionFilter& filter_;
    std::unique_ptr<BulletState> bullet_;
    std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders_;
    std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies_;
    std::uint64_t nextRegistration_ = 1;
    bool rolesDirty_ = false;
};

} // namespace engine
