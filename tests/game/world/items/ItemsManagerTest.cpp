/*
 * Follows the puzzle items from their creation under the manager through placement, carrying,
 * dropping, level changes and the final reset. Each test opens and leaves levels through the
 * fixture and then compares two sides of the same item: its record, which remembers flags and
 * locations, and its instance, the object shown in the scene. Leaving a level writes to the record
 * and entering one reads it, so the order of those calls decides what a test sees. Tests that loop
 * over cases reset the manager at the end of each round, so that the next starts as a new run.
 */
#include <glm/geometric.hpp>

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GamePlayController.h"
#include "game/shared/GamePorts.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "tests/game/world/items/ItemsFixture.h"

namespace itemstest {
namespace {

using ItemsManagerTest = ItemsTest;

// Positions count as equal when strictly less than 0.001 units apart, which absorbs rounding: x
// 1.0 and 1.0005 match, 1.0 and 1.002 do not.
bool near(const engine::Vector3& a, const engine::Vector3& b)
{
    return glm::distance(a, b) < 1e-3f;
}

// Where an item placed from a start location should be.
void expectAtLocation(const PuzleItemBehaviour& item, const PuzleItemLocationByScene& location,
                      const std::string& holderName)
{
    // This ASSERT returns from the helper only, so the position checks are skipped for an item
    // that is not shown while the calling test continues.
    ASSERT_TRUE(item.object().activeInHierarchy()) << item.object().name();
    if (holderName.empty()) {
        // In the level, not among the manager's put-away instances.
        EXPECT_EQ(item.object().parentObject(), nullptr) << item.object().name();
        EXPECT_TRUE(near(item.transform().position(), location.startLocation.position));
    } else {
        // Must be fatal, as the next line dereferences the parent.
        ASSERT_NE(item.object().parentObject(), nullptr);
        EXPECT_EQ(item.object().parentObject()->name(), holderName);
        // With a holder the same start position is read relative to that holder; without one it is
        // a world position.
        EXPECT_TRUE(near(item.transform().localPosition(), location.startLocation.position));
    }
}

// A stand-in enemy: whether he has trapped the player in the first level.
class TrappingEnemy : public EnemyPort {
public:
    bool canSeePlayerNow() const override { return false; }
    bool isGhostNow() const override { return false; }
    engine::Vector3 eyesPositionNow() const override { return engine::Vector3{0.0f}; }
    bool isFollowingPlayerNow() const override { return false; }
    bool isAttackingNow() const override { return false; }
    // The one answer a test can vary; the others stay false so that nothing else about the enemy
    // affects where an item goes.
    bool trappedPlayerOnBarrioNow() const override { return trapped; }
    bool sawPlayerHidingNow() const override { return false; }
    void OnEnterHiddingPlace() override {}
    void StartVuzInNewScene() override {}
    void PrepareVuzForChangeScene() override {}
    // Read at each call, so a test can change it while the enemy is attached.
    bool trapped = false;
};

TEST_F(ItemsManagerTest, EveryTemplatedRecordGetsOneInactiveInstanceUnderTheManager)
{
    InteractableItemsManager& manager = items();
    // Must be fatal, since the loop below indexes the instances by the position of the expected
    // names.
    ASSERT_EQ(manager.puzleItemInstances.size(), 4u);
    const std::vector<std::pair<PuzleItemName, std::string>> expected{
        {PuzleItemName::MAP, "PuzleItem_Map"},
        {PuzleItemName::TIRACHINAS, "PuzleItem_Slingshot"},
        {PuzleItemName::POMO, "PuzleItem_Pomo"},
        {PuzleItemName::LLAVE_PUERTA_EMERGENCIA, "PuzleItem_Key"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PuzleItemBehaviour& instance = *manager.puzleItemInstances[i];
        EXPECT_EQ(instance.itemName, expected[i].first);
        EXPECT_EQ(instance.object().name(), expected[i].second);
        EXPECT_FALSE(instance.object().activeSelf());
        EXPECT_EQ(instance.object().parentObject(), &manager.object());
        // The record and the manager's list have to point at the same object; a second copy would
        // let the flags and the shown item drift apart.
        EXPECT_EQ(record(expected[i].first).instance.get(), &instance.object());
        EXPECT_EQ(instance.nameKey, record(expected[i].first).nameKey) << "bound to its record";
    }
    // A record without a template keeps its first location as chosen.
    ASSERT_TRUE(record(PuzleItemName::CANDLES).sceneLocation.has_value());
    EXPECT_EQ(record(PuzleItemName::CANDLES).sceneLocation->scene, GameScene::CINE);
}

TEST_F(ItemsManagerTest, ANewRunPlacesEachItemAtASeededLocationAndTheSlingshotAtItsFirst)
{
    // Every seed draws the map's and the knob's indices in record order; the
    // slingshot draws nothing. The seeds cover the map in the open, in the
    // drawer and in the other level.
    int inTheOpen = 0;
    int inTheDrawer = 0;
    int elsewhere = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        runtime().random().reseed(seed);
        // A second generator with the same seed predicts the manager's draws. It matches only
        // while both draw in the same order and with the same ranges: first the map's index, then
        // the knob's.
        engine::SeededRandom expected(seed);
        const int mapIndex = expected.range(0, 4);
        const int knobIndex = expected.range(0, 2);
        // Cleared for each seed, so the holder warning checked below must come from this round and
        // not from an earlier one.
        log_.clear();
        enterLevel(3, true);

        const PuzleItemData& map = record(PuzleItemName::MAP);
        ASSERT_TRUE(map.sceneLocation.has_value());
        EXPECT_EQ(map.sceneLocation->startLocation.position,
                  map.locations[static_cast<std::size_t>(mapIndex)].startLocation.position);
        // Only a location in the level just opened shows the item; holder 1 is the drawer here,
        // and the map's other locations in this level count as in the open.
        if (map.sceneLocation->scene == GameScene::BARRIO) {
            const bool inDrawer = map.sceneLocation->holderID == 1;
            ++(inDrawer ? inTheDrawer : inTheOpen);
            expectAtLocation(item(PuzleItemName::MAP), *map.sceneLocation, inDrawer ? "Drawer" : "");
        } else {
            ++elsewhere;
            EXPECT_FALSE(item(PuzleItemName::MAP).object().activeSelf())
                << "its location is in another level";
        }
        expectAtLocation(item(PuzleItemName::TIRACHINAS), record(PuzleItemName::TIRACHINAS).locations[0], "");
        const PuzleItemData& knob = record(PuzleItemName::POMO);
        EXPECT_EQ(knob.sceneLocation->scene, knob.locations[static_cast<std::size_t>(knobIndex)].scene);
        if (knobIndex == 0) {
            // Its holder (7) is not in this level: the pose counts as world.
            expectAtLocation(item(PuzleItemName::POMO), knob.locations[0], "");
            EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no item holder 7 for POMO"));
        }
        // Without locations and never moved: never shown.
        EXPECT_FALSE(item(PuzleItemName::LLAVE_PUERTA_EMERGENCIA).object().activeSelf());
        // Leaving and then resetting drops the chosen locations, so the next seed makes its own
        // draws instead of keeping these.
        leaveLevel();
        items().ResetData();
    }
    // Guards the branches above: if the 16 seeds missed one of the three outcomes, its checks
    // would have passed without ever running.
    EXPECT_GT(inTheOpen, 0);
    EXPECT_GT(inTheDrawer, 0);
    EXPECT_GT(elsewhere, 0);
}

TEST_F(ItemsManagerTest, AnItemInTheHandCrossesIntoTheNextLevelAndOneLeftThereWaitsAtItsPose)
{
    runtime().random().reseed(3);
    enterLevel(3, true);
    // The reference stays good across the level changes below because the instance belongs to the
    // manager, which lives for the whole run.
    PuzleItemBehaviour& slingshot = item(PuzleItemName::TIRACHINAS);
    slingshot.OnTakeItem(true);
    // 20 frames of 1/64 s are 0.3125 s, time for the item to reach the hand before that is
    // asserted.
    frames(20);
    ASSERT_TRUE(player().carryingItem);

    leaveLevel();
    // The flag lives only between two levels: leaving with the item in the hand sets it, and the
    // arrival that puts the item back in the hand clears it.
    EXPECT_TRUE(record(PuzleItemName::TIRACHINAS).travellingWithPlayer);
    enterLevel(4, false);
    EXPECT_EQ(player().currentItem.get(), &slingshot) << "back in the hand in the next level";
    EXPECT_FALSE(record(PuzleItemName::TIRACHINAS).travellingWithPlayer);
    EXPECT_TRUE(slingshot.object().activeInHierarchy());

    // Dropped in the second level and left there.
    placePlayerFeet({3.0f, 0.0f, 3.0f});
    player().DropItem();
    // Lets the item come to rest first; a pose read while it was still falling would not be the
    // one it is left at.
    seconds(2.0);
    const engine::Vector3 leftAt = slingshot.transform().position();
    leaveLevel();
    EXPECT_EQ(record(PuzleItemName::TIRACHINAS).tempLocation.scene, GameScene::CASETA);

    // The detour through the first level checks both halves of the rule: the item stays hidden
    // where it does not lie, and its remembered pose outlasts a level that did not show it.
    enterLevel(3, false);
    EXPECT_FALSE(slingshot.object().activeSelf()) << "it lies in the other level";
    leaveLevel();
    enterLevel(4, false);
    EXPECT_TRUE(slingshot.object().activeInHierarchy());
    EXPECT_TRUE(near(slingshot.transform().position(), leftAt)) << "where it was left";
    engine::Ref<engine::Rigidbody> body = slingshot.getComponent<engine::Rigidbody>();
    // Kinematic, so physics cannot move it away from the restored pose.
    EXPECT_TRUE(body && body->isKinematic());
}

// One way of leaving the first level and what the second level should then show.
struct SlingshotCase {
    const char* name;
    // Picked up in the first level; dropped again there unless inHand is set.
    bool moved;
    bool trapped;
    // Needs moved as well, since the item is only taken in that branch.
    bool inHand;
    // Where it shows in the second level: its second location, or not at all.
    bool atSecondLocation;
};

TEST_F(ItemsManagerTest, LeavingTheFirstLevelFreeMovesTheSlingshotOnUnlessItTravels)
{
    const SlingshotCase cases[] = {
        {"untouched", false, false, false, true},
        {"moved in the first level", true, false, false, true},
        {"trapped by the enemy", false, true, false, false},
        {"in the hand", true, false, true, false},
    };
    TrappingEnemy enemy;
    for (const SlingshotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the level is entered and left unchanged until after the next one is open, so
        // the manager gets the same answer whenever it asks.
        enemy.trapped = c.trapped;
        GamePorts::current().enemy.attach(enemy, items());
        enterLevel(3, true);
        PuzleItemBehaviour& slingshot = item(PuzleItemName::TIRACHINAS);
        if (c.moved) {
            slingshot.OnTakeItem(true);
            frames(20);
            if (!c.inHand) {
                player().DropItem();
                seconds(1.0);
            }
        }
        leaveLevel();
        enterLevel(4, false);
        const PuzleItemData& data = record(PuzleItemName::TIRACHINAS);
        if (c.atSecondLocation) {
            // Holds for the slingshot that was picked up and dropped too: once moved on to its
            // second location it counts as untouched there.
            EXPECT_FALSE(data.isDirty);
            expectAtLocation(slingshot, data.locations[1], "");
        } else if (c.inHand) {
            EXPECT_EQ(player().currentItem.get(), &slingshot);
        } else {
            EXPECT_FALSE(slingshot.object().activeSelf());
        }
        // The enemy is attached anew in each round, so each round also has to detach him.
        GamePorts::current().enemy.detach(items());
        // Empties the hand before leaving. In the last case the slingshot would otherwise travel
        // on with the player.
        player().DropItem();
        leaveLevel();
        items().ResetData();
    }
}

TEST_F(ItemsManagerTest, AUsedConsumableNeverComesBack)
{
    runtime().random().reseed(1);
    enterLevel(3, true);
    PuzleItemData& map = record(PuzleItemName::MAP);
    map.isUsed = true;
    // Overwrites whatever seed 1 drew, so the result does not hang on the draw: the map has a
    // valid location and only isUsed keeps it away.
    map.sceneLocation = map.locations[0];
    leaveLevel();
    enterLevel(3, false);
    EXPECT_FALSE(item(PuzleItemName::MAP).object().activeSelf());
}

TEST_F(ItemsManagerTest, AnItemIsReadyForTheCemeteryUsedOrOncePickedUpInTheVanThereOrCarried)
{
    enterLevel(3, true);
    // The record's fields as they are set before asking, and the answer expected. The rows fit one
    // rule: used is enough alone; otherwise the item must be dirty and also in the van, travelling
    // or left in the cemetery. So dirty with CINE gives false, and the van flag without dirty
    // gives false too.
    struct Case {
        const char* name;
        bool used, dirty, van, travelling;
        GameScene leftIn;
        bool ready;
    };
    const Case cases[] = {
        {"untouched", false, false, false, false, GameScene::MENU, false},
        {"used", true, false, false, false, GameScene::MENU, true},
        {"left in the van", false, true, true, false, GameScene::BARRIO, true},
        {"left in the cemetery", false, true, false, false, GameScene::CEMENTERIO, true},
        {"left in another level", false, true, false, false, GameScene::CINE, false},
        {"carried out of the level", false, true, false, true, GameScene::BARRIO, true},
        {"not picked up, only flagged in the van", false, false, true, false, GameScene::MENU, false},
    };
    // A record without a template has no instance, so the answers can come from the fields set
    // here alone.
    PuzleItemData& candles = record(PuzleItemName::CANDLES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        candles.isUsed = c.used;
        candles.isDirty = c.dirty;
        candles.insideVan = c.van;
        candles.travellingWithPlayer = c.travelling;
        candles.tempLocation.scene = c.leftIn;
        EXPECT_EQ(items().readyForTheCemeteryNow(PuzleItemName::CANDLES), c.ready);
    }
    // An unknown name is answered with false and a warning, not with an exception.
    EXPECT_FALSE(items().readyForTheCemeteryNow(PuzleItemName::COMIDA_GATO)) << "no such record";
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no item record for COMIDA_GATO"));

    // Asked before and after the pick-up, so the change can only come from the item being taken;
    // no level is left in between.
    EXPECT_FALSE(items().readyForTheCemeteryNow(PuzleItemName::TIRACHINAS));
    item(PuzleItemName::TIRACHINAS).OnTakeItem(true);
    frames(20);
    EXPECT_TRUE(items().readyForTheCemeteryNow(PuzleItemName::TIRACHINAS))
        << "in the hand, not yet carried out";
}

TEST_F(ItemsManagerTest, ResettingForgetsTheRunAndPutsEveryInstanceAway)
{
    enterLevel(3, true);
    item(PuzleItemName::TIRACHINAS).OnTakeItem(true);
    frames(20);
    // Puts different leftovers on different records, so that a reset which missed a flag or
    // handled only the carried item would show up below.
    PuzleItemData& knob = record(PuzleItemName::POMO);
    knob.isUsed = true;
    knob.insideVan = true;
    record(PuzleItemName::MAP).travellingWithPlayer = true;
    item(PuzleItemName::MAP).interactionAvailable = false;
    player().DropItem();

    items().ResetData();

    const int interactable = engine::LayerMask::nameToLayer("Interactable");
    // Runs over the records, including those that have no instance; the second loop then checks
    // the instances themselves.
    for (const PuzleItemData& data : items().puzleItems) {
        SCOPED_TRACE(engine::enumName(data.name));
        EXPECT_FALSE(data.isDirty);
        EXPECT_FALSE(data.isUsed);
        EXPECT_FALSE(data.insideVan);
        EXPECT_FALSE(data.travellingWithPlayer);
        // MENU stands for not having been left in a level.
        EXPECT_EQ(data.tempLocation.scene, GameScene::MENU);
        // An empty choice lets the next new run pick a location again.
        EXPECT_FALSE(data.sceneLocation.has_value());
    }
    for (const engine::Ref<PuzleItemBehaviour>& instance : items().puzleItemInstances) {
        SCOPED_TRACE(instance->object().name());
        EXPECT_FALSE(instance->object().activeSelf());
        EXPECT_TRUE(instance->interactionAvailable);
        EXPECT_FALSE(instance->playerOwned);
        EXPECT_TRUE(instance->getComponent<engine::Collider>()->enabled());
        EXPECT_TRUE(instance->getComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(instance->object().layer(), interactable);
        // The first child is checked as well, because a layer set on the parent alone would leave
        // the child on its old one.
        EXPECT_EQ(instance->object().child(0).layer(), interactable);
    }
}

} // namespace
} // namespace itemstest
