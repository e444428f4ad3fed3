/*
 * Gives world tests short calls to the player, his input and the HUD in a loaded level.
 * placePlayerFeet() goes through placePlayer() and joystick() through input(), so settling and
 * publishing each happen in one place.
 */
#include "tests/game/world/PlayerWorldFixture.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/input/PlayerInput.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

namespace worldtest {

PlayerWorldTest::PlayerWorldTest(std::string fixture, int settleFrames)
    : RuntimeTest(std::move(fixture)), settleFrames_(settleFrames)
{
    useFrame(kFrame);
}

PlayerController& PlayerWorldTest::player()
{
    return component<PlayerController>("Player");
}

PlayerInteraction& PlayerWorldTest::interaction()
{
    return component<PlayerInteraction>("Player");
}

SimpleSmoothMouseLook& PlayerWorldTest::look()
{
    // Null when no loaded scene holds the camera; throwing ends the test with a readable cause
    // instead of a null dereference.
    if (!SimpleSmoothMouseLook::instance) {
        throw std::runtime_error("no look camera in the loaded scenes");
    }
    return *SimpleSmoothMouseLook::instance;
}

void PlayerWorldTest::startPlayerInLevel()
{
    player().InitializeOnStartScene();
    ui().Initialize();
}

GameUIManager& PlayerWorldTest::ui()
{
    if (!GameUIManager::instance) {
        throw std::runtime_error("no HUD in the loaded scenes");
    }
    return *GameUIManager::instance;
}

void PlayerWorldTest::input(const engine::InputState& state)
{
    runtime().service<engine::PlayerInput>().publish(state);
}

void PlayerWorldTest::joystick(float x, float y)
{
    // A fresh state: whatever else an earlier input() held goes back to its default.
    engine::InputState state;
    state.joystick = {x, y};
    input(state);
}

void PlayerWorldTest::placePlayer(const engine::Vector3& centre)
{
    player().transform().setPosition(centre);
    frames(settleFrames_);
}

void PlayerWorldTest::placePlayerFeet(const engine::Vector3& feet)
{
    // Feet at y = 0 put the centre at y = 0.62.
    placePlayer(feet + engine::Vector3{0.0f, kCentreAboveFeet, 0.0f});
}

} // namespace worldtest
