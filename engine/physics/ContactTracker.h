#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;

// A collider as a pair knows it: the component and the registration it had
// when the pair was found. Once the collider leaves the world (disabled, its
// object deactivated or being destroyed) the member is dead, also if the
// collider has come back since under a new registration.
struct PairMember {
    Ref<Collider> collider;
    std::uint64_t registration = 0;

    bool live() const;
};

// A trigger and a collider overlapping after a step; for two triggers the
// first is the one registered first.
struct TriggerOverlap {
    PairMember trigger;
    PairMember other;
};

// Two solid colliders touching after a step, the first registered first, with
// the contact as each of them sees it.
struct CollisionContact {
    PairMember first;
    PairMember second;
    Collision forFirst;
    Collision forSecond;
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    bool trigger = false;
    ContactPhase phase = ContactPhase::Enter;
    PairMember first; // the trigger, for trigger events
    PairMember second;
    Collision forFirst; // collisions only
    Collision forSecond;
};

// Turns what touches after each step into enter, stay and exit events: an
// enter for a pair first seen, a stay for one seen again, an exit for one gone
// while both colliders are still in the world. A pair with a collider that
// left the world is forgotten without an exit.
class ContactTracker {
public:
    // The events of one step, triggers first (all enters, then stays, then
    // exits), then collisions alike; within each, pairs in registration order.
    std::vector<ContactEvent> update(const std::vector<TriggerOverlap>& overlaps,
                                     const std::vector<CollisionContact>& contacts);
    void clear();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct TriggerPair {
        PairMember trigger;
        PairMember other;
    };
    struct CollisionPair {
        PairMember first;
        PairMember second;
        Collision forFirst;
        Collision forSecond;
    };

    std::map<Key, TriggerPair> triggers_;
    std::map<Key, CollisionPair> collisions_;
};

} // namespace engine
