#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "tests/game/interface/InterfaceRecorders.h"
#include "tests/game/world/PlayerWorldFixture.h"
#include "tests/game/world/player/FakeEnemy.h"

namespace placestest {

// A runtime over tests/fixtures/places, started in its level (build index
// 3): a floor, a wardrobe to hide in, a ladder volume, a kart, the level's
// player placement and the window floor of the tutorial, with the player,
// look camera and joystick. A placement steps two frames, so that a physics
// step sees the player.
class PlacesTest : public worldtest::PlayerWorldTest {
protected:
    PlacesTest() : PlayerWorldTest("places", 2) {}
    void SetUp() override;

    worldtest::FakeEnemy& enemy();

    // What the HUD was told.
    interfacetest::InterfaceRecorders interface_;

private:
    engine::Ref<worldtest::FakeEnemy> enemy_;
};

} // namespace placestest
