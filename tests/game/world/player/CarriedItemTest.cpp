/*
 * Follows a puzzle item through its whole time with the player: taken from the world, flown to the
 * hand, then thrown, used up or carried into the next level. At each stage the tests compare
 * several records that must agree: the item's own flags, the player's current item, the registry's
 * data, the layer, the parent transform and the drop button. Sounds and hint calls are read from
 * recorders, which a test clears when only later ones matter. Most tests begin with an item
 * already in the hand and step time until physics or the flight has finished.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "tests/game/world/player/WorldFixture.h"

namespace worldtest {
namespace {

bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class CarriedItemTest : public WorldTest {
protected:
    PuzleItemBehaviour& item(const std::string& name)
    {
        // Dereferences the lookup directly, so the name must belong to a scene object that carries
        // this component.
        return *object(name).getComponent<PuzleItemBehaviour>();
    }
    engine::Rigidbody& body(const std::string& name)
    {
        return *object(name).getComponent<engine::Rigidbody>();
    }
    // The player taps the item, and it flies to the hand.
    void take(const std::string& name)
    {
        item(name).Interact();
        // Twice the quarter second of the flight, so the item is in the hand when this returns.
        seconds(0.5);
    }
};

TEST_F(CarriedItemTest, TakingAnItemBringsItToTheHand)
{
    PuzleItemBehaviour& map = item("Map");
    map.Interact();
    EXPECT_TRUE(map.playerOwned);
    EXPECT_TRUE(player().carryingItem);
    EXPECT_EQ(player().currentItem.get(), &map);
    // While carried, the item is out of the simulation: no collider to push against the player,
    // and a kinematic body that gravity does not pull from the hand.
    EXPECT_FALSE(map.getComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(body("Map").isKinematic());
    EXPECT_EQ(object("Map").layer(), engine::LayerMask::nameToLayer("CarryingItem"));
    EXPECT_FALSE(object("EfectoBrillo").activeSelf());
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/grab.wav"});
    EXPECT_TRUE(has(interface_.hints->calls, "OnTakePuzleItem 2"));
    // On the way for a quarter of a second, then in the hand at its offset.
    EXPECT_FALSE(GameUIManager::isShown(ui().dropButton));
    seconds(0.5);
    EXPECT_EQ(object("Map").transform().parent(), &object("Hand").transform());
    // The offset is local to the hand, so it holds whichever way the player faces.
    EXPECT_NEAR(glm::distance(object("Map").transform().localPosition(), engine::Vector3{0.0f, 0.0f, 0.2f}),
                0.0f, 1e-5f);
    EXPECT_TRUE(GameUIManager::isShown(ui().dropButton));
    EXPECT_TRUE(InteractableItemsManager::instance->GetPuzleItemData(PuzleItemName::MAP)->isDirty);
}

TEST_F(CarriedItemTest, TappingAnItemAlreadyInTheHandDoesNothing)
{
    take("Map");
    // Drops the grab sound of the first take, so a sound found below could only come from the
    // second tap.
    audio_->clear();
    item("Map").Interact();
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(player().currentItem.get(), &item("Map"));
}

TEST_F(CarriedItemTest, TakingASecondItemThrowsTheFirst)
{
    take("Map");
    take("Pomo");
    EXPECT_EQ(player().currentItem.get(), &item("Pomo"));
    // Only one item can be held, so the first must lose its owner, its carrying layer and its
    // parent, as in a throw by hand.
    EXPECT_FALSE(item("Map").playerOwned);
    EXPECT_EQ(object("Map").layer(), engine::LayerMask::nameToLayer("PuzleItem"));
    EXPECT_EQ(object("Map").transform().parent(), nullptr);
}

TEST_F(CarriedItemTest, ThrowingAtNothingAimsTenUnitsAheadWithStrengthEight)
{
    take("Map");
    lookPitch(-60.0f);
    // A zero hit position means that the look ray met nothing; the throw then aims at a point
    // ahead instead of at a surface.
    ASSERT_EQ(interaction().lastHitPosition, engine::Vector3{0.0f});
    const engine::Transform& look = object("LookCamera").transform();
    const engine::Vector3 target = look.position() + look.forward() * 10.0f;
    // Worked out before the drop, while the item is still at the hand. Strength divided by mass
    // gives the speed, 8 / 0.5 = 16, along the line from the item to the target, not along the
    // look itself.
    const engine::Vector3 expected =
        glm::normalize(target - object("Map").transform().position()) * 8.0f / 0.5f;
    player().DropItem();
    frames(2);
    // One impulse of 8 on a body of 0.5: 16 units per second, less a little gravity.
    const engine::Vector3 velocity = body("Map").velocity();
    EXPECT_NEAR(velocity.x, expected.x, 0.05f);
    EXPECT_NEAR(velocity.z, expected.z, 0.05f);
    // The wider tolerance is for the speed gravity adds during the two frames; it does not act on
    // x and z.
    EXPECT_NEAR(velocity.y, expected.y, 0.6f);
    EXPECT_FALSE(body("Map").isKinematic());
    EXPECT_TRUE(object("Map").getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(item("Map").playerOwned);
    EXPECT_FALSE(player().carryingItem);
    EXPECT_FALSE(GameUIManager::isShown(ui().dropButton));
    EXPECT_TRUE(has(interface_.hints->calls, "OnDropItem 2"));
}

TEST_F(CarriedItemTest, ThrowingAtAWallUsesTheCurveAtTheItemsDistance)
{
    take("Map");
    // The wall is at z 7.9; walk up to 2 units from it.
    placePlayer({0.0f, 0.61f, 5.9f});
    seconds(0.5);
    ASSERT_NEAR(interaction().lastHitPosition.z, 7.9f, 0.01f);
    const engine::Vector3 hit = interaction().lastHitPosition;
    const engine::Vector3 from = object("Map").transform().position();
    // Read from the player's own curve, so retuning the curve does not break the test. The
    // distance runs from the item, not from the camera.
    const float strength = player().forceByDistance.evaluate(glm::distance(from, hit));
    const engine::Vector3 expected = glm::normalize(hit - from) * strength / 0.5f;
    player().DropItem();
    frames(2);
    // Height is left out of the comparison because gravity has already changed it.
    EXPECT_NEAR(body("Map").velocity().z, expected.z, 0.05f);
    EXPECT_NEAR(body("Map").velocity().x, expected.x, 0.05f);
}

TEST_F(CarriedItemTest, AnItemUsedUpLeavesTheHandAndOneKeptStays)
{
    take("Map");
    // Using an item asks whether it is consumed. The map is: it is switched off, marked used in
    // the registry and no longer offered for interaction.
    player().OnUseCurrentItem();
    EXPECT_FALSE(object("Map").activeSelf());
    EXPECT_FALSE(item("Map").interactionAvailable);
    EXPECT_TRUE(InteractableItemsManager::instance->GetPuzleItemData(PuzleItemName::MAP)->isUsed);
    EXPECT_FALSE(player().carryingItem);
    EXPECT_FALSE(GameUIManager::isShown(ui().dropButton));
    // A used item goes to this layer, unlike a thrown one, which goes to PuzleItem.
    EXPECT_EQ(object("Map").layer(), engine::LayerMask::nameToLayer("Interactable"));

    take("Pomo");
    // This item is not consumed by use, so the same call leaves it in the hand with the drop
    // button still shown.
    player().OnUseCurrentItem();
    EXPECT_TRUE(player().carryingItem);
    EXPECT_TRUE(object("Pomo").activeSelf());
    EXPECT_TRUE(GameUIManager::isShown(ui().dropButton));
}

TEST_F(CarriedItemTest, ADropWithoutAnItemDoesNothing)
{
    player().DropItem();
    EXPECT_FALSE(player().carryingItem);
    EXPECT_FALSE(has(interface_.hints->calls, "OnDropItem 2"));
}

TEST_F(CarriedItemTest, TheCarriedItemComesBackIntoTheHandInTheNextLevel)
{
    take("Map");
    // Finishing the scene with an item in hand records its name on the player and a travelling
    // flag in the registry; both are needed again after the load and are cleared once the item is
    // back.
    player().OnFinalize();
    EXPECT_EQ(player().travellingWithItemName, PuzleItemName::MAP);
    EXPECT_TRUE(
        InteractableItemsManager::instance->GetPuzleItemData(PuzleItemName::MAP)->travellingWithPlayer);
    EXPECT_FALSE(object("Map").activeSelf());
    world().loadScene(4);
    frames(2);
    // Stops here if the load did not happen, since the checks below would otherwise pass or fail
    // in the old level.
    ASSERT_EQ(world().activeScene().index, 4);
    // The player, its camera and the registry survived; the item with them.
    object("Player").setActive(true);
    // Cleared so that the empty list below proves the return to the hand makes no grab sound.
    audio_->clear();
    player().InitializeOnStartScene();
    EXPECT_TRUE(player().carryingItem);
    EXPECT_EQ(player().currentItem.get(), &item("Map"));
    EXPECT_TRUE(object("Map").activeSelf());
    // There is no wait before this check: unlike a tap, the return puts the item into the hand at
    // once, without a flight.
    EXPECT_EQ(object("Map").transform().parent(), &object("Hand").transform());
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(
        InteractableItemsManager::instance->GetPuzleItemData(PuzleItemName::MAP)->travellingWithPlayer);
    EXPECT_EQ(player().travellingWithItemName, PuzleItemName::NONE);
    // Back in the hand as a carried item: it can be dropped again.
    player().DropItem();
    EXPECT_FALSE(player().carryingItem);
    EXPECT_EQ(object("Map").transform().parent(), nullptr);
}

TEST_F(CarriedItemTest, PuttingAMissingItemInTheHandOnlyWarns)
{
    // The scene has no such item, so the call must leave the player empty-handed and not fail.
    player().SetPuzleItemNameInHand(PuzleItemName::CAT, true);
    EXPECT_FALSE(player().carryingItem);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no item CAT to put in the hand"));
}

TEST_F(CarriedItemTest, ALandingSoundsBySurfaceAndASlowBumpIsSilent)
{
    struct Case {
        // A point on the surface; the height is added to it, so the grass case starts at 0.01 + 2
        // = 2.01.
        engine::Vector3 dropAt;
        float height;
        bool heard;
    };
    // Dropped from a height onto the hard floor and the grass; set down
    // softly, it is silent.
    for (const Case& c : {Case{{-10.0f, 0.0f, -10.0f}, 2.0f, true}, Case{{20.0f, 0.01f, 0.0f}, 2.0f, true},
                          Case{{-10.0f, 0.0f, -10.0f}, 0.152f, false}}) {
        object("Pomo").transform().setPosition(c.dropAt + engine::Vector3{0.0f, c.height, 0.0f});
        // The same body is reused for each case, so the motion left from the last landing is
        // removed before the next fall.
        body("Pomo").setVelocity(engine::Vector3{0.0f});
        audio_->clear();
        seconds(1.0);
        // The message names the case by its x and height, as the loop would not otherwise show
        // which drop failed.
        EXPECT_EQ(has(sounds(), "sounds/land.wav"), c.heard) << c.dropAt.x << " " << c.height;
    }
}

} // namespace
} // namespace worldtest

namespace worldtest {
namespace {

TEST_F(CarriedItemTest, WalkingUpToTheShelfAimsAtTheItemAndTakesIt)
{
    joystick(0.0f, 1.0f);
    // The frame limit ends the walk if the item never comes into reach, and the assertion after it
    // then reports the failure.
    for (int frame = 0; frame < 128 && !interaction().hasInteraction; ++frame) {
        frames(1);
    }
    joystick(0.0f, 0.0f);
    ASSERT_TRUE(interaction().hasInteraction);
    // Measured along z only, the direction he walks: the item must be less than 1.65 from the
    // camera when it is first offered.
    EXPECT_LT(object("Map").transform().position().z - object("LookCamera").transform().position().z,
              1.5f + 0.15f);
    EXPECT_EQ(ui().interactableTxt->text(), "Key");
    // The interaction button's tap reaches the current item.
    interaction().currentInteractionItem->Interact();
    seconds(0.5);
    EXPECT_EQ(object("Map").transform().parent(), &object("Hand").transform());
    // Carried, it is on a layer the ray does not see.
    EXPECT_FALSE(interaction().hasInteraction);
}

} // namespace
} // namespace worldtest
