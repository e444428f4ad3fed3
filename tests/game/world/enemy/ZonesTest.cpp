/*
 * Checks how a patrol chooses its next zone and waypoint, and how the enemy is started and
 * stopped. A zone's door decides whether the zone is open, the open zones limit the random choice,
 * and his own zone and last waypoint are what he falls back on. Random choices are drawn many
 * times and compared as whole sets, so a forbidden zone shows as an extra name and a lost one as a
 * missing name. Tests that need him awake call startVuz or wait out the one-second start, then set
 * his zone, last waypoint or a door by hand to make the outcome certain.
 */
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/shared/GamePorts.h"
#include "game/world/doors/ContainerBehaviour.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/enemy/WayPointsDoorZones.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"
#include "game/world/enemy/WayPointsZoneKinds.h"
#include "game/world/enemy/WaypointBehaviour.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

using State = ContainerBehaviour::ContainerState;

class ZonesTest : public EnemyTest {
protected:
    // Returns the live component, so a write to its state changes what IsAccesible of LockedZone
    // answers at the next call, with no frame in between.
    ContainerBehaviour& lockedDoor() { return component<ContainerBehaviour>("LockedDoor"); }

    // The names of the zones a patrol may pick in many draws.
    template <class Pick>
    std::set<std::string> picks(Pick pick)
    {
        std::set<std::string> names;
        // With two equally likely zones, 200 draws would miss one of them with a chance of about 2
        // to the power of -199, so a set with a name missing points to the rule and not to bad
        // luck.
        for (int i = 0; i < 200; ++i) {
            const engine::Ref<WayPointsZoneBehaviour> chosen = pick();
            // An empty choice becomes the name "none", so it fails the set comparison instead of
            // being dereferenced.
            names.insert(chosen ? chosen->object().name() : "none");
        }
        return names;
    }

    ContainerBehaviour& addDoor(const std::string& name, State state)
    {
        // The world has to keep this object alive: callers go on using the returned component
        // after both local references are gone.
        engine::Ref<engine::Object> door = world().createObject(name);
        engine::Ref<ContainerBehaviour> container = door->addComponent<ContainerBehaviour>();
        container->state = state;
        return *container;
    }
};

