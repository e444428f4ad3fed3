/*
 * Runs the physics step from a frame phase hook and forwards queries, collision rules and
 * membership changes to the world and the filter. A step syncs the world, simulates it, collects
 * contacts and overlaps, has the tracker turn them into events, and delivers those to the
 * components on both sides. Character moves run outside the step and raise their own hit events.
 * Callbacks may disable or destroy what is involved, so delivery holds Refs and checks them again
 * before each call.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

const char* callbackName(const ContactEvent& event)
{
    switch (event.phase) {
    case ContactPhase::Enter:
        return event.trigger ? "onTriggerEnter" : "onCollisionEnter";
    case ContactPhase::Stay:
        return event.trigger ? "onTriggerStay" : "onCollisionStay";
    case ContactPhase::Exit:
        return event.trigger ? "onTriggerExit" : "onCollisionExit";
    }
    return "";
}

void call(Component& component, const ContactEvent& event, Collider& other, const Collision& collision)
{
    switch (event.phase) {
    case ContactPhase::Enter:
        event.trigger ? component.onTriggerEnter(other) : component.onCollisionEnter(collision);
        break;
    case ContactPhase::Stay:
        event.trigger ? component.onTriggerStay(other) : component.onCollisionStay(collision);
        break;
    case ContactPhase::Exit:
        event.trigger ? component.onTriggerExit(other) : component.onCollisionExit(collision);
        break;
    }
}

float queryDistance(float maxDistance)
{
    // NaN needs its own case because std::min would return it unchanged. It becomes 0, a distance
    // that finds nothing; infinity is cut to the maximum.
    return std::isnan(maxDistance) ? 0.0f : std::min(maxDistance, Physics::kMaxQueryDistance);
}

} // namespace

// The world is built from filter_, so filter_ must stay declared ahead of world_ in the class.
// Settings are loaded before the hook is added, so no step runs without them.
Physics::Physics(Runtime& runtime)
    : runtime_(runtime), world_(std::make_unique<PhysicsWorld>(filter_)),
      tracker_(std::make_unique<ContactTracker>())
{
    loadSettings(runtime.content().root() / "layers.json");
    hook_ = runtime.addPhaseHook(FramePhase::Physics,
                                 [this] { step(static_cast<float>(runtime_.time().delta())); });
}

// Defined here, where PhysicsWorld and ContactTracker are complete types, as their unique_ptr
// members need for deletion.
Physics::~Physics() = default;

void Physics::loadSettings(const std::filesystem::path& file)
{
    const LayerTable& layers = runtime_.content().layers();
    const std::string fileName = file.string();
    // A missing or unreadable file leaves this empty object, so the code below falls through to
    // the defaults.
    Json settings = Json::object();
    if (std::filesystem::exists(file)) {
        try {
            settings = readJsonFile(file);
        } catch (const std::exception& error) {
            Log::error(std::string("physics settings not read: ") + error.what(), fileName);
        }
    }
    const auto layerOf = [&](const Json& name, const char* key) {
        const int index = layers.indexOf(name);
        if (index < 0) {
            Log::error(std::string("\"") + key + "\" names an unknown layer " + name.dump(), fileName);
        }
        return index;
    };

    // A given list replaces the default instead of adding to it: an empty list leaves even "Ignore
    // Raycast" in the default mask. A value of the wrong type is logged and also leaves every
    // layer in. Only when the key is absent is "Ignore Raycast" taken out, if such a layer exists.
    if (settings.contains("notQueriedByDefault") && settings["notQueriedByDefault"].is_array()) {
        for (const Json& name : settings["notQueriedByDefault"]) {
            if (const int index = layerOf(name, "notQueriedByDefault"); index >= 0) {
                defaultQueryMask_ = defaultQueryMask_.without(index);
            }
        }
    } else if (settings.contains("notQueriedByDefault")) {
        Log::error("\"notQueriedByDefault\" must be a list of layer names", fileName);
    } else if (const int ignoreRaycast = layers.indexOf(std::string_view{"Ignore Raycast"});
               ignoreRaycast >= 0) {
        defaultQueryMask_ = defaultQueryMask_.without(ignoreRaycast);
    }

    if (!settings.contains("ignoredLayerCollisions")) {
        return;
    }
    const Json& pairs = settings["ignoredLayerCollisions"];
    if (!pairs.is_array()) {
        Log::error("\"ignoredLayerCollisions\" must be a list of layer pairs", fileName);
        return;
    }
    for (const Json& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2) {
            Log::error("\"ignoredLayerCollisions\" holds " + pair.dump() + ", not a pair of layers",
                       fileName);
            continue;
        }
        // Both names are looked up before either is tested, so a pair with two unknown layers logs
        // both. A bad pair is skipped and the remaining ones still apply.
        const int a = layerOf(pair[0], "ignoredLayerCollisions");
        const int b = layerOf(pair[1], "ignoredLayerCollisions");
        if (a >= 0 && b >= 0) {
            filter_.setLayersCollide(a, b, false);
        }
    }
}

// ------------------------------------------------------------------ queries

std::optional<RaycastHit> Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance)
{
    return raycast(origin, direction, maxDistance, defaultQueryMask_);
}

std::optional<RaycastHit> Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           LayerMask mask, QueryTriggers triggers)
{
    // An explicit Collide or Ignore wins over the service-wide setting; only UseDefault reads
    // queriesHitTriggers_.
    const bool hitTriggers =
        triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseDefault && queriesHitTriggers_);
    return world_->raycast(origin, direction, queryDistance(maxDistance), mask, hitTriggers);
}

std::optional<RaycastHit> Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance)
{
    return sphereCast(origin, radius, direction, maxDistance, defaultQueryMask_);
}

std::optional<RaycastHit> Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, LayerMask mask, QueryTriggers triggers)
{
    const bool hitTriggers =
        triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseDefault && queriesHitTriggers_);
    return world_->sphereCast(origin, radius, direction, queryDistance(maxDistance), mask, hitTriggers);
}

// ------------------------------------------------------------------ collision rules

void Physics::ignoreLayerCollision(int a, int b, bool ignore)
{
    // The filter would drop an invalid layer silently, so the range is checked here to log it.
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::error("layers " + std::to_string(a) + " and " + std::to_string(b) + " are not both within 0-31",
                   "physics");
        return;
    }
    filter_.setLayersCollide(a, b, !ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) const
{
    // A layer outside 0-31 reads as ignored, because the filter reports no collision for it.
    return !filter_.layersCollide(a, b);
}

void Physics::ignoreCollision(const Collider& a, const Collider& b, bool ignore)
{
    filter_.ignore(a, b, ignore);
}

bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) const
{
    return filter_.ignored(a, b);
}

// ------------------------------------------------------------------ membership

void Physics::add(Collider& collider)
{
    world_->add(collider);
}

void Physics::remove(Collider& collider)
{
    // This call leaves filter_ alone, which lets ignored pairs outlast a collider being disabled;
    // forget() is what drops them.
    world_->remove(collider);
}

void Physics::reshape(Collider& collider)
{
    world_->reshape(collider);
}

void Physics::forget(const Collider& collider)
{
    filter_.forget(collider);
}

void Physics::add(Rigidbody& body)
{
    world_->add(body);
}

void Physics::remove(Rigidbody& body)
{
    world_->remove(body);
}

void Physics::rebuild(Rigidbody& body)
{
    world_->rebuild(body);
}

CollisionFlags Physics::moveCharacter(CharacterController& mover, const Vector3& motion)
{
    // Brings the world up to date with changes made since the last step or move before the mover
    // is tested against it.
    world_->sync();
    const Vector3 start = frameOf(mover).position;
    CharacterMotion::Outcome outcome = CharacterMotion(*world_, mover).move(start, motion);
    const Vector3 displacement = outcome.centre - start;
    Transform& transform = mover.transform();
    // The move is computed for the centre but applied as a difference, which keeps any offset
    // between centre and transform. If the centre goes from y 1 to y 3, a transform at y 0 ends at
    // y 2.
    transform.setPosition(transform.position() + displacement);
    world_->placeCharacter(mover);
    // Flags and velocity are stored before any handler runs, so handlers read the results of this
    // move.
    mover.flags_ = outcome.flags;
    const double delta = runtime_.time().delta();
    // Velocity comes from the distance really covered, not the motion asked for: 0.1 units in a
    // delta of 0.02 gives 5 units per second. With a zero delta it is zero, avoiding the division.
    mover.velocity_ = delta > 0.0 ? displacement / static_cast<float>(delta) : Vector3{0.0f};

    // Handles first: a handler may disable or destroy what later hits name.
    std::vector<ControllerHit> hits;
    const Ref<CharacterController> self{mover};
    for (const CharacterMotion::Contact& contact : outcome.contacts) {
        Collider& touched = *contact.hit.collider;
        hits.push_back(ControllerHit{self, Ref<Collider>{touched}, touched.attachedRigidbody(),
                                     touched.object().ref(), contact.hit.point, contact.hit.normal,
                                     contact.direction, contact.length});
    }
    for (const ControllerHit& hit : hits) {
        // Tested before each hit, since the previous handler may have destroyed the mover, and
        // raising the event on it would then touch a dead object.
        if (!self || self->destroyRequested()) {
            break;
        }
        if (hit.collider) {
            mover.colliderHit.raiseGuarded(hit);
        }
    }
    // Returns the local result, because a handler may have destroyed the mover or moved it again.
    return outcome.flags;
}

// ------------------------------------------------------------------ stepping

void Physics::step(float seconds)
{
    world_->sync();
    world_->simulate(seconds, gravity_);
    // Contacts are read straight after the simulation that produced them, while overlaps wait for
    // the second sync so that they reflect the moved bodies.
    std::vector<CollisionContact> contacts = world_->collisionContacts();
    // Triggers and static colliders follow the bodies just moved.
    world_->sync();
    std::vector<TriggerOverlap> overlaps = world_->triggerOverlaps();
    // Callbacks start only once both lists are complete, so what they change cannot alter this
    // step's events.
    deliver(tracker_->update(overlaps, contacts));
}

void Physics::deliver(const std::vector<ContactEvent>& events)
{
    for (const ContactEvent& event : events) {
        // Events were made before any callback ran, so an earlier one may have taken a collider
        // out of the world. The first side is told before the second.
        if (event.first.live() && event.second.live()) {
            deliverTo(event, true);
            deliverTo(event, false);
        }
    }
}

// The colliders' objects and, when elsewhere, their bodies' objects are
// told. A callback that takes either collider out of the world ends this
// event and every later one of its pairs.
void Physics::deliverTo(const ContactEvent& event, bool firstSide)
{
    const PairMember& self = firstSide ? event.first : event.second;
    const PairMember& other = firstSide ? event.second : event.first;
    if (!self.live() || !other.live()) {
        return;
    }
    const Collision& collision = firstSide ? event.forFirst : event.forSecond;
    std::vector<Ref<Object>> receivers{self.collider->object().ref()};
    // The body's object is added only when it differs from the collider's; otherwise its
    // components would get each callback twice.
    if (Ref<Rigidbody> body = self.collider->attachedRigidbody();
        body && &body->object() != &self.collider->object()) {
        receivers.push_back(body->object().ref());
    }
    for (const Ref<Object>& receiver : receivers) {
        if (!receiver) {
            continue;
        }
        // The components are copied into Refs first, since a callback may add or remove components
        // while the loop runs.
        std::vector<Ref<Component>> components;
        for (std::size_t i = 0; i < receiver->componentCount(); ++i) {
            components.emplace_back(receiver->componentAt(i));
        }
        for (const Ref<Component>& entry : components) {
            // Checked again for each component, because the one before may have disabled or
            // destroyed either collider. This also makes dereferencing other.collider below valid.
            if (!self.live() || !other.live()) {
                return;
            }
            Component* component = entry.get();
            // Skips components that are gone, not yet started, inactive or being destroyed; the
            // remaining ones are still told.
            if (!component || !component->started() || !component->isActiveAndEnabled() ||
                component->destroyRequested()) {
                continue;
            }
            Collider& otherCollider = *other.collider;
            Lifecycle::guarded(*component, callbackName(event),
                               [&] { call(*component, event, otherCollider, collision); });
        }
    }
}

} // namespace engine
