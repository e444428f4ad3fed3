#pragma once

#include <string>

#include "engine/core/Math.h"
#include "tests/support/RuntimeTest.h"

class PlayerController;
class VuzBehaviour;
class VuzSceneController;
class WayPointsZoneBehaviour;
class WaypointBehaviour;

namespace enemytest {

// The enemy's grey-box level (tests/fixtures/enemy): zones A and B joined,
// a start room off A and a zone behind a locked door off B, a wall in zone
// A, the player standing still in zone B. Frames of 1/64 s.
class EnemyTest : public enginetest::RuntimeTest {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    EnemyTest() : RuntimeTest("enemy") {}
    void SetUp() override;

    void seconds(double duration);
    VuzBehaviour& vuz();
    VuzSceneController& scene();
    PlayerController& player();
    WayPointsZoneBehaviour& zone(const std::string& name);
    WaypointBehaviour& waypoint(const std::string& name);

    // Starts the enemy as the level's controller does once its delay is over.
    void startVuz();
    // Stands him with his origin at `position`, turned `yaw` degrees from +z.
    void placeVuz(const engine::Vector3& position, float yaw);
    // Stands the player with his capsule's centre at `position`.
    void placePlayer(const engine::Vector3& position);
};

} // namespace enemytest