TEST_F(ZonesTest, TheEnemyStartsOneSecondAfterBeingAskedAtAStartPositionInHisStartZone)
{
    EXPECT_FALSE(vuz().object().activeSelf());
    scene().StartVuzInNewScene();
    // The two waits bracket the delay: still off at 0.9 s, on at 0.9 + 0.2 = 1.1 s. An immediate
    // start fails the first check and a late one the second.
    seconds(0.9);
    EXPECT_FALSE(vuz().object().activeSelf());
    seconds(0.2);
    ASSERT_TRUE(vuz().object().activeSelf());
    EXPECT_EQ(vuz().currentZone.get(), &zone("ZoneA"));
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    EXPECT_EQ(vuz().lastTarget, VuzTarget::RANDOM);
    const engine::Vector3 at = vuz().transform().position();
    EXPECT_NEAR(at.x, -8.0f, 0.05f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
}

TEST_F(ZonesTest, ZoneKindsOpenByTheStateOfTheirDoors)
{
    struct Case {
        State door;
        bool locked;    // WayPointsZoneLocked
        bool secretary; // WayPointsZoneSecretary
    };
    // The two kinds differ in one row: CLOSED_BLOCKED shuts the locked zone but not the
    // secretary's. CLOSED_WITH_KEY shuts both, and the other four states open both, also while the
    // door is still moving.
    const Case cases[] = {
        {State::OPENED, true, true},
        {State::CLOSED, true, true},
        {State::CLOSED_WITH_KEY, false, false},
        {State::CLOSED_BLOCKED, false, true},
        {State::CLOSING, true, true},
        {State::OPENING, true, true},
    };
    engine::Ref<engine::Object> holder = world().createObject("Zones");
    engine::Ref<WayPointsZoneSecretary> secretary = holder->addComponent<WayPointsZoneSecretary>();
    // The cast is unchecked, so the zone named LockedZone has to be a WayPointsZoneLocked. Sharing
    // its door with the secretary's zone lets one state write drive both answers.
    WayPointsZoneLocked& locked = static_cast<WayPointsZoneLocked&>(zone("LockedZone"));
    secretary->door = locked.door;
    for (const Case& each : cases) {
        lockedDoor().state = each.door;
        EXPECT_EQ(locked.IsAccesible(), each.locked) << engine::enumName(each.door);
        EXPECT_EQ(secretary->IsAccesible(), each.secretary) << engine::enumName(each.door);
    }
    EXPECT_TRUE(zone("ZoneA").IsAccesible());
    EXPECT_FALSE(zone("StartRoom").IsAccesible());
    // These two kinds get no door here, yet the first answers closed and the second open: their
    // answer does not come from the table above.
    EXPECT_FALSE(holder->addComponent<WayPointsZoneLockedByObras>()->IsAccesible());
    EXPECT_TRUE(holder->addComponent<VuzDadZoneBehaviour>()->IsAccesible());
}

TEST_F(ZonesTest, TheStoreOpensAsSoonAsOneOfItsThreeDoorsIsNoLongerLockedWithAKey)
{
    engine::Ref<engine::Object> holder = world().createObject("Store");
    engine::Ref<WayPointsZoneStore> store = holder->addComponent<WayPointsZoneStore>();
    ContainerBehaviour& first = addDoor("StoreDoor1", State::CLOSED_WITH_KEY);
    ContainerBehaviour& second = addDoor("StoreDoor2", State::CLOSED_WITH_KEY);
    ContainerBehaviour& third = addDoor("StoreDoor3", State::CLOSED_WITH_KEY);
    store->door = engine::Ref<ContainerBehaviour>{first};
    store->door2 = engine::Ref<ContainerBehaviour>{second};
    store->door3 = engine::Ref<ContainerBehaviour>{third};
    EXPECT_FALSE(store->IsAccesible());
    // Changing the third door alone shows that it is asked too, not just the first. CLOSED_BLOCKED
    // is enough to open the store, while the same state keeps a WayPointsZoneLocked shut.
    third.state = State::CLOSED_BLOCKED;
    EXPECT_TRUE(store->IsAccesible());
}

TEST_F(ZonesTest, AZoneThatLostItsDoorCountsAsOpenAndIsLogged)
{
    engine::Ref<engine::Object> holder = world().createObject("Doorless");
    engine::Ref<WayPointsZoneLocked> doorless = holder->addComponent<WayPointsZoneLocked>();
    // A missing door leaves the zone open to patrols; the warning is what tells of the lost
    // reference.
    EXPECT_TRUE(doorless->IsAccesible());
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "the zone has no door"));
}

TEST_F(ZonesTest, APatrolNeverPicksHisOwnZoneNorAClosedOne)
{
    startVuz();
    // Set after the start, so the zone to be left out is known whatever the start chose.
    vuz().currentZone = engine::Ref<WayPointsZoneBehaviour>{zone("ZoneA")};
    // ZoneA is his own, StartRoom is closed and LockedZone is behind its locked door, which leaves
    // ZoneB.
    EXPECT_EQ(picks([&] { return scene().GetRandomZone(); }), (std::set<std::string>{"ZoneB"}));
    // B's neighbours are his own zone and a locked one: he stays where he is.
    EXPECT_EQ(picks([&] { return scene().GetRandomZoneConnection(zone("ZoneB")); }),
              (std::set<std::string>{"ZoneA"}));
    // Unlocking the door opens the zone behind it to the patrols.
    lockedDoor().state = State::CLOSED;
    EXPECT_EQ(picks([&] { return scene().GetRandomZone(); }), (std::set<std::string>{"LockedZone", "ZoneB"}));
    // Now B has an open neighbour other than his own zone, so the fallback to ZoneA no longer
    // applies and ZoneA drops out of the set.
    EXPECT_EQ(picks([&] { return scene().GetRandomZoneConnection(zone("ZoneB")); }),
              (std::set<std::string>{"LockedZone"}));
}

