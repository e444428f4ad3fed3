#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "tests/game/world/player/WorldFixture.h"

namespace worldtest {
namespace {

class PlayerInteractionTest : public WorldTest {
protected:
    // The camera's eyes are at 1.72; puts the item's near face `distance`
    // ahead of the camera on the ray.
    void itemAhead(const std::string& name, float distance)
    {
        engine::Object& item = object(name);
        // Held still, so the ray finds it where it was put.
        if (engine::Ref<engine::Rigidbody> body = item.getComponent<engine::Rigidbody>()) {
            body->setKinematic(true);
        }
        const engine::Vector3 eye = object("LookCamera").transform().position();
        item.transform().setPosition(eye + engine::Vector3{0.0f, 0.0f, distance + 0.15f});
        frames(2);
    }
};

TEST_F(PlayerInteractionTest, OnlyAnItemStrictlyNearerThanTheReachIsChosen)
{
    struct Case {
        float distance;
        bool chosen;
    };
    for (const Case& c : {Case{1.45f, true}, Case{1.5f, false}, Case{1.55f, false}, Case{0.6f, true}}) {
        // A fresh look each time: the button is hidden between cases.
        object("Map").transform().setPosition({50.0f, 5.0f, 50.0f});
        frames(2);
        ASSERT_FALSE(interaction().hasInteraction);
        itemAhead("Map", c.distance);
        EXPECT_EQ(interaction().hasInteraction, c.chosen) << c.distance;
        EXPECT_EQ(GameUIManager::isShown(ui().interactButton), c.chosen) << c.distance;
        // Whether chosen or not, the point hit is kept for a throw.
        EXPECT_NEAR(interaction().lastHitPosition.z,
                    object("LookCamera").transform().position().z + c.distance, 0.02f);
    }
}

TEST_F(PlayerInteractionTest, ShowsTheItemsNameActionAndIconOnTheButton)
{
    itemAhead("Map", 1.0f);
    ASSERT_TRUE(interaction().hasInteraction);
    EXPECT_EQ(interaction().currentInteractionItem.get(),
              object("Map").getComponent<InteractableItem>().get());
    EXPECT_EQ(ui().interactableTxt->text(), "Key");
    EXPECT_EQ(ui().interactButtonText->text(), "Take");
    EXPECT_EQ(ui().interactButton->findChild("Icon")->getComponent<engine::Image>()->sprite(),
              "sprites/map.png");
}

TEST_F(PlayerInteractionTest, AFirstHitThatIsNoUsableItemMeansNoItem)
{
    // The plaque stands in front of the item on a seen layer: the item is
    // never chosen, and the point hit is the plaque's.
    itemAhead("Map", 1.2f);
    object("Plaque").transform().setPosition(object("LookCamera").transform().position() +
                                             engine::Vector3{0.0f, 0.0f, 0.8f});
    object("Plaque").getComponent<InteractableItem>()->interactionAvailable = false;
    frames(2);
    EXPECT_FALSE(interaction().hasInteraction);
    EXPECT_FALSE(GameUIManager::isShown(ui().interactButton));
    EXPECT_EQ(ui().interactableTxt->text(), "");
    EXPECT_NEAR(interaction().lastHitPosition.z, object("LookCamera").transform().position().z + 0.75f,
                0.02f);
    // The item chosen before stays the current one, only not usable now.
    EXPECT_EQ(interaction().currentInteractionItem.get(),
              object("Map").getComponent<InteractableItem>().get());
}

TEST_F(PlayerInteractionTest, LayersOutsideTheMaskDoNotBlock)
{
    itemAhead("Map", 1.2f);
    // The ceiling's layer is not among the interaction layers.
    object("LowCeiling")
        .transform()
        .setPosition(object("LookCamera").transform().position() + engine::Vector3{0.0f, 0.0f, 1.0f});
    object("LowCeiling").transform().setLocalScale({0.1f, 0.1f, 0.1f});
    frames(2);
    EXPECT_TRUE(interaction().hasInteraction);
}

TEST_F(PlayerInteractionTest, LookingAwayAndBackRefillsTheButton)
{
    itemAhead("Map", 1.0f);
    ASSERT_TRUE(GameUIManager::isShown(ui().interactButton));
    interface_.hud->calls.clear();
    object("Map").transform().setPosition({50.0f, 5.0f, 50.0f});
    frames(2);
    EXPECT_FALSE(GameUIManager::isShown(ui().interactButton));
    // Looking at the open sky hits nothing: no point to throw toward.
    lookPitch(-80.0f);
    EXPECT_EQ(interaction().lastHitPosition, engine::Vector3{0.0f});
    EXPECT_FALSE(interaction().lastInteractionHit);
    lookPitch(0.0f);
    itemAhead("Map", 1.0f);
    EXPECT_TRUE(GameUIManager::isShown(ui().interactButton));
    const std::vector<std::string>& hud = interface_.hud->calls;
    EXPECT_NE(std::find(hud.begin(), hud.end(), "EnableInteractButton Take"), hud.end());
}

TEST_F(PlayerInteractionTest, WithoutCanInteractTheLastResultStaysAndTheHudIsCleared)
{
    itemAhead("Map", 1.0f);
    ASSERT_TRUE(interaction().hasInteraction);
    interaction().canInteract = false;
    object("Map").transform().setPosition({50.0f, 5.0f, 50.0f});
    frames(2);
    EXPECT_TRUE(interaction().hasInteraction);
    EXPECT_FALSE(GameUIManager::isShown(ui().interactButton));
}

} // namespace
} // namespace worldtest
