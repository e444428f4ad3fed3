/*
 * Takes the enemy's place in the game's ports, so that the player and level code under test meet
 * an enemy whose answers are plain fields. Information runs both ways: tests write the sight,
 * chase and ghost flags that the port's queries return, while game events fill in noises, hiding
 * and ladder state for tests to read. It attaches itself on waking and detaches when destroyed, so
 * the port follows the life of the component.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"

namespace worldtest {

// A stand-in enemy: answers what the test sets and records what the player
// and the level pieces tell him. The game's enemy while it lives; it hears
// the game's noises, the player's hiding (as the enemy answers it: seen
// when he is in sight and seen) and its own ladders.
class FakeEnemy : public engine::Component, public EnemyPort {
public:
    struct Noise {
        engine::Vector3 position;
        float distance = 0.0f;
        std::string surface;
    };

    void awake() override
    {
        GamePorts::current().enemy.attach(*this, *this);
        GameplayEvents& events = GameplayEvents::current();
        events.noiseMade.subscribe(
            [this](const NoiseMade& noise) {
                // Copied into a record of its own, so it can be read long after the event has
                // passed.
                noises.push_back({noise.position, noise.distance, noise.surfaceTag});
            },
            lifetime());
        events.playerHid.subscribe([this](const PlayerHid&) { onPlayerHid(); }, lifetime());
        // Only the current state is cleared on leaving; the count of hidings seen is kept.
        events.playerLeftHiding.subscribe([this](const PlayerLeftHiding&) { sawHiding = false; }, lifetime());
        events.ladderEntered.subscribe(
            [this](const LadderEntered& ladder) {
                // The event is sent for any climber, the player included, so the object's address
                // decides whether this climb is his.
                if (&ladder.climber == &object()) {
                    onLadder = true;
                    lastLadder = engine::Ref<engine::Component>{ladder.ladder};
                }
            },
            lifetime());
        events.ladderLeft.subscribe(
            [this](const LadderLeft& ladder) {
                if (&ladder.climber == &object()) {
                    onLadder = false;
                }
            },
            lifetime());
    }
    // Without this the port would go on pointing at a destroyed component.
    void onDestroy() override { GamePorts::current().enemy.detach(*this); }

    bool canSeePlayerNow() const override { return sees; }
    bool isGhostNow() const override { return ghostMode; }
    // He has no separate eyes: the object's own position serves, so tests place his eyes by moving
    // him.
    engine::Vector3 eyesPositionNow() const override { return transform().position(); }
    bool isFollowingPlayerNow() const override { return following; }
    bool isAttackingNow() const override { return attacking; }
    // Fixed answer; no field changes it.
    bool trappedPlayerOnBarrioNow() const override { return false; }
    bool sawPlayerHidingNow() const override { return sawHiding; }
    void OnEnterHiddingPlace() override { ++foundHidingCount; }
    void StartVuzInNewScene() override {}
    void PrepareVuzForChangeScene() override {}

    bool sees = false;
    // Set by the test and not worked out from positions; it counts only at the moment the player
    // hides.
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

private:
    void onPlayerHid()
    {
        // Both conditions are needed. In view but not seeing gives false, which also overwrites an
        // earlier true and leaves the count as it was.
        sawHiding = inFov && sees;
        sawHidingCount += sawHiding ? 1 : 0;
    }
};

} // namespace worldtest