TEST_F(ZonesTest, WithNoOtherOpenZoneHeStaysInHisOwn)
{
    startVuz();
    vuz().currentZone = engine::Ref<WayPointsZoneBehaviour>{zone("ZoneA")};
    // His own zone and two closed ones: the draw has no candidate left and must return his own
    // zone rather than an empty reference.
    scene().zones = {vuz().currentZone, engine::Ref<WayPointsZoneBehaviour>{zone("StartRoom")},
                     engine::Ref<WayPointsZoneBehaviour>{zone("LockedZone")}};
    EXPECT_EQ(picks([&] { return scene().GetRandomZone(); }), (std::set<std::string>{"ZoneA"}));
    EXPECT_EQ(picks([&] { return scene().GetRandomZoneConnection(zone("StartRoom")); }),
              (std::set<std::string>{"ZoneA"}));
}

TEST_F(ZonesTest, ASwitchedOffEnemyGetsNoZone)
{
    // startVuz is not called in this test, so he is still switched off. The choice comes back
    // empty, and StartRandomWay then leaves his state at NONE instead of starting a leg.
    EXPECT_FALSE(scene().GetRandomZone());
    vuz().lastTarget = VuzTarget::RANDOM;
    vuz().StartRandomWay();
    EXPECT_EQ(vuz().state, VuzState::NONE);
}

TEST_F(ZonesTest, AWaypointOtherThanTheLastOneIsChosen)
{
    startVuz();
    vuz().lastWaypoint = engine::Ref<WaypointBehaviour>{waypoint("A1")};
    for (int i = 0; i < 50; ++i) {
        // ZoneA holds two waypoints, so leaving out A1 makes A2 certain. If A1 could still be
        // drawn evenly, 50 rounds in a row would pass with a chance of 2 to the power of -50.
        ASSERT_EQ(zone("ZoneA").GetRandomWayPoint().get(), &waypoint("A2"));
    }
    // One waypoint: back to the same point; none: his last one.
    vuz().lastWaypoint = engine::Ref<WaypointBehaviour>{waypoint("S1")};
    EXPECT_EQ(zone("StartRoom").GetRandomWayPoint().get(), &waypoint("S1"));
    engine::Ref<WayPointsZoneBehaviour> empty =
        world().createObject("EmptyZone")->addComponent<WayPointsZoneBehaviour>();
    // The fallback is his last waypoint even though S1 belongs to another zone, so a caller may be
    // given a point outside the zone it asked.
    EXPECT_EQ(empty->GetRandomWayPoint().get(), &waypoint("S1"));
}

TEST_F(ZonesTest, WaypointsJoinTheZoneAboveThemWithTheirAuthoredState)
{
    ASSERT_EQ(zone("ZoneA").wps.size(), 2u);
    EXPECT_EQ(waypoint("A1").state, VuzState::IDLE);
    EXPECT_EQ(waypoint("A2").state, VuzState::LOOKING_AROUND);
    EXPECT_EQ(scene().zones.size(), 4u);
}

TEST_F(ZonesTest, ThePlayersZoneFollowsHimAndTheEnemysFollowsTheEnemy)
{
    // He is not started until further down: the player's zone is tracked while the enemy is off.
    EXPECT_EQ(vuz().playerZone().get(), &zone("ZoneB"));
    placePlayer({0.0f, 0.62f, 14.0f});
    // Zone changes are read after a few frames, not right after the move.
    frames(2, kFrame);
    EXPECT_EQ(vuz().playerZone().get(), &zone("StartRoom"));
    startVuz();
    placeVuz({8.0f, 0.02f, 0.0f}, 0.0f);
    frames(3, kFrame);
    EXPECT_EQ(vuz().currentZone.get(), &zone("ZoneB"));
}

