#include "tests/game/world/enemy/EnemyFixture.h"

#include "engine/core/Transform.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"
#include "game/world/enemy/WaypointBehaviour.h"
#include "game/world/player/PlayerController.h"

namespace enemytest {

void EnemyTest::SetUp()
{
    start(0);
    frames(2, kFrame);
}

void EnemyTest::seconds(double duration)
{
    RuntimeTest::seconds(duration, kFrame);
}

VuzBehaviour& EnemyTest::vuz()
{
    return component<VuzBehaviour>("Vuz");
}

VuzSceneController& EnemyTest::scene()
{
    return component<VuzSceneController>("VuzScene");
}

PlayerController& EnemyTest::player()
{
    return component<PlayerController>("Player");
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
    frames(1, kFrame);
}

void EnemyTest::placeVuz(const engine::Vector3& position, float yaw)
{
    VuzBehaviour& enemy = vuz();
    enemy.transform().setPosition(position);
    enemy.transform().setEulerAngles(engine::Vector3{0.0f, yaw, 0.0f});
    enemy.setSimulatedPosition(enemy.feetPosition());
}

void EnemyTest::placePlayer(const engine::Vector3& position)
{
    player().transform().setPosition(position);
    // Enough frames for a physics step, which reports the zone he is in.
    frames(2, kFrame);
}

} // namespace enemytest
