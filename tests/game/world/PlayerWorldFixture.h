#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "tests/support/RuntimeTest.h"

class GameUIManager;
class PlayerController;
class PlayerInteraction;
class SimpleSmoothMouseLook;

namespace worldtest {

// A runtime test over a fixture level with the game's player in it (an
// object named "Player"), stepped in frames of 1/64 s: the player, his
// interaction and look, the HUD, his input and where he stands.
class PlayerWorldTest : public enginetest::RuntimeTest {
protected:
    static constexpr double kFrame = 1.0 / 64.0;
    // How far the player's capsule centre stands above his feet.
    static constexpr float kCentreAboveFeet = 0.62f;

    // Each placement steps `settleFrames` frames, so that the physics (and
    // the look) see the player where he was put.
    PlayerWorldTest(std::string fixture, int settleFrames);

    PlayerController& player();
    PlayerInteraction& interaction();
    SimpleSmoothMouseLook& look();
    GameUIManager& ui();

    // The player starts in the level with the HUD shown, as a run's
    // arrival does.
    void startPlayerInLevel();

    // The frame's input, held until changed.
    void input(const engine::InputState& state);
    // Holds the on-screen joystick at (x, y); (0, 0) lets it go.
    void joystick(float x, float y);

    // Stands the player with his capsule's centre at `centre`, then steps
    // the settling frames.
    void placePlayer(const engine::Vector3& centre);
    // Stands the player with his feet at `feet`, then steps the settling frames.
    void placePlayerFeet(const engine::Vector3& feet);

private:
    int settleFrames_;
};

} // namespace worldtest
