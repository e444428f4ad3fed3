/*
 * Brings up the enemy's level for each test and supplies the lookups by object name and the
 * helpers that start and place him.
 */
#include "tests/game/world/enemy/EnemyFixture.h"

#include "engine/core/Transform.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"
#include "game/world/enemy/WaypointBehaviour.h"

namespace enemytest {

void EnemyTest::SetUp()
{
    start(0);
    frames(2, kFrame);
}

VuzBehaviour& EnemyTest::vuz()
{
    return component<VuzBehaviour>("Vuz");
}

VuzSceneController& EnemyTest::scene()
{
    return component<VuzSceneController>("VuzScene");
}

WayPointsZoneBehaviour& EnemyTest::zone(const std::string& name)
{
    return component<WayPointsZoneBehaviour>(name);
}

WaypointBehaviour& EnemyTest::waypoint(const std::string& name)
{
    return component<WaypointBehaviour>(name);
}

void EnemyTest::startVuz()
{
    scene().StartVuzDelayed();
    // One frame lets what the start sets off take effect before the test goes on.
    frames(1, kFrame);
}

void EnemyTest::placeVuz(const engine::Vector3& position, float yaw)
{
    VuzBehaviour& enemy = vuz();
    enemy.transform().setPosition(position);
    enemy.transform().setEulerAngles(engine::Vector3{0.0f, yaw, 0.0f});
    // Read after the move, so the path movement takes over the new place; otherwise it would go on
    // from where he stood before.
    enemy.setSimulatedPosition(enemy.feetPosition());
}

} // namespace enemytest
