/*
 * Drives hint zones by calling their trigger handlers directly with tagged colliders, so the test
 * does not depend on a physics step. The outcome is read in two places: the near puzzle kept by
 * the registry, and the calls recorded by the interface's hints. Those calls pile up through the
 * whole test, so the order of the steps matters: bodies that must be ignored come first, then the
 * player, then the completed puzzle.
 */
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/interface/HintsWindowController.h"
#include "game/world/puzzles/HintPuzleTrigger.h"
#include "game/world/puzzles/PuzlesManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

// A puzzle registry with an open puzzle and a completed one, a hint zone
// around each, and the hint window that hears the zones' notices.
class HintZoneTest : public FlowTest {
protected:
    void SetUp() override
    {
        toMenu();
        registry = world().createObject("Puzles")->addComponent<PuzlesManager>().get();
        for (const auto& [name, completed] :
             {std::pair{PuzleName::PLACE_MAP, false}, std::pair{PuzleName::READ_MAP, true}}) {
            GamePuzle puzle;
            puzle.scene = GameScene::BARRIO;
            puzle.puzleName = name;
            puzle.completed = completed;
            registry->puzles.push_back(puzle);
        }
        world().createObject("Hints")->addComponent<HintsWindowController>();
        openZone = zone(PuzleName::PLACE_MAP);
        completedZone = zone(PuzleName::READ_MAP);
    }

    HintPuzleTrigger* zone(PuzleName puzle)
    {
        engine::Ref<HintPuzleTrigger> made =
            world().createObject("Zone " + engine::enumName(puzle))->addComponent<HintPuzleTrigger>();
        // The puzzle is assigned after the component is added, so whatever the zone does on being
        // added runs before it knows its puzzle.
        made->puzleName = puzle;
        return made.get();
    }
    engine::Collider& colliderTagged(const std::string& tag)
    {
        engine::Ref<engine::Object> body = world().createObject("Body " + tag);
        body->setTag(tag);
        return *body->addComponent<engine::BoxCollider>();
    }
    const std::vector<std::string>& notices() const { return interface_.hints->calls; }

    PuzlesManager* registry = nullptr;
    HintPuzleTrigger* openZone = nullptr;
    HintPuzleTrigger* completedZone = nullptr;
};

TEST_F(HintZoneTest, OnlyThePlayerEntersOrLeavesTheZoneOfAPuzzleNotCompleted)
{
    // The lower-case "player" is there to show that the tag comparison respects case.
    for (const std::string tag : {"Untagged", "Enemy", "PuzleItem", "player"}) {
        engine::Collider& other = colliderTagged(tag);
        openZone->onTriggerEnter(other);
        EXPECT_EQ(registry->playerNearPuzle, PuzleName::NONE) << tag;
        openZone->onTriggerExit(other);
    }
    // Both handlers ran for each of the four bodies, so an empty list covers leaving as well as
    // entering.
    EXPECT_TRUE(notices().empty());

    engine::Collider& player = colliderTagged("Player");
    openZone->onTriggerEnter(player);
    EXPECT_EQ(registry->playerNearPuzle, PuzleName::PLACE_MAP);
    openZone->onTriggerExit(colliderTagged("Enemy"));
    EXPECT_EQ(registry->playerNearPuzle, PuzleName::PLACE_MAP) << "another body leaving changes nothing";
    openZone->onTriggerExit(player);
    EXPECT_EQ(registry->playerNearPuzle, PuzleName::NONE);
    // The whole list is compared, so a notice from the enemy's exit would show up as a third item.
    EXPECT_EQ(notices(), (std::vector<std::string>{"OnEnterPuzleZone 3", "OnLeavePuzleZone -1"}));

    // A completed puzzle's zone changes neither the near puzzle nor the alert.
    completedZone->onTriggerEnter(player);
    EXPECT_EQ(registry->playerNearPuzle, PuzleName::NONE);
    EXPECT_EQ(notices().size(), 2u);
}

} // namespace
} // namespace flowtest
