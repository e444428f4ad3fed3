#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/flow/GameplayPorts.h"

namespace engine {
class Object;
class Runtime;
} // namespace engine

// What the player and the level pieces around him (hiding places, ladders,
// the kart) ask of the enemy: what he sees, whether he chases or attacks,
// what he hears. The enemy's component implements it and attaches itself to
// PlayerEnemySlot when it wakes (detaching when it goes); with the slot
// empty the level has no enemy, so no noise is heard and nobody chases.
class PlayerEnemyPort {
public:
    virtual ~PlayerEnemyPort() = default;

    // Sight
    virtual bool canSeePlayer() const = 0;
    virtual bool PlayerInFOV() const = 0;
    // Ghost mode: he is not there to be seen.
    virtual bool ghost() const = 0;
    // Where his eyes are (the eyes marker, or his own position without one).
    virtual engine::Vector3 eyesPosition() const = 0;

    // His state is FOLLOWING_PLAYER / ATTACK.
    virtual bool isFollowingPlayer() const = 0;
    virtual bool isAttacking() const = 0;

    // Hiding
    virtual bool sawPlayerHiding() const = 0;
    virtual void setSawPlayerHiding(bool saw) = 0;
    virtual void OnSawPlayerHidding() = 0;
    // He walked into the hiding place he saw the player hide in.
    virtual void OnEnterHiddingPlace() = 0;

    // Hearing: a noise at `position` carrying `distance` metres, from a
    // surface tag (empty for noises without a surface).
    virtual void AddNoise(const engine::Vector3& position, float distance, const std::string& surfaceTag) = 0;

    // Ladders: he is in a ladder's volume (and which), or has left it.
    virtual void setOnLadder(bool onLadder) = 0;
    virtual void setLastLadder(engine::Component& ladder) = 0;
};

// The enemy of the running game: one slot per runtime.
class PlayerEnemySlot {
public:
    explicit PlayerEnemySlot(engine::Runtime& /*runtime*/) {}

    // The enemy, or null when there is none.
    static PlayerEnemyPort* enemy();
    static void attach(PlayerEnemyPort& port, engine::Component& owner);
    static void detach(const engine::Component& owner);

    // The enemy's component on `object` itself, if it carries one.
    static PlayerEnemyPort* on(const engine::Object& object);

private:
    static PlayerEnemySlot& current();

    engine::PortSlot<PlayerEnemyPort> slot_;
};