TEST_F(ZonesTest, TheEnableZoneStartsTheEnemyOnlyOnTheFirstEntryWhileHeIsOff)
{
    engine::Ref<WayPointsZoneEnableVuz> enabling =
        world().createObject("EnableZone")->addComponent<WayPointsZoneEnableVuz>();
    enabling->OnPlayerEntered();
    EXPECT_TRUE(enabling->vuzEnabled);
    seconds(1.1);
    EXPECT_TRUE(vuz().object().activeSelf());
    // Again, and with the enemy already running: nothing is scheduled.
    enabling->OnPlayerEntered();
    // Clearing the flag by hand leaves the running enemy as the one reason not to schedule a
    // start; the entry before it was stopped with the flag still set.
    enabling->vuzEnabled = false;
    enabling->OnPlayerEntered();
    // No time passes after the two entries, so a start scheduled by either would still be pending
    // here.
    EXPECT_FALSE(scene().isInvoking("StartVuzDelayed"));
}

TEST_F(ZonesTest, LeavingTheSceneSwitchesHimOffAndForgetsTheZones)
{
    startVuz();
    scene().PrepareVuzForChangeScene();
    // No frame runs in between, so the call itself must switch him off, empty the zones and take
    // away moving and searching.
    EXPECT_FALSE(vuz().object().activeSelf());
    EXPECT_TRUE(scene().zones.empty());
    EXPECT_FALSE(vuz().canMove());
    EXPECT_FALSE(vuz().canSearch());
}

TEST_F(ZonesTest, AnEmptyZoneOrALostWaypointFallsBackToHisPatrolWithAWarning)
{
    placePlayer({0.0f, 0.62f, 14.0f});
    startVuz();
    engine::Ref<WayPointsZoneBehaviour> empty =
        world().createObject("EmptyZone")->addComponent<WayPointsZoneBehaviour>();
    vuz().currentZone = engine::Ref<WayPointsZoneBehaviour>{zone("ZoneA")};
    // An empty zone hands back his last waypoint, as shown above, so that has to be cleared too or
    // the patrol would still find a target.
    vuz().lastWaypoint = {};
    scene().zones = {vuz().currentZone, empty};
    // Being started may have left a FinishIdle pending. Cancelling it first means that the one
    // found below was scheduled by the fallback.
    vuz().cancelInvoke("FinishIdle");
    vuz().StartRandomWay();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "has no waypoint"));
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    EXPECT_TRUE(vuz().isInvoking("FinishIdle"));

    placeVuz({-8.0f, 0.02f, 0.0f}, 90.0f);
    vuz().StartRandomWay(waypoint("A2"));
    // Two frames get the leg under way before its target is destroyed, so the loss is met while
    // walking and not when the leg is set up.
    frames(2, kFrame);
    world().destroy(object("A2"));
    // The wait ends when he leaves RANDOM_WAY, or after 64 * 20 = 1280 frames at the latest; in
    // that case the checks below fail.
    framesUntil([&] { return vuz().state != VuzState::RANDOM_WAY; }, 64 * 20, kFrame);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "the waypoint of the patrol leg is gone"));
    EXPECT_EQ(vuz().state, VuzState::IDLE);
}

} // namespace
} // namespace enemytest

namespace enemytest {
namespace {

// The gameplay controller reaches the level's enemy side only through his
// port: asked there, he starts a second later and is switched off before
// the level closes; a level without an enemy side only warns.
TEST_F(ZonesTest, TheGameplayPortStartsAndStopsHimThroughTheLevelsEnemySide)
{
    EnemyPort* port = GamePorts::current().enemy.get();
    ASSERT_TRUE(port);
    port->StartVuzInNewScene();
    EXPECT_TRUE(scene().isInvoking("StartVuzDelayed"));
    seconds(1.1);
    ASSERT_TRUE(vuz().object().activeSelf());
    port->PrepareVuzForChangeScene();
    EXPECT_FALSE(vuz().object().activeSelf());
    EXPECT_TRUE(scene().zones.empty());

    world().destroy(scene().object());
    seconds(0.1);
    // The same port is asked again after the controller it passed the calls to is destroyed, so it
    // has to notice the loss and must not depend on the controller for its own life.
    port->StartVuzInNewScene();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no enemy scene controller in this level"));
}

} // namespace
} // namespace enemytest
