#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

// What the game asks of the enemy: what he sees, whether he chases or
// attacks, what he saw of the player hiding, and his start and stop with
// the level (names as GamePorts.h says). What he hears and where he climbs
// reach him as events (GameplayEvents.h).
class EnemyPort {
public:
    virtual ~EnemyPort() = default;

    // Sight
    virtual bool canSeePlayerNow() const = 0;
    // Ghost mode: he is not there to be seen.
    virtual bool isGhostNow() const = 0;
    // Where his eyes are (the eyes marker, or his own position without one).
    virtual engine::Vector3 eyesPositionNow() const = 0;

    // His state is FOLLOWING_PLAYER / ATTACK.
    virtual bool isFollowingPlayerNow() const = 0;
    virtual bool isAttackingNow() const = 0;
    // He has trapped the player in the first level.
    virtual bool trappedPlayerOnBarrioNow() const = 0;

    // He saw the player hide, and walked into the hiding place he saw him
    // hide in.
    virtual bool sawPlayerHidingNow() const = 0;
    virtual void OnEnterHiddingPlace() = 0;

    // The level's enemy side starts him a second after the level's enter,
    // and stops and switches him off before the level closes.
    virtual void StartVuzInNewScene() = 0;
    virtual void PrepareVuzForChangeScene() = 0;

    // The enemy's component on `object` itself, if it carries one.
    static EnemyPort* on(const engine::Object& object);
};
