#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "tests/game/interface/InterfaceRecorders.h"
#include "tests/game/world/player/FakeEnemy.h"
#include "tests/support/RuntimeTest.h"

class PlayerController;
class SimpleSmoothMouseLook;
class GameUIManager;

namespace placestest {

// A runtime over tests/fixtures/places, started in its level (build index
// 3): a floor, a wardrobe to hide in, a ladder volume, a kart, the level's
// player placement and the window floor of the tutorial, with the player,
// look camera and joystick. Stepped in frames of 1/64 s.
class PlacesTest : public enginetest::RuntimeTest {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    PlacesTest() : RuntimeTest("places") {}
    void SetUp() override;

    void seconds(double duration) { RuntimeTest::seconds(duration, kFrame); }
    void joystick(float x, float y);
    // Stands the player there and lets a physics step see him.
    void placePlayer(const engine::Vector3& position);

    PlayerController& player();
    SimpleSmoothMouseLook& look();
    GameUIManager& ui();
    worldtest::FakeEnemy& enemy();

    // What the HUD was told.
    interfacetest::InterfaceRecorders interface_;

private:
    engine::Ref<worldtest::FakeEnemy> enemy_;
};

} // namespace placestest
