#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "game/world/doors/ContainerBehaviour.h"
#include "tests/game/interface/InterfaceRecorders.h"
#include "tests/game/world/PlayerWorldFixture.h"
#include "tests/game/world/player/FakeEnemy.h"

namespace doorstest {

// The sound files of the fixture's door sound groups.
inline const std::string kOpen = "sounds/door-open.wav";
inline const std::string kClose = "sounds/door-close.wav";
inline const std::string kTry = "sounds/door-try.wav";

// A runtime over tests/fixtures/doors, started in its level of doors (build
// index 3) with the player placed, stepped in frames of 1/64 s, with the
// sounds and the noises heard by the enemy recorded. A placement steps half
// a second, so that the look settles too.
class DoorsTest : public worldtest::PlayerWorldTest {
protected:
    DoorsTest() : PlayerWorldTest("doors", 32) {}
    void SetUp() override;

    ContainerBehaviour& container(const std::string& name) { return component<ContainerBehaviour>(name); }
    // Steps frames until the container reaches `state`; the frames stepped,
    // or -1 when it does not within `limit`.
    int framesUntilState(const ContainerBehaviour& box, ContainerState state, int limit = 256);
    // Whether the container's own navigation cut is switched on.
    bool cutOn(const std::string& name);

    using PlayerWorldTest::placePlayer;
    // Stands the player's feet at `feet`, its look turned to `yaw` degrees.
    void placePlayer(const engine::Vector3& feet, float yaw);
    // The player takes the key item lying in the level into the hand.
    void takeKey();
    // What the message line was asked since the start.
    const std::vector<std::string>& messages() const;

    // Sound groups' files started since the last clear, in order.
    std::vector<std::string> sounds() const { return audio_->startedFiles(); }
    void clearSounds() { audio_->clear(); }

    // The noises the containers made for the enemy since the start (the
    // player's footsteps, which he hears too, left out).
    std::vector<worldtest::FakeEnemy::Noise> noises() const;
    void clearNoises() { enemy_->noises.clear(); }

private:
    std::shared_ptr<engine::RecordingAudioOutput> audio_;
    engine::Ref<worldtest::FakeEnemy> enemy_;
    interfacetest::InterfaceRecorders interface_;
};

} // namespace doorstest
