/*
 * Mirrors the scene's colliders and rigidbodies into a Bullet dynamics world, steps it, and turns
 * Bullet's contacts and cast hits back into engine types. Registering something just makes a
 * record and sets dirty flags; sync() then settles roles, builds the Bullet objects and carries
 * transforms in. simulate() hands velocities and pushes to the dynamic bodies, takes one step, and
 * writes poses and velocities back to the components. A Bullet object's user pointer leads to its
 * record, through which filtering, contact reports and queries find the collider again. Stepping,
 * contact reports and the character functions do not call sync() themselves, so it must have run
 * for scene changes to count.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Broadphase groups: only pairs with a dynamic body need contacts. Triggers
// pair with nothing; their overlaps are asked for after each step.
constexpr int kDynamicGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr int kTriggerGroup = 8;
// Bullet pairs two objects only if each one's group is in the other's mask. Static against static
// gives 2 & 1 = 0, so no pair is made, and the trigger group is missing here so that bodies make
// no pairs with triggers.
constexpr int kEveryGroup = kDynamicGroup | kStaticGroup | kKinematicGroup;

// The usual default surface: some friction, no bounce.
constexpr float kFriction = 0.6f;
// Keeps a dynamic body's mass above zero, because Bullet takes a mass of 0 to mean a body that
// cannot be moved.
constexpr float kSmallestMass = 1e-7f;
// Lower limit for half extents and radii, so a collider scaled down to nothing still gives Bullet
// a shape with some size.
constexpr float kSmallestSize = 1e-4f;
// A dynamic body's pose counts as moved from outside past these.
constexpr float kMovedDistance = 1e-5f;
// Compared with the absolute dot product of two unit quaternions, which is the cosine of half the
// angle between them. The limit works out to a turn of roughly 0.001 radians.
constexpr float kTurnedDot = 1.0f - 1e-7f;
// Penetrations shallower than this are left to the skin.
constexpr float kIgnoredPenetration = 1e-4f;
// A sweep's contact counts only when the motion heads into it at least this
// much (the cosine of the angle to the surface).
constexpr float kGrazing = 1e-4f;

btVector3 toBullet(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

Vector3 fromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

btQuaternion toBullet(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}

Quaternion fromBullet(const btQuaternion& q)
{
    // The engine's quaternion takes w first while Bullet's takes it last, so the argument order
    // differs between the two directions of conversion.
    return Quaternion{q.w(), q.x(), q.y(), q.z()};
}

btTransform poseOf(const Vector3& position, const Quaternion& rotation)
{
    return btTransform(toBullet(rotation), toBullet(position));
}

// Compares exactly, with no tolerance, so the slightest change of a transform counts as a new
// pose.
bool samePose(const btTransform& a, const btTransform& b)
{
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// The user pointer must have been stored as a WorldEntry*, since a trip through void* is valid
// only back to the same type. Objects with no pointer set, such as the temporary probes of the
// queries, give null.
const WorldEntry* entryOf(const btCollisionObject* object)
{
    return object ? static_cast<const WorldEntry*>(object->getUserPointer()) : nullptr;
}

} // namespace

// Tells which record a WorldEntry belongs to, and so which static_cast is allowed on it.
enum class EntryKind { Collider, Body };
// How a collider takes part: Static has no body above it, Trigger only reports overlaps, Mover is
// a character, and Child has no object of its own because its shape sits in a body's compound.
enum class Role { Static, Trigger, Mover, Child };

// What a Bullet object's user pointer leads to.
struct WorldEntry {
    explicit WorldEntry(EntryKind entryKind) : kind(entryKind) {}
    // Must be checked before casting to a derived record; the entry has no virtual functions, so
    // nothing else tells the two kinds apart.
    EntryKind kind;
};

// A shape and the triangles it reads, when it is a mesh.
struct OwnedShape {
    // Declared before the shape so that it is destroyed after it, because the mesh shape reads
    // these triangles through a plain pointer.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

// A registered collider; static ones, triggers and movers own a collision
// object, solid colliders of a body are children of the body's shape.
struct ColliderRecord : WorldEntry {
    ColliderRecord() : WorldEntry(EntryKind::Collider) {}

    Collider* collider = nullptr;
    Role role = Role::Static;
    BodyRecord* body = nullptr; // the body moved with (children) or reported with (triggers)
    bool excluded = false;      // being destroyed: out of Bullet until it leaves
    // Starts true so that the first sync() builds the object.
    bool dirty = true;
    // Stays set for the life of the record, so a broken mesh logs its problem once and not at
    // every rebuild.
    bool problemLogged = false;
    OwnedShape shape;
    // Declared after the shape it points to, so it is destroyed first. It has to leave the Bullet
    // world before it is released, which takeOut() sees to.
    std::unique_ptr<btCollisionObject> object;
    // The frame the object was last built from. syncPoses() compares against it to notice a change
    // of size that nobody reported through reshape().
    ShapeFrame built;
};

// One solid collider inside a body's compound. Its index in the list equals the child index in
// Bullet's compound, and colliderAt() relies on that, so entries are nulled rather than erased
// when a collider leaves.
struct ChildShape {
    Collider* collider = nullptr; // null once it left the world
    // The collider's number when the body was built. A hit is dropped if the collider has been
    // registered anew since then.
    std::uint64_t registration = 0;
    OwnedShape shape;
};

// A registered rigidbody and what Bullet needs for it. The child shapes, the compound and the
// rigid body are declared in the order they depend on one another, so destruction runs from the
// user back to the used.
struct BodyRecord : WorldEntry {
    BodyRecord() : WorldEntry(EntryKind::Body) {}

    Rigidbody* body = nullptr;
    // Set once the component is due to be destroyed: the Bullet body is gone by then, but the
    // record stays until remove() is called.
    bool excluded = false;
    bool dirty = true;
    // The state the Bullet body was built with. Stepping and contact reports read this and not the
    // component, so they agree with the body that is actually in the world.
    bool kinematic = false;
    bool meshWarned = false;
    std::vector<ChildShape> children;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    // The scale that went into the child shapes; a different one forces a rebuild in syncPoses().
    Vector3 builtScale{1.0f};
    // The pose on which the scene and Bullet last agreed. A transform that differs from it was
    // moved by something other than the simulation.
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation = math::identity();
    Vector3 before{0.0f}; // velocity before the step's contacts
};

// Asks the world, on every pair of every step, whether the two may touch, so
// layer matrix and ignore changes act at once; a pair refused keeps its old
// contacts out of the solver as well.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    explicit FilteringDispatcher(btCollisionConfiguration* configuration)
        : btCollisionDispatcher(configuration)
    {
    }

    // Bullet's own check runs first, so `allowed` is asked only about pairs that Bullet would have
    // tested anyway.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override
    {
        return btCollisionDispatcher::needsCollision(a, b) && allowed(a, b);
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override
    {
        return btCollisionDispatcher::needsResponse(a, b) && allowed(a, b);
    }

    // Must be set before the first step, because calling an empty std::function throws. The
    // PhysicsWorld constructor does this.
    std::function<bool(const btCollisionObject*, const btCollisionObject*)> allowed;
};

// The world keeps pointers to the parts declared above it, so they have to be constructed before
// it and destroyed after it.
struct BulletState {
    btDefaultCollisionConfiguration configuration;
    FilteringDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {

// Which world entries a query or probe meets; objects without one are
// passed by.
using Accepts = std::function<bool(const WorldEntry&)>;

// Takes the place of Bullet's group and mask check in the queries, which is what lets them reach
// triggers even though a trigger's mask is 0. The probe itself is passed by.
bool acceptedBy(const Accepts& accepts, const btBroadphaseProxy* proxy, const btCollisionObject* probe)
{
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const WorldEntry* entry = object && object != probe ? entryOf(object) : nullptr;
    return entry && accepts(*entry);
}

// Contacts of one probe object with whatever the filter lets through.
class ContactQuery final : public btCollisionWorld::ContactResultCallback {
public:
    // The other side's entry, part and index, the point, and whether the
    // probe is the point's first side.
    using Found = std::function<void(const WorldEntry&, int, int, const btManifoldPoint&, bool)>;

    // Keeps a reference to the probe, so the probe has to outlive the query.
    ContactQuery(const btCollisionObject& probe, Accepts accepts, Found found)
        : probe_(probe), accepts_(std::move(accepts)), found_(std::move(found))
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return acceptedBy(accepts_, proxy, &probe_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override
    {
        // Bullet may hand the probe over as either side of the contact, so the other side's
        // object, part and index are picked accordingly.
        const bool probeFirst = a->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? b->getCollisionObject() : a->getCollisionObject();
        if (const WorldEntry* entry = entryOf(other)) {
            found_(*entry, probeFirst ? partB : partA, probeFirst ? indexB : indexA, point, probeFirst);
        }
        return 0;
    }

private:
    const btCollisionObject& probe_;
    Accepts accepts_;
    Found found_;
};

// The part and index of a local shape hit; no info names a single shape.
std::pair<int, int> shapePartOf(const btCollisionWorld::LocalShapeInfo* info)
{
    // Bullet names a child of a compound by part -1 with the child's number in the triangle index.
    // So {-1, 0} reads as child 0 for a body, while a collider with its own object ignores both
    // values.
    return info ? std::pair{info->m_shapePart, info->m_triangleIndex} : std::pair{-1, 0};
}

Vector3 worldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace)
{
    const btVector3 world = inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    const Vector3 unit = fromBullet(world);
    const float length = glm::length(unit);
    // A normal of zero length is returned as it is, since dividing by it would give NaN.
    return length > 0.0f ? unit / length : unit;
}

// Bullet gives the hit object a different member name in ray results and in sweep results. This
// pair of overloads lets ClosestHit read both in the same way.
const btCollisionObject* objectOf(const btCollisionWorld::LocalRayResult& hit)
{
    return hit.m_collisionObject;
}

const btCollisionObject* objectOf(const btCollisionWorld::LocalConvexResult& hit)
{
    return hit.m_hitCollisionObject;
}

// A ray or sweep hit on a collider of the world.
struct QueryContact {
    Collider& collider;
    const WorldEntry& entry;
    float fraction; // of the cast's whole length
    Vector3 normal; // unit, in world space, away from the surface
};

// The nearest accepted hit of a ray (over RayResultCallback) or of a swept
// convex shape (over ConvexResultCallback). Bullet's hits are named by the
// collider they touch (`resolve`, none to pass them by), then `judge` makes
// the result with its fraction of the cast from that and Bullet's hit, or
// passes them by.
template <class Result, class Callback, class LocalResult>
class ClosestHit final : public Callback {
public:
    using Resolve = std::function<Collider*(const WorldEntry&, int part, int index)>;
    using Judge =
        std::function<std::optional<std::pair<float, Result>>(const QueryContact&, const LocalResult&)>;

    ClosestHit(Accepts accepts, Resolve resolve, Judge judge)
        : accepts_(std::move(accepts)), resolve_(std::move(resolve)), judge_(std::move(judge))
    {
    }

    // A cast has no probe object of its own in the world, so there is none to leave out.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return acceptedBy(accepts_, proxy, nullptr);
    }

    // Keeps a hit that is no farther than the best so far and returns the new limit, which Bullet
    // uses to cut off farther candidates. With a limit of 0.5, a hit judged at 0.3 is stored and
    // the limit becomes 0.3. A hit that is passed by leaves the limit alone, so the cast goes on
    // beyond it.
    btScalar addSingleResult(LocalResult& hit, bool normalInWorldSpace) override
    {
        if (auto judged = judge(hit, normalInWorldSpace);
            judged && judged->first <= this->m_closestHitFraction) {
            this->m_closestHitFraction = judged->first;
            // Bullet's ray callback has this member and its hasHit() reads it; the sweep callback
            // has no such member, so the line must not be compiled for it.
            if constexpr (std::is_base_of_v<btCollisionWorld::RayResultCallback, Callback>) {
                this->m_collisionObject = hit.m_collisionObject;
            }
            best = std::move(judged->second);
        }
        return this->m_closestHitFraction;
    }

    std::optional<Result> best;

private:
    // Finds the collider before asking `judge_`. No collider means that the entry or the child is
    // gone or on its way out, and the hit then counts as nothing.
    std::optional<std::pair<float, Result>> judge(const LocalResult& hit, bool normalInWorldSpace) const
    {
        const btCollisionObject* object = objectOf(hit);
        const WorldEntry* entry = entryOf(object);
        const auto [part, index] = shapePartOf(hit.m_localShapeInfo);
        Collider* collider = entry ? resolve_(*entry, part, index) : nullptr;
        if (!collider) {
            return std::nullopt;
        }
        return judge_(QueryContact{*collider, *entry, hit.m_hitFraction,
                                   worldNormal(*object, hit.m_hitNormalLocal, normalInWorldSpace)},
                      hit);
    }

    Accepts accepts_;
    Resolve resolve_;
    Judge judge_;
};

template <class Result>
using ClosestRay = ClosestHit<Result, btCollisionWorld::RayResultCallback, btCollisionWorld::LocalRayResult>;
template <class Result>
using ClosestSweep =
    ClosestHit<Result, btCollisionWorld::ConvexResultCallback, btCollisionWorld::LocalConvexResult>;

// Point, normal and distance are passed apart from the contact because the caller may have
// replaced Bullet's values with more exact ones.
RaycastHit raycastHit(const QueryContact& contact, Rigidbody* body, const Vector3& point,
                      const Vector3& normal, float distance)
{
    return RaycastHit{point,
                      normal,
                      distance,
                      Ref<Collider>{contact.collider},
                      Ref<Rigidbody>{body},
                      contact.collider.object().ref()};
}

// Makes the Bullet shape for a frame, without position or rotation: those belong to the object or
// the compound that will hold it. The result can be empty, when a mesh reports a problem, so
// callers have to check `shape` before using it.
OwnedShape makeShape(const ShapeFrame& frame, const Collider& collider, bool& problemLogged)
{
    OwnedShape made;
    switch (frame.kind) {
    case ColliderKind::Box:
        made.shape =
            std::make_unique<btBoxShape>(toBullet(glm::max(frame.halfExtents, Vector3{kSmallestSize})));
        break;
    case ColliderKind::Sphere:
        made.shape = std::make_unique<btSphereShape>(std::max(frame.radius, kSmallestSize));
        break;
    case ColliderKind::Capsule:
    case ColliderKind::Character: {
        const float radius = std::max(frame.radius, kSmallestSize);
        // Bullet's capsule height is just the stretch between the centres of the two caps, so both
        // caps are taken off: height 2 with radius 0.5 leaves 1. A height below two radii leaves
        // 0, which makes a ball.
        const float cylinder = std::max(0.0f, frame.height - 2.0f * radius);
        switch (frame.axis) {
        case Axis::X:
            made.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            break;
        case Axis::Y:
            made.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            break;
        case Axis::Z:
            made.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        }
        break;
    }
    case ColliderKind::Mesh: {
        const auto& mesh = static_cast<const MeshCollider&>(collider);
        if (const std::string problem = mesh.problem(); !problem.empty()) {
            if (!problemLogged) {
                Log::error("mesh collider left out of the physics world: " + problem, collider.logName());
                problemLogged = true;
            }
            // Returns with both pointers null; the callers then put nothing into Bullet for this
            // collider.
            return made;
        }
        made.triangles = std::make_unique<btTriangleMesh>();
        const auto& vertices = mesh.vertices();
        const auto& indices = mesh.triangles();
        // The bound `i + 2` keeps the loop from reading an incomplete last triple: with 7 indices,
        // i takes the values 0 and 3, and the seventh index is ignored.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The scale goes into the vertices themselves, so a mesh has to be built again when
            // its scale changes.
            made.triangles->addTriangle(
                toBullet(vertices[static_cast<std::size_t>(indices[i])] * frame.scale),
                toBullet(vertices[static_cast<std::size_t>(indices[i + 1])] * frame.scale),
                toBullet(vertices[static_cast<std::size_t>(indices[i + 2])] * frame.scale));
        }
        // The shape holds only a plain pointer to the triangles, so both travel together in the
        // OwnedShape. The flag asks Bullet for compressed bounds in its tree.
        made.shape = std::make_unique<btBvhTriangleMeshShape>(made.triangles.get(), true);
        break;
    }
    }
    return made;
}

} // namespace

PhysicsWorld::PhysicsWorld(const CollisionFilter& filter)
    : filter_(filter), bullet_(std::make_unique<BulletState>())
{
    // Two objects may touch only if both lead to an entry and the filter agrees. The lambda holds
    // `this`, so the PhysicsWorld must stay at its address while the dispatcher lives.
    bullet_->dispatcher.allowed = [this](const btCollisionObject* a, const btCollisionObject* b) {
        const WorldEntry* first = entryOf(a);
        const WorldEntry* second = entryOf(b);
        return first && second && pairAllowed(*first, *second);
    };
    // Poses are carried in by sync(), which refreshes the bounds it moves.
    bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld()
{
    // Objects leave the Bullet world while the world and their shapes still exist; the records go
    // next and the world last. Another order would leave Bullet holding pointers to freed objects.
    for (auto& [registration, record] : colliders_) {
        takeOut(*record);
    }
    for (auto& [registration, body] : bodies_) {
        takeOut(*body);
    }
    colliders_.clear();
    bodies_.clear();
    bullet_.reset();
}

// ------------------------------------------------------------------ membership

ColliderRecord* PhysicsWorld::recordOf(const Collider& collider) const
{
    // A number alone is not enough: the address must match too, so a collider that carries a
    // number this map has given to another one is not taken for it.
    const auto found = colliders_.find(collider.registration());
    return found == colliders_.end() || found->second->collider != &collider ? nullptr : found->second.get();
}

BodyRecord* PhysicsWorld::recordOf(const Rigidbody& body) const
{
    const auto found = bodies_.find(body.registration());
    return found == bodies_.end() || found->second->body != &body ? nullptr : found->second.get();
}

// Adding twice does nothing. Nothing enters Bullet yet; the object is built by the next sync(),
// after the role is known.
void PhysicsWorld::add(Collider& collider)
{
    if (recordOf(collider)) {
        return;
    }
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    // Colliders and bodies draw from the same rising counter, so a collider that is added again
    // gets a new number. colliderAt() uses that to spot outdated children, and the contact reports
    // use it to order pairs.
    collider.registration_ = nextRegistration_++;
    colliders_.emplace(collider.registration_, std::move(record));
    rolesDirty_ = true;
}

void PhysicsWorld::remove(Collider& collider)
{
    if (ColliderRecord* record = recordOf(collider)) {
        // Bullet holds a plain pointer to the object, so it has to be taken out before the record
        // is erased.
        takeOut(*record);
        if (record->body) {
            for (ChildShape& child : record->body->children) {
                if (child.collider == &collider) {
                    // The compound still points to this child's shape, so the entry stays until
                    // the body is rebuilt. Nulling the collider makes hits on it lead to nothing
                    // in the meantime.
                    child.collider = nullptr;
                }
            }
            if (record->role == Role::Child) {
                record->body->dirty = true;
            }
        }
        colliders_.erase(collider.registration_);
        rolesDirty_ = true;
    }
    // Done even when no record was found, so after the call the collider carries no number in any
    // case.
    collider.registration_ = 0;
}

// Only marks what has to be rebuilt; the next sync() does the work. For a child the body is marked
// too, because the shape sits in its compound and the centre of mass depends on it.
void PhysicsWorld::reshape(Collider& collider)
{
    if (ColliderRecord* record = recordOf(collider)) {
        record->dirty = true;
        if (record->role == Role::Child && record->body) {
            record->body->dirty = true;
        }
    }
}

void PhysicsWorld::add(Rigidbody& body)
{
    if (recordOf(body)) {
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->body = &body;
    body.registration_ = nextRegistration_++;
    bodies_.emplace(body.registration_, std::move(record));
    // Colliders under the new body may now belong to it, so their roles have to be worked out
    // again.
    rolesDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& body)
{
    if (BodyRecord* record = recordOf(body)) {
        takeOut(*record);
        for (auto& [registration, collider] : colliders_) {
            // Each collider that points at this record has to let go before the erase below, or it
            // would keep a dangling pointer. Former children get a new role, and with it an object
            // of their own, at the next sync().
            if (collider->body == record) {
                collider->body = nullptr;
                collider->dirty = true;
            }
        }
        bodies_.erase(body.registration_);
        rolesDirty_ = true;
    }
    body.registration_ = 0;
}

// Only sets the flag. The body keeps its old shape and mass in Bullet until the next sync().
void PhysicsWorld::rebuild(Rigidbody& body)
{
    if (BodyRecord* record = recordOf(body)) {
        record->dirty = true;
    }
}

// A collider moves with the nearest body above it; a mover and a trigger
// own an object whatever their body, the trigger only reporting with it.
void PhysicsWorld::resolveRoles()
{
    if (!rolesDirty_) {
        return;
    }
    rolesDirty_ = false;
    for (auto& [registration, record] : colliders_) {
        if (record->excluded) {
            continue;
        }
        Collider& collider = *record->collider;
        // A character keeps this role and no body, even when a rigidbody sits above it.
        Role role = Role::Mover;
        BodyRecord* body = nullptr;
        if (collider.kind() != ColliderKind::Character) {
            if (Rigidbody* found = Rigidbody::attachedTo(collider.object())) {
                body = recordOf(*found);
            }
            // A body on its way out counts as none, so its solid colliders fall back to being
            // static.
            if (body && body->excluded) {
                body = nullptr;
            }
            // The trigger test comes first: a trigger under a body does not become part of the
            // compound and keeps the body pointer just for filtering and reporting.
            role = collider.isTrigger() ? Role::Trigger : (body ? Role::Child : Role::Static);
        }
        if (role != record->role || body != record->body) {
            // A change of owner concerns both bodies: the old one must drop the shape and the new
            // one must take it in. A collider moved from one body to another therefore marks the
            // two of them.
            if (record->role == Role::Child && record->body) {
                record->body->dirty = true;
            }
            if (role == Role::Child) {
                body->dirty = true;
            }
            record->role = role;
            record->body = body;
            record->dirty = true;
        }
    }
}

// The object goes before the shape it points to. Calling this with nothing built does no harm, so
// the build functions call it first without checking.
void PhysicsWorld::takeOut(ColliderRecord& record)
{
    if (record.object) {
        bullet_->world.removeCollisionObject(record.object.get());
        record.object.reset();
    }
    record.shape = OwnedShape{};
}

void PhysicsWorld::takeOut(BodyRecord& body)
{
    // Taken down from the user to the used: the rigid body leaves the world, then the compound
    // goes, then the child shapes that the compound pointed to.
    if (body.rigid) {
        bullet_->world.removeRigidBody(body.rigid.get());
        body.rigid.reset();
    }
    body.compound.reset();
    body.children.clear();
}

void PhysicsWorld::buildOwnObject(ColliderRecord& record)
{
    takeOut(record);
    const ShapeFrame frame = frameOf(*record.collider);
    // Stored even if no shape can be made below, so syncPoses() does not try a broken mesh again
    // until its frame changes.
    record.built = frame;
    record.shape = makeShape(frame, *record.collider, record.problemLogged);
    if (!record.shape.shape) {
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.shape.get());
    // The cast to the base type matters, because entryOf() turns the void pointer back into a
    // WorldEntry and not into a ColliderRecord.
    object->setUserPointer(static_cast<WorldEntry*>(&record));
    object->setWorldTransform(poseOf(frame.position, frame.rotation));
    object->setFriction(kFriction);
    object->setRestitution(0.0f);
    int group = kStaticGroup;
    // Static objects and movers need contacts with dynamic bodies only; the trigger case below
    // replaces this mask.
    int mask = kDynamicGroup;
    switch (record.role) {
    case Role::Static:
    case Role::Child:
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        break;
    case Role::Trigger:
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = kTriggerGroup;
        // With an empty mask the trigger makes no pairs during a step. triggerOverlaps() still
        // finds everything, since its contact query has a filter of its own.
        mask = 0;
        break;
    case Role::Mover:
        // Kinematic: dynamic bodies collide with the mover, but the solver does not push it. It is
        // kept from going to sleep so that such contacts stay active.
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
        group = kKinematicGroup;
        break;
    }
    bullet_->world.addCollisionObject(object.get(), group, mask);
    record.object = std::move(object);
}

// Builds the compound and the rigid body from scratch at the transform's present pose. It finds
// its colliders by their role, so resolveRoles() has to have run. Velocities are taken from the
// component, so a rebuild in mid-flight keeps the motion.
void PhysicsWorld::buildBody(BodyRecord& body)
{
    takeOut(body);
    body.dirty = false;
    Rigidbody& component = *body.body;
    const Transform& transform = component.transform();
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    // Turns world directions into the body's own axes. Scale is left out, because the frames
    // already carry it in their sizes.
    const Quaternion toBody = glm::inverse(rotation);
    body.kinematic = component.isKinematic();

    // Gathered first and added to the compound later, since the child poses are relative to a
    // centre of mass that is known only after all parts have been seen.
    struct Part {
        Collider* collider;
        Vector3 position;
        Quaternion rotation;
        float volume;
        OwnedShape shape;
    };
    std::vector<Part> parts;
    for (auto& [registration, record] : colliders_) {
        if (record->excluded || record->role != Role::Child || record->body != &body) {
            continue;
        }
        const ShapeFrame frame = frameOf(*record->collider);
        // Bullet's triangle mesh shape is not made for dynamic bodies. The collider is left out
        // altogether, for a child has no object of its own to fall back on, and it returns once
        // the body is rebuilt as kinematic.
        if (frame.kind == ColliderKind::Mesh && !body.kinematic) {
            if (!body.meshWarned) {
                Log::warning("a mesh collider moves with a body only while the body is kinematic",
                             record->collider->logName());
                body.meshWarned = true;
            }
            continue;
        }
        OwnedShape shape = makeShape(frame, *record->collider, record->problemLogged);
        if (shape.shape) {
            // The offset is taken in world space and then turned into the body's axes. For an
            // unrotated body at x = 5, a collider at x = 7 gets the local position x = 2.
            parts.push_back(Part{record->collider, toBody * (frame.position - position),
                                 toBody * frame.rotation, frame.volume(), std::move(shape)});
        }
    }

    // The centre of mass: the parts' centres weighted by volume.
    Vector3 centre{0.0f};
    float volume = 0.0f;
    for (const Part& part : parts) {
        // Volumes 1 at x = 0 and 3 at x = 4 add up to 12, which divided by the total volume 4 puts
        // the centre at x = 3.
        centre += part.position * part.volume;
        volume += part.volume;
    }
    if (volume > 0.0f) {
        centre /= volume;
    } else if (!parts.empty()) {
        // There is no volume to weigh by and dividing by it would give NaN, so the plain average
        // of the positions is used. With no parts at all the centre stays at the body's own
        // origin.
        centre = Vector3{0.0f};
        for (const Part& part : parts) {
            centre += part.position / static_cast<float>(parts.size());
        }
    }

    body.compound = std::make_unique<btCompoundShape>();
    for (Part& part : parts) {
        // Bullet takes the origin of a body's shape as its centre of mass, so the parts are
        // shifted by the centre. Each shape and its entry in `children` are added together, which
        // keeps the indices equal.
        body.compound->addChildShape(poseOf(part.position - centre, part.rotation), part.shape.shape.get());
        body.children.push_back(
            ChildShape{part.collider, part.collider->registration(), std::move(part.shape)});
    }

    const float mass = body.kinematic ? 0.0f : std::max(component.mass(), kSmallestMass);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // An empty compound keeps zero inertia. Bullet turns that into a zero inverse, so such a body
    // can move but does not turn under torque.
    if (!body.kinematic && !body.children.empty()) {
        body.compound->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.compound.get(), inertia);
    info.m_friction = kFriction;
    info.m_restitution = 0.0f;
    // Bullet's pose is that of the centre of mass and not of the transform. simulate() undoes this
    // shift when it writes the pose back.
    info.m_startWorldTransform = poseOf(position + rotation * centre, rotation);
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(static_cast<WorldEntry*>(&body));
    // Without this flag, adding the body and setting the world's gravity would overwrite the
    // gravity that simulate() chooses for each body.
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bodies do not go to sleep, so a new velocity, push or pose acts without anything having to
    // wake them.
    body.rigid->setActivationState(DISABLE_DEACTIVATION);
    if (body.kinematic) {
        body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() |
                                      btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    if (component.collisionDetection() == CollisionDetection::Continuous && !body.children.empty()) {
        btVector3 low;
        btVector3 high;
        body.compound->getAabb(btTransform::getIdentity(), low, high);
        // The thinnest half extent: a body moving further than that in one step may tunnel.
        const btVector3 halfExtents = (high - low) * 0.5f;
        const float smallest = halfExtents[halfExtents.minAxis()];
        // Swept testing starts once a step moves the body farther than half its thinnest half
        // extent. A box 1 by 0.2 by 1 has a smallest half extent of 0.1, which gives a threshold
        // of 0.05 and a test sphere of radius 0.04.
        body.rigid->setCcdMotionThreshold(smallest * 0.5f);
        body.rigid->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    int group = kDynamicGroup;
    // A body without shapes still falls and moves, but it is paired with nothing.
    int mask = body.children.empty() ? 0 : kEveryGroup;
    if (body.kinematic) {
        group = kKinematicGroup;
        mask = kDynamicGroup;
    }
    bullet_->world.addRigidBody(body.rigid.get(), group, mask);
    if (!body.kinematic) {
        // Carries the motion over from the body that was just replaced, or applies a velocity set
        // before the first build.
        body.rigid->setLinearVelocity(toBullet(component.velocity_));
        body.rigid->setAngularVelocity(toBullet(component.angularVelocity_));
    }
    // The velocity has just been handed over, so simulate() need not apply it again.
    component.velocitySet_ = false;
    // Kept in the body's own axes. syncPoses() and simulate() use it to go between the transform's
    // origin and Bullet's centre of mass, so it has to match the compound built above.
    component.centerOfMass_ = centre;
    body.builtScale = transform.lossyScale();
    body.writtenPosition = position;
    body.writtenRotation = rotation;
}

// ------------------------------------------------------------------ sync

void PhysicsWorld::sync()
{
    // The order of the passes matters. What is due to be destroyed goes first, so that roles no
    // longer count it; own objects and bodies are built from the roles; poses come last, when
    // everything exists.
    for (auto& [registration, body] : bodies_) {
        if (!body->excluded && body->body->destroyRequested()) {
            body->excluded = true;
            takeOut(*body);
            rolesDirty_ = true;
        }
    }
    for (auto& [registration, record] : colliders_) {
        if (!record->excluded && record->collider->destroyRequested()) {
            record->excluded = true;
            takeOut(*record);
            if (record->role == Role::Child && record->body) {
                // The shape is still in the body's compound, and buildBody() leaves out excluded
                // colliders, so a rebuild is what removes it.
                record->body->dirty = true;
            }
        }
    }
    resolveRoles();
    for (auto& [registration, record] : colliders_) {
        if (record->excluded || !record->dirty) {
            continue;
        }
        record->dirty = false;
        if (record->role == Role::Child) {
            // A collider that has just become a child may still own an object from its earlier
            // role. Leaving it in would make the collider solid twice.
            takeOut(*record);
        } else {
            buildOwnObject(*record);
        }
    }
    // Runs after the roles are settled, because buildBody() picks its parts by role and owner.
    for (auto& [registration, body] : bodies_) {
        if (!body->excluded && body->dirty) {
            buildBody(*body);
        }
    }
    syncPoses();
}

void PhysicsWorld::syncPoses()
{
    // Handles the objects that colliders own. Children are skipped, as they move with their body's
    // compound.
    for (auto& [registration, record] : colliders_) {
        if (record->excluded || record->role == Role::Child || record->dirty) {
            continue;
        }
        const ShapeFrame frame = frameOf(*record->collider);
        // A size can change without a call to reshape(). The rebuild places the object at the
        // present pose as well, so nothing more is needed for it in this pass.
        if (!frame.sameShape(record->built)) {
            buildOwnObject(*record);
            continue;
        }
        // A collider whose shape could not be made has nothing to place.
        if (!record->object) {
            continue;
        }
        const btTransform wanted = poseOf(frame.position, frame.rotation);
        if (!samePose(record->object->getWorldTransform(), wanted)) {
            record->object->setWorldTransform(wanted);
            bullet_->world.updateSingleAabb(record->object.get());
        }
    }
    for (auto& [registration, body] : bodies_) {
        if (body->excluded || !body->rigid) {
            continue;
        }
        const Transform& transform = body->body->transform();
        // Compared exactly: the child shapes hold the old scale, so any other value calls for a
        // rebuild.
        if (transform.lossyScale() != body->builtScale) {
            buildBody(*body);
            continue;
        }
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        // From the transform's origin to the centre of mass, the same shift as in buildBody().
        const btTransform wanted = poseOf(position + rotation * body->body->centerOfMass_, rotation);
        if (body->kinematic) {
            // Bullet reads a kinematic body's velocity from how far it moved.
            if (!samePose(body->rigid->getWorldTransform(), wanted)) {
                // The interpolation transform is left at the old pose here, unlike for a dynamic
                // body below, because Bullet takes the velocity from the difference between the
                // two.
                body->rigid->setWorldTransform(wanted);
                bullet_->world.updateSingleAabb(body->rigid.get());
            }
            continue;
        }
        // The tolerance keeps rounding in the scene's transforms from overwriting Bullet's own
        // pose. The absolute value is needed because q and -q stand for the same rotation.
        const bool moved = glm::length(position - body->writtenPosition) > kMovedDistance ||
                           std::abs(glm::dot(rotation, body->writtenRotation)) < kTurnedDot;
        if (moved) {
            // Only the pose is replaced; the body keeps its velocity across the jump.
            body->rigid->setWorldTransform(wanted);
            body->rigid->setInterpolationWorldTransform(wanted);
            bullet_->world.updateSingleAabb(body->rigid.get());
            body->writtenPosition = position;
            body->writtenRotation = rotation;
        }
    }
}

// ------------------------------------------------------------------ stepping

void PhysicsWorld::simulate(float seconds, const Vector3& gravity)
{
    btDiscreteDynamicsWorld& world = bullet_->world;
    world.setGravity(toBullet(gravity));
    for (auto& [registration, body] : bodies_) {
        if (body->excluded || !body->rigid) {
            continue;
        }
        Rigidbody& component = *body->body;
        btRigidBody& rigid = *body->rigid;
        if (body->kinematic) {
            // Pushes on a kinematic body are dropped, so they do not pile up and all act at once
            // when it turns dynamic.
            component.pending_.clear();
            continue;
        }
        // A velocity set on the component replaces Bullet's before drag and pushes are worked in,
        // so both act on the new value.
        if (component.velocitySet_) {
            rigid.setLinearVelocity(toBullet(component.velocity_));
            rigid.setAngularVelocity(toBullet(component.angularVelocity_));
            component.velocitySet_ = false;
        }
        // Drag slows by 1 / (1 + drag * step), never past rest.
        rigid.setLinearVelocity(rigid.getLinearVelocity() /
                                (1.0f + std::max(0.0f, component.drag()) * seconds));
        // An angular drag of 0.05 with a step of 0.02 divides the spin by 1.001. Negative drag is
        // taken as 0, so it cannot speed the body up.
        rigid.setAngularVelocity(rigid.getAngularVelocity() /
                                 (1.0f + std::max(0.0f, component.angularDrag()) * seconds));
        const btVector3 pull = component.useGravity() ? toBullet(gravity) : btVector3(0.0f, 0.0f, 0.0f);
        rigid.setGravity(pull);

        // The same lower limit as in buildBody(), so that the scaling below cancels against the
        // mass Bullet divides by.
        const float mass = std::max(component.mass(), kSmallestMass);
        for (const Rigidbody::Push& push : component.pending_) {
            const btVector3 amount = toBullet(push.amount);
            if (!push.torque) {
                const bool instant =
                    push.mode == ForceMode::Impulse || push.mode == ForceMode::VelocityChange;
                const bool massless =
                    push.mode == ForceMode::Acceleration || push.mode == ForceMode::VelocityChange;
                // Accelerations and velocity changes ignore mass, so they are multiplied by the
                // mass that Bullet divides by again: an acceleration of 3 on a mass of 2 is
                // applied as a force of 6.
                const btVector3 scaled = massless ? amount * mass : amount;
                if (push.at) {
                    // Bullet expects the offset from the centre of mass in world axes, not the
                    // point itself. A push off the centre also turns the body.
                    const btVector3 arm = toBullet(*push.at) - rigid.getCenterOfMassPosition();
                    instant ? rigid.applyImpulse(scaled, arm) : rigid.applyForce(scaled, arm);
                } else {
                    instant ? rigid.applyCentralImpulse(scaled) : rigid.applyCentralForce(scaled);
                }
                continue;
            }
            switch (push.mode) {
            case ForceMode::Force:
                rigid.applyTorque(amount);
                break;
            case ForceMode::Impulse:
                rigid.applyTorqueImpulse(amount);
                break;
            case ForceMode::Acceleration: {
                // Torque is inertia times angular acceleration, and the inertia is found by
                // inverting the inverse tensor. A body without shapes has a zero tensor that
                // cannot be inverted, so the push does nothing to it.
                const btMatrix3x3& inverse = rigid.getInvInertiaTensorWorld();
                if (inverse.determinant() != 0.0f) {
                    rigid.applyTorque(inverse.inverse() * amount);
                }
                break;
            }
            case ForceMode::VelocityChange:
                // The same test as above, so a body that torque cannot turn is not given a spin
                // this way either.
                if (rigid.getInvInertiaTensorWorld().determinant() != 0.0f) {
                    rigid.setAngularVelocity(rigid.getAngularVelocity() + amount);
                }
                break;
            }
        }
        // A push acts in one step only; a lasting force has to be given again for each.
        component.pending_.clear();
        // The velocity the body would have after this step if it touched nothing. Impulses are
        // already in the linear velocity, while forces and gravity are still to be added: -5 with
        // a pull of -9.81 over 0.02 gives about -5.196. collisionContacts() reports with it, since
        // the solver changes the real velocity.
        body->before = fromBullet(rigid.getLinearVelocity() +
                                  (pull + rigid.getTotalForce() * rigid.getInvMass()) * seconds);
    }

    // With 0 as the number of substeps, Bullet takes the whole of `seconds` as a single step and
    // keeps no remainder for the next call.
    world.stepSimulation(seconds, 0, seconds);

    for (auto& [registration, body] : bodies_) {
        if (body->excluded || !body->rigid || body->kinematic) {
            continue;
        }
        Rigidbody& component = *body->body;
        const btTransform& pose = body->rigid->getWorldTransform();
        const Quaternion rotation = fromBullet(pose.getRotation());
        // Undoes the shift to the centre of mass. With a centre at local y = 1, no rotation and a
        // Bullet pose at y = 3, the transform goes to y = 2.
        const Vector3 position = fromBullet(pose.getOrigin()) - rotation * component.centerOfMass_;
        component.transform().setPositionAndRotation(position, rotation);
        // What the scene reads back, so the next sync sees no move from outside.
        body->writtenPosition = component.transform().position();
        body->writtenRotation = component.transform().rotation();
        // Read back so that the component shows the result of the contacts, and so that a later
        // rebuild starts from the current motion.
        component.velocity_ = fromBullet(body->rigid->getLinearVelocity());
        component.angularVelocity_ = fromBullet(body->rigid->getAngularVelocity());
    }
}

// ------------------------------------------------------------------ entries

std::vector<Collider*> PhysicsWorld::collidersOf(const WorldEntry& entry) const
{
    // An entry of the collider kind stands for one collider, a body's entry for all of its
    // children. Children that have left the world are skipped.
    if (entry.kind == EntryKind::Collider) {
        return {static_cast<const ColliderRecord&>(entry).collider};
    }
    std::vector<Collider*> found;
    for (const ChildShape& child : static_cast<const BodyRecord&>(entry).children) {
        if (child.collider) {
            found.push_back(child.collider);
        }
    }
    return found;
}

// Finds the collider that a Bullet hit or contact lies on, from its part and index. Callers take
// null to mean that the hit is to be ignored.
Collider* PhysicsWorld::colliderAt(const WorldEntry& entry, int part, int index) const
{
    if (entry.kind == EntryKind::Collider) {
        const auto& record = static_cast<const ColliderRecord&>(entry);
        return record.excluded ? nullptr : record.collider;
    }
    const auto& body = static_cast<const BodyRecord&>(entry);
    const ChildShape* child = nullptr;
    // Part -1 is how Bullet marks an index as the number of a compound's child. The bounds check
    // matters because the index comes from outside the list.
    if (part < 0 && index >= 0 && static_cast<std::size_t>(index) < body.children.size()) {
        child = &body.children[static_cast<std::size_t>(index)];
    } else {
        // Otherwise the part and index name a triangle inside a mesh and say nothing of the child,
        // so a mesh child is looked for. The first child is just a fallback that a mesh child
        // replaces.
        for (const ChildShape& candidate : body.children) {
            if (!child || (candidate.collider && candidate.collider->kind() == ColliderKind::Mesh)) {
                child = &candidate;
            }
        }
    }
    // The compound can be older than the scene: the collider may have left, been registered anew
    // or be waiting for destruction since the body was built.
    if (!child || !child->collider || child->collider->registration() != child->registration ||
        child->collider->destroyRequested()) {
        return nullptr;
    }
    return child->collider;
}

Rigidbody* PhysicsWorld::bodyOfEntry(const WorldEntry& entry) const
{
    if (entry.kind == EntryKind::Body) {
        return static_cast<const BodyRecord&>(entry).body;
    }
    const auto& record = static_cast<const ColliderRecord&>(entry);
    // A static collider and a mover have no body to report; a trigger reports the one it hangs
    // under.
    return record.role == Role::Trigger && record.body ? record.body->body : nullptr;
}

// The velocity used in contact reports. For a kinematic body it is what Bullet derived from its
// movement; for a dynamic one it is the value from before the contacts, as the present one already
// holds the solver's answer. Colliders with an object of their own count as still, characters
// included.
Vector3 PhysicsWorld::velocityOf(const WorldEntry& entry) const
{
    if (entry.kind != EntryKind::Body) {
        return Vector3{0.0f};
    }
    const auto& body = static_cast<const BodyRecord&>(entry);
    if (!body.rigid) {
        return Vector3{0.0f};
    }
    return body.kinematic ? fromBullet(body.rigid->getLinearVelocity()) : body.before;
}

bool PhysicsWorld::pairAllowed(const WorldEntry& a, const WorldEntry& b) const
{
    const auto layerOf = [](const WorldEntry& entry) {
        return entry.kind == EntryKind::Collider
                   ? static_cast<const ColliderRecord&>(entry).collider->object().layer()
                   : static_cast<const BodyRecord&>(entry).body->object().layer();
    };
    // A body is judged by the layer of the object that holds the rigidbody, not by the layers of
    // its colliders.
    if (!filter_.layersCollide(layerOf(a), layerOf(b))) {
        return false;
    }
    // This runs for each pair in each step, so the lists of colliders are put together only when
    // there are ignored pairs at all.
    if (!filter_.hasIgnoredPairs()) {
        return true;
    }
    // Bullet asks about whole objects and not about their children, so one ignored pair among the
    // colliders refuses contact between the two entries as a whole.
    for (const Collider* first : collidersOf(a)) {
        for (const Collider* second : collidersOf(b)) {
            if (filter_.ignored(*first, *second)) {
                return false;
            }
        }
    }
    return true;
}

bool PhysicsWorld::acceptsQuery(const WorldEntry& entry, LayerMask mask, bool hitTriggers) const
{
    if (entry.kind == EntryKind::Body) {
        // A body is let through whatever the mask, because its colliders may be on different
        // layers. castRay() and sphereCast() check the layer again once they know which collider
        // was hit.
        return !static_cast<const BodyRecord&>(entry).excluded;
    }
    const auto& record = static_cast<const ColliderRecord&>(entry);
    return !record.excluded && (hitTriggers || record.role != Role::Trigger) &&
           mask.contains(record.collider->object().layer());
}

bool PhysicsWorld::blocksCharacter(const ColliderRecord& mover, const WorldEntry& entry) const
{
    // Sweeps and penetration tests do not use the mover's own object as the probe, so it has to be
    // left out here or the character would be stopped by itself.
    if (&entry == &mover) {
        return false;
    }
    if (entry.kind == EntryKind::Collider) {
        const auto& record = static_cast<const ColliderRecord&>(entry);
        if (record.excluded || record.role == Role::Trigger) {
            return false;
        }
    } else if (static_cast<const BodyRecord&>(entry).excluded) {
        return false;
    }
    return pairAllowed(mover, entry);
}

// ------------------------------------------------------------------ contacts

std::vector<TriggerOverlap> PhysicsWorld::triggerOverlaps()
{
    std::vector<TriggerOverlap> found;
    // Two triggers find each other once from either side, so pairs already reported are remembered
    // by their numbers.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (auto& [registration, record] : colliders_) {
        if (record->excluded || record->role != Role::Trigger || !record->object) {
            continue;
        }
        ColliderRecord& trigger = *record;
        std::vector<Collider*> others;
        const auto accepts = [this, &trigger](const WorldEntry& entry) {
            // A pair needs a body or a mover on one side: floors and frames
            // inside a volume stay silent.
            bool moving = trigger.body != nullptr;
            if (entry.kind == EntryKind::Body) {
                // A trigger does not report the body it belongs to.
                if (&static_cast<const BodyRecord&>(entry) == trigger.body) {
                    return false;
                }
                moving = true;
            } else {
                const auto& other = static_cast<const ColliderRecord&>(entry);
                if (other.role == Role::Mover || (other.role == Role::Trigger && other.body)) {
                    moving = true;
                }
                // Two triggers on the same body move together, so their overlap is not reported.
                if (other.role == Role::Trigger && other.body && other.body == trigger.body) {
                    return false;
                }
            }
            return moving && pairAllowed(trigger, entry);
        };
        const auto collect = [this, &others](const WorldEntry& entry, int part, int index,
                                             const btManifoldPoint& point, bool) {
            // Bullet can also report points that are merely close, with a distance of zero or
            // more. Only a negative distance is a real overlap.
            if (point.getDistance() < 0.0f) {
                if (Collider* other = colliderAt(entry, part, index)) {
                    // One collider can give several contact points, but it should be listed once.
                    if (std::find(others.begin(), others.end(), other) == others.end()) {
                        others.push_back(other);
                    }
                }
            }
        };
        ContactQuery query(*trigger.object, accepts, collect);
        bullet_->world.contactTest(trigger.object.get(), query);
        for (Collider* other : others) {
            Collider* first = trigger.collider;
            Collider* second = other;
            // Two triggers are ordered by number so that both ways of finding them give the same
            // key: triggers 4 and 9 give {4, 9} from either side. Against a solid collider the
            // trigger stays first.
            if (other->isTrigger() && other->registration() < first->registration()) {
                std::swap(first, second);
            }
            const std::pair key{first->registration(), second->registration()};
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
                seen.push_back(key);
                found.push_back(TriggerOverlap{PairMember{Ref<Collider>{*first}, first->registration()},
                                               PairMember{Ref<Collider>{*second}, second->registration()}});
            }
        }
    }
    return found;
}

std::vector<CollisionContact> PhysicsWorld::collisionContacts()
{
    // Both sides' views of one pair of colliders, filled from however many contact points the pair
    // has.
    struct Gathered {
        Collider* first = nullptr;
        Collider* second = nullptr;
        const WorldEntry* firstEntry = nullptr;
        const WorldEntry* secondEntry = nullptr;
        Collision forFirst;
        Collision forSecond;
    };
    // Keyed by the two numbers, lower first. The map's order makes the reports come out sorted by
    // registration and not in the order Bullet keeps its contacts.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Gathered> pairs;
    const auto isDynamic = [](const WorldEntry* entry) {
        return entry->kind == EntryKind::Body && !static_cast<const BodyRecord*>(entry)->kinematic;
    };

    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    // These are the contacts left by the last step, so this has to run after simulate() and before
    // the scene's objects are rebuilt.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const WorldEntry* a = entryOf(manifold->getBody0());
        const WorldEntry* b = entryOf(manifold->getBody1());
        // A manifold can be left over without points, and the filter may have changed since it was
        // made, so it is asked again. At least one side has to be a dynamic body.
        if (manifold->getNumContacts() == 0 || !a || !b || (!isDynamic(a) && !isDynamic(b)) ||
            !pairAllowed(*a, *b)) {
            continue;
        }
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            Collider* onA = colliderAt(*a, point.m_partId0, point.m_index0);
            Collider* onB = colliderAt(*b, point.m_partId1, point.m_index1);
            // A side without a collider has left or is about to, and such a contact is not
            // reported.
            if (!onA || !onB || onA == onB) {
                continue;
            }
            const bool aFirst = onA->registration() < onB->registration();
            const std::pair key = aFirst ? std::pair{onA->registration(), onB->registration()}
                                         : std::pair{onB->registration(), onA->registration()};
            Gathered& gathered = pairs[key];
            // Indexing the map has just created the entry if it was new, and a null `first` shows
            // that it is still to be filled in.
            if (!gathered.first) {
                gathered.first = aFirst ? onA : onB;
                gathered.second = aFirst ? onB : onA;
                gathered.firstEntry = aFirst ? a : b;
                gathered.secondEntry = aFirst ? b : a;
            }
            // Bullet's normal points from B to A.
            const Vector3 towardA = fromBullet(point.m_normalWorldOnB);
            // Bullet keeps one point on each surface; the point halfway between them is reported
            // to both sides.
            const Vector3 at =
                (fromBullet(point.getPositionWorldOnA()) + fromBullet(point.getPositionWorldOnB())) * 0.5f;
            // The solver's impulse pushes A along the normal and B by the same amount the other
            // way, which is why the sums below take opposite signs.
            const Vector3 impulseOnA = towardA * point.getAppliedImpulse();
            const ContactPoint seenByA{at, towardA, point.getDistance(), Ref<Collider>{*onA},
                                       Ref<Collider>{*onB}};
            const ContactPoint seenByB{at, -towardA, point.getDistance(), Ref<Collider>{*onB},
                                       Ref<Collider>{*onA}};
            // Each side gets the view in which the normal points toward itself, whichever of the
            // two Bullet called A.
            gathered.forFirst.contacts.push_back(aFirst ? seenByA : seenByB);
            gathered.forSecond.contacts.push_back(aFirst ? seenByB : seenByA);
            gathered.forFirst.impulse += aFirst ? impulseOnA : -impulseOnA;
            gathered.forSecond.impulse += aFirst ? -impulseOnA : impulseOnA;
        }
    }

    std::vector<CollisionContact> found;
    for (auto& [key, gathered] : pairs) {
        const Vector3 firstVelocity = velocityOf(*gathered.firstEntry);
        const Vector3 secondVelocity = velocityOf(*gathered.secondEntry);
        const auto complete = [this](Collision& collision, Collider& other, const WorldEntry& otherEntry,
                                     const Vector3& own, const Vector3& theirs, bool ownDynamic) {
            collision.collider = Ref<Collider>{other};
            collision.rigidbody = Ref<Rigidbody>{bodyOfEntry(otherEntry)};
            collision.object = other.object().ref();
            collision.relativeVelocity = theirs - own;
            // A dynamic body reports its own speed, anything else the relative one. A ball falling
            // at 5 onto a still floor gives 5 to both, but a resting ball struck by a kinematic
            // body gets just its own small speed.
            collision.impactSpeed = ownDynamic ? glm::length(own) : glm::length(collision.relativeVelocity);
        };
        complete(gathered.forFirst, *gathered.second, *gathered.secondEntry, firstVelocity, secondVelocity,
                 isDynamic(gathered.firstEntry));
        complete(gathered.forSecond, *gathered.first, *gathered.firstEntry, secondVelocity, firstVelocity,
                 isDynamic(gathered.secondEntry));
        found.push_back(CollisionContact{PairMember{Ref<Collider>{*gathered.first}, key.first},
                                         PairMember{Ref<Collider>{*gathered.second}, key.second},
                                         std::move(gathered.forFirst), std::move(gathered.forSecond)});
    }
    return found;
}

// ------------------------------------------------------------------ queries

std::optional<RaycastHit> PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, LayerMask mask, bool hitTriggers)
{
    // Brings in scene changes made since the last step, so the ray meets things where they are
    // now.
    sync();
    return castRay(origin, direction, maxDistance, mask, hitTriggers);
}

// Casts a short ray straight down from 0.05 above the point to 0.05 below it. If another collider
// is met first, or none, there is no answer. It does not call sync(), so it works on the poses
// Bullet holds already.
std::optional<Vector3> PhysicsWorld::surfaceNormal(const Collider& touched, const Vector3& point)
{
    constexpr float kAbove = 0.05f;
    const auto hit =
        castRay(point + math::up * kAbove, -math::up, 2.0f * kAbove, LayerMask::everything(), false);
    return hit && hit->collider.get() == &touched ? std::optional{hit->normal} : std::nullopt;
}

// The ray itself, without bringing the scene in first; raycast() does that. The direction may have
// any length above zero, and distances are in world units.
std::optional<RaycastHit> PhysicsWorld::castRay(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, LayerMask mask, bool hitTriggers)
{
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const Vector3 along = direction / length;
    const auto accepts = [this, mask, hitTriggers](const WorldEntry& entry) {
        return acceptsQuery(entry, mask, hitTriggers);
    };
    const auto judge =
        [&](const QueryContact& hit,
            const btCollisionWorld::LocalRayResult&) -> std::optional<std::pair<float, RaycastHit>> {
        // Needed for the children of a body, which acceptsQuery() let through without looking at
        // their layers.
        if (!mask.contains(hit.collider.object().layer())) {
            return std::nullopt;
        }
        const ShapeFrame frame = frameOf(hit.collider);
        // A collider that holds the starting point is passed through, and the ray goes on to what
        // lies beyond it.
        if (containsPoint(frame, origin)) {
            return std::nullopt;
        }
        float distance = hit.fraction * maxDistance;
        Vector3 point = origin + along * distance;
        Vector3 normal = hit.normal;
        if (frame.kind == ColliderKind::Box) {
            // For a box, distance, point and normal are worked out anew from its frame. If that
            // finds no hit, Bullet's distance and point stay and just the normal is set to that of
            // a face.
            if (const auto exact = rayIntoBox(frame, origin, along, maxDistance)) {
                distance = exact->distance;
                point = exact->point;
                normal = exact->normal;
            } else {
                normal = snapToBoxFace(frame, normal);
            }
        }
        // The fraction comes from the corrected distance, so the nearest hit is chosen by the
        // value that is reported: 3 out of 10 gives 0.3.
        return std::pair{distance / maxDistance,
                         raycastHit(hit, bodyOfEntry(hit.entry), point, normal, distance)};
    };
    ClosestRay<RaycastHit> query(accepts, std::bind_front(&PhysicsWorld::colliderAt, this), judge);
    // Mesh triangles are hit from their front side only, so a ray coming from behind goes through
    // them.
    query.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    bullet_->world.rayTest(toBullet(origin), toBullet(origin + along * maxDistance), query);
    return query.best;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   LayerMask mask, bool hitTriggers)
{
    // Without a usable radius this is a plain ray. raycast() calls sync() itself, so the call
    // further down is not needed on this path.
    if (!(radius > 0.0f)) {
        return raycast(origin, direction, maxDistance, mask, hitTriggers);
    }
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    sync();
    const Vector3 along = direction / length;
    const auto accepts = [this, mask, hitTriggers](const WorldEntry& entry) {
        return acceptsQuery(entry, mask, hitTriggers);
    };

    // What the sphere already overlaps where it starts is passed through.
    btSphereShape sphere(radius);
    // A temporary object that is not added to the world. It has no entry either, so other queries
    // could not mistake it for a collider.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(poseOf(origin, math::identity()));
    std::vector<const Collider*> overlapped;
    ContactQuery overlaps(
        probe, accepts,
        [&](const WorldEntry& entry, int part, int index, const btManifoldPoint& point, bool) {
            if (point.getDistance() < 0.0f) {
                if (const Collider* collider = colliderAt(entry, part, index)) {
                    overlapped.push_back(collider);
                }
            }
        });
    bullet_->world.contactTest(&probe, overlaps);

    const auto judge =
        [&](const QueryContact& hit,
            const btCollisionWorld::LocalConvexResult& sweep) -> std::optional<std::pair<float, RaycastHit>> {
        // The layer is checked again for the children of bodies, and what the sphere overlapped at
        // its start is left out, so the sweep goes on to the next thing.
        if (!mask.contains(hit.collider.object().layer()) ||
            std::find(overlapped.begin(), overlapped.end(), &hit.collider) != overlapped.end()) {
            return std::nullopt;
        }
        Vector3 normal = hit.normal;
        const ShapeFrame frame = frameOf(hit.collider);
        if (frame.kind == ColliderKind::Box) {
            normal = snapToBoxFace(frame, normal);
        }
        // In spite of its name, Bullet's m_hitPointLocal is in world space here. The distance is
        // how far the sphere's centre travels, not how far away the contact point is.
        return std::pair{hit.fraction,
                         raycastHit(hit, bodyOfEntry(hit.entry), fromBullet(sweep.m_hitPointLocal), normal,
                                    hit.fraction * maxDistance)};
    };
    ClosestSweep<RaycastHit> query(accepts, std::bind_front(&PhysicsWorld::colliderAt, this), judge);
    bullet_->world.convexSweepTest(&sphere, poseOf(origin, math::identity()),
                                   poseOf(origin + along * maxDistance, math::identity()), query, 0.0f);
    return query.best;
}

// ------------------------------------------------------------------ the mover

std::optional<SweepHit> PhysicsWorld::sweepCharacter(const CharacterController& mover, const Vector3& from,
                                                     const Vector3& to)
{
    // Uses the shape from the mover's last build and the poses Bullet holds already; sync() is not
    // called here. A mover that is not registered, has no shape or does not move gets no hit.
    ColliderRecord* record = recordOf(mover);
    const float length = glm::length(to - from);
    if (!record || !record->shape.shape || !(length > 0.0f)) {
        return std::nullopt;
    }
    const auto accepts = [this, record](const WorldEntry& entry) { return blocksCharacter(*record, entry); };
    const auto judge =
        [&](const QueryContact& hit,
            const btCollisionWorld::LocalConvexResult& sweep) -> std::optional<std::pair<float, SweepHit>> {
        // Touching something while moving along or away from it is no hit;
        // Bullet can report one for a capsule resting against a surface.
        if (glm::dot(hit.normal, to - from) >= -kGrazing * length) {
            return std::nullopt;
        }
        // The distance is measured along the motion: a fraction of 0.25 on a sweep of length 2
        // gives 0.5. The collider is a plain pointer, to be used while the collider lives.
        return std::pair{hit.fraction, SweepHit{hit.fraction * length, fromBullet(sweep.m_hitPointLocal),
                                                hit.normal, &hit.collider}};
    };
    ClosestSweep<SweepHit> query(accepts, std::bind_front(&PhysicsWorld::colliderAt, this), judge);
    // The cast to a convex shape holds because makeShape() gives a character a capsule.
    const auto* capsule = static_cast<const btConvexShape*>(record->shape.shape.get());
    bullet_->world.convexSweepTest(capsule, poseOf(from, math::identity()), poseOf(to, math::identity()),
                                   query, 0.0f);
    return query.best;
}

// Tests the mover's shape at `centre` with a temporary object, so the registered one need not be
// moved to try a place out. The list has one entry for each contact point, so the same collider
// can show up several times.
std::vector<Penetration> PhysicsWorld::characterPenetrations(const CharacterController& mover,
                                                             const Vector3& centre)
{
    std::vector<Penetration> found;
    ColliderRecord* record = recordOf(mover);
    if (!record || !record->shape.shape) {
        return found;
    }
    btCollisionObject probe;
    probe.setCollisionShape(record->shape.shape.get());
    probe.setWorldTransform(poseOf(centre, math::identity()));
    const auto accepts = [this, record](const WorldEntry& entry) { return blocksCharacter(*record, entry); };
    ContactQuery query(
        probe, accepts, [&found](const WorldEntry&, int, int, const btManifoldPoint& point, bool probeFirst) {
            if (point.getDistance() < -kIgnoredPenetration) {
                const Vector3 towardA = fromBullet(point.m_normalWorldOnB);
                // The direction leads the mover out of the surface: Bullet's normal points toward
                // side A, so it is turned round when the probe is side B. The depth is positive, a
                // distance of -0.02 giving 0.02.
                found.push_back(Penetration{probeFirst ? towardA : -towardA, -point.getDistance()});
            }
        });
    bullet_->world.contactTest(&probe, query);
    return found;
}

// Carries the mover's pose into Bullet at once, without waiting for sync(), so that later queries
// find it in its new place. The shape is not rebuilt here.
void PhysicsWorld::placeCharacter(const CharacterController& mover)
{
    ColliderRecord* record = recordOf(mover);
    if (!record || !record->object) {
        return;
    }
    const ShapeFrame frame = frameOf(mover);
    record->object->setWorldTransform(poseOf(frame.position, frame.rotation));
    // The broadphase finds objects by their bounds, so without this the mover would still be
    // looked for at its old place.
    bullet_->world.updateSingleAabb(record->object.get());
}

} // namespace engine
