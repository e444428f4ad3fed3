#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class CharacterController;
class Collider;
class Object;
class Rigidbody;

// How a push on a body is read: a force or an acceleration acts over the
// physics step; an impulse or a velocity change acts at once. Acceleration and
// velocity change ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query reports trigger colliders; UseDefault follows
// Physics::queriesHitTriggers (off unless switched on).
enum class QueryTriggers { UseDefault, Ignore, Collide };

// Discrete tests contacts at the end of each step; continuous also sweeps a
// fast body along its motion so it cannot pass through thin walls.
enum class CollisionDetection { Discrete, Continuous };

enum class Axis { X, Y, Z };

template <>
struct EnumNames<ForceMode> {
    static constexpr EnumName<ForceMode> names[]{
        {ForceMode::Force, "Force"},
        {ForceMode::Acceleration, "Acceleration"},
        {ForceMode::Impulse, "Impulse"},
        {ForceMode::VelocityChange, "VelocityChange"},
    };
};
template <>
struct EnumNames<CollisionDetection> {
    static constexpr EnumName<CollisionDetection> names[]{
        {CollisionDetection::Discrete, "Discrete"},
        {CollisionDetection::Continuous, "Continuous"},
    };
};
template <>
struct EnumNames<Axis> {
    static constexpr EnumName<Axis> names[]{{Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"}};
};

// Which sides of a character mover touched something during its last move.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(CollisionFlags flags, CollisionFlags flag)
{
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

// The nearest hit of a ray or sphere cast.
struct RaycastHit {
    Vector3 point{0.0f};
    // Away from the surface hit; exactly ±1 on an axis for the faces of an
    // axis-aligned box.
    Vector3 normal{0.0f};
    // Along the cast from its origin (for a sphere cast, of the sphere's centre).
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the body the collider belongs to, if any
    Ref<Object> object;       // the collider's object
};

// One point where two colliders touch, seen from the collider receiving it.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f}; // from the other collider toward this one
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// A contact between two solid colliders, one of them on a dynamic body, as
// one side sees it.
struct Collision {
    Ref<Collider> collider;   // the other collider
    Ref<Rigidbody> rigidbody; // the other collider's body, if any
    Ref<Object> object;       // the other collider's object
    std::vector<ContactPoint> contacts;
    // The impulse the contact resolution gave this side over the step.
    Vector3 impulse{0.0f};
    // The other side's velocity minus this side's, before the step's contacts.
    Vector3 relativeVelocity{0.0f};
    // This side's speed before the step's contacts were resolved (so a landing
    // reads how fast it fell); the length of relativeVelocity for a side
    // without a dynamic body.
    float impactSpeed = 0.0f;
};

// One contact of a character mover during a move.
struct ControllerHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the touched collider's body, if any
    Ref<Object> object;       // the touched collider's object
    Vector3 point{0.0f};
    Vector3 normal{0.0f};        // away from the surface touched
    Vector3 moveDirection{0.0f}; // unit direction of the motion that touched it
    float moveLength = 0.0f;     // how far that motion still wanted to go
};

} // namespace engine
