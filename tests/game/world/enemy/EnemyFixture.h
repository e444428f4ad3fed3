#pragma once

#include <string>

#include "engine/core/Math.h"
#include "tests/game/world/PlayerWorldFixture.h"

class VuzBehaviour;
class VuzSceneController;
class WayPointsZoneBehaviour;
class WaypointBehaviour;

namespace enemytest {

// The enemy's grey-box level (tests/fixtures/enemy): zones A and B joined,
// a start room off A and a zone behind a locked door off B, a wall in zone
// A, the player standing still in zone B. Frames of 1/64 s; a placement of
// the player steps two, so that a physics step reports the zone he is in.
class EnemyTest : public worldtest::PlayerWorldTest {
protected:
    EnemyTest() : PlayerWorldTest("enemy", 2) {}
    void SetUp() override;

    VuzBehaviour& vuz();
    VuzSceneController& scene();
    WayPointsZoneBehaviour& zone(const std::string& name);
    WaypointBehaviour& waypoint(const std::string& name);

    // Starts the enemy as the level's controller does once its delay is over.
    void startVuz();
    // Stands him with his origin at `position`, turned `yaw` degrees from +z.
    void placeVuz(const engine::Vector3& position, float yaw);
};

} // namespace enemytest
