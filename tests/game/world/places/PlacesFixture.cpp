#include "tests/game/world/places/PlacesFixture.h"

#include "engine/core/Transform.h"
#include "engine/input/PlayerInput.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

namespace placestest {

void PlacesTest::SetUp()
{
    interface_.bindTo(runtime().container());
    start(3);
    frames(2, kFrame);
    player().InitializeOnStartScene();
    seconds(0.5);
}

void PlacesTest::joystick(float x, float y)
{
    engine::InputState state;
    state.joystick = {x, y};
    runtime().service<engine::PlayerInput>().publish(state);
}

void PlacesTest::placePlayer(const engine::Vector3& position)
{
    object("Player").transform().setPosition(position);
    frames(2, kFrame);
}

PlayerController& PlacesTest::player()
{
    return *PlayerController::instance;
}

SimpleSmoothMouseLook& PlacesTest::look()
{
    return *SimpleSmoothMouseLook::instance;
}

GameUIManager& PlacesTest::ui()
{
    return *GameUIManager::instance;
}

worldtest::FakeEnemy& PlacesTest::enemy()
{
    if (!enemy_) {
        enemy_ = world().createObject("Vuz")->addComponent<worldtest::FakeEnemy>();
    }
    return *enemy_;
}

} // namespace placestest
