#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/world/player/PlayerEnemyPort.h"

namespace worldtest {

// A stand-in enemy: answers what the test sets and records what the player
// and the level pieces tell him. Attached to the enemy slot while it lives.
class FakeEnemy : public engine::Component, public PlayerEnemyPort {
public:
    struct Noise {
        engine::Vector3 position;
        float distance = 0.0f;
        std::string surface;
    };

    void awake() override { PlayerEnemySlot::attach(*this, *this); }
    void onDestroy() override { PlayerEnemySlot::detach(*this); }

    bool canSeePlayer() const override { return sees; }
    bool PlayerInFOV() const override { return inFov; }
    bool ghost() const override { return ghostMode; }
    engine::Vector3 eyesPosition() const override { return transform().position(); }
    bool isFollowingPlayer() const override { return following; }
    bool isAttacking() const override { return attacking; }
    bool sawPlayerHiding() const override { return sawHiding; }
    void setSawPlayerHiding(bool saw) override { sawHiding = saw; }
    void OnSawPlayerHidding() override
    {
        sawHiding = true;
        ++sawHidingCount;
    }
    void OnEnterHiddingPlace() override { ++foundHidingCount; }
    void AddNoise(const engine::Vector3& position, float distance, const std::string& surfaceTag) override
    {
        noises.push_back({position, distance, surfaceTag});
    }
    void setOnLadder(bool on) override { onLadder = on; }
    void setLastLadder(engine::Component& ladder) override
    {
        lastLadder = engine::Ref<engine::Component>{ladder};
    }

    bool sees = false;
    bool inFov = false;
    bool ghostMode = false;
    bool following = false;
    bool attacking = false;
    bool sawHiding = false;
    int sawHidingCount = 0;
    int foundHidingCount = 0;
    bool onLadder = false;
    engine::Ref<engine::Component> lastLadder;
    std::vector<Noise> noises;
};

} // namespace worldtest
