/*
 * Brings up the places level with a player in it for each test, and supplies the fake enemy on
 * demand.
 */
#include "tests/game/world/places/PlacesFixture.h"

#include "game/world/player/PlayerController.h"

namespace placestest {

void PlacesTest::SetUp()
{
    // Bound before the start, so the recorders are in the container when the level comes up.
    interface_.bindTo(runtime().container());
    start(3);
    frames(2);
    startPlayerInLevel();
    seconds(0.5);
}

worldtest::FakeEnemy& PlacesTest::enemy()
{
    // Created on first use, so a test that does not ask for him runs without an enemy.
    if (!enemy_) {
        enemy_ = world().createObject("Vuz")->addComponent<worldtest::FakeEnemy>();
    }
    return *enemy_;
}

} // namespace placestest
