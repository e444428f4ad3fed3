/*
 * Walks the player in and out of a wardrobe and checks what each side learns: the HUD's hide
 * button, the player's movement and look, and the fake enemy. Standing in the place makes it the
 * player's current one, and the hide click then works on that place, in and out by turns. The
 * enemy's flags are set before the click or the step they should influence, since the place reads
 * them at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/GameUIManager.h"
#include "game/world/places/HiddingPlaceBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/places/PlacesFixture.h"

namespace placestest {
namespace {

const engine::Vector3 kInWardrobe{5.0f, 0.62f, 0.0f};
const engine::Vector3 kOutside{0.0f, 0.62f, 0.0f};

class HidingTest : public PlacesTest {
protected:
    HiddingPlaceBehaviour& wardrobe() { return *object("Wardrobe").getComponent<HiddingPlaceBehaviour>(); }
    // One handler for both directions: the first click hides him, the next brings him out.
    void clickHide() { GamePlayController::instance->OnClickHide(); }
};

TEST_F(HidingTest, StandingInThePlaceOffersItAndLeavingItTakesTheButtonAway)
{
    placePlayer(kInWardrobe);
    EXPECT_TRUE(GameUIManager::isShown(ui().hideButton));
    EXPECT_EQ(player().currentHiddingPlace.get(), &wardrobe());
    placePlayer(kOutside);
    EXPECT_FALSE(GameUIManager::isShown(ui().hideButton));
    // The last place entered stays his current one.
    EXPECT_EQ(player().currentHiddingPlace.get(), &wardrobe());
}

TEST_F(HidingTest, WhileHeStaysTheButtonIsOfferedEveryStepUntilTheEnemyAttacks)
{
    placePlayer(kInWardrobe);
    ASSERT_TRUE(GameUIManager::isShown(ui().hideButton));
    // The HUD hidden meanwhile (its shown flag cannot tell): the next steps
    // offer the button again.
    interface_.hud->calls.clear();
    ui().HideGameUI();
    frames(4, kFrame);
    ASSERT_EQ(interface_.hud->calls.front(), "HideGameUI");
    // A lower bound, as offers follow the steps in which he stays in the place and need not match
    // the four frames.
    EXPECT_GE(std::count(interface_.hud->calls.begin(), interface_.hud->calls.end(), "OnEnterHidingPlace"),
              2);

    enemy().attacking = true;
    // Cleared after the attack begins, so earlier offers do not count against the expected zero.
    interface_.hud->calls.clear();
    frames(4, kFrame);
    EXPECT_EQ(std::count(interface_.hud->calls.begin(), interface_.hud->calls.end(), "OnEnterHidingPlace"),
              0);
}

TEST_F(HidingTest, WhileTheEnemyAttacksTheHideButtonIsNotOffered)
{
    enemy().attacking = true;
    placePlayer(kInWardrobe);
    EXPECT_FALSE(GameUIManager::isShown(ui().hideButton));
    // The place is recorded even though it is not offered; only the button depends on the attack.
    EXPECT_EQ(player().currentHiddingPlace.get(), &wardrobe());
}

TEST_F(HidingTest, TheHideButtonHidesThePlayerAtThePlacesCameraAndBringsHimOutAtItsWayOut)
{
    // Both are needed for the enemy to notice the hiding; with inFov false he misses it, even
    // while sees is true.
    enemy().sees = true;
    enemy().inFov = true;
    placePlayer(kInWardrobe);
    clickHide();
    EXPECT_TRUE(player().isHidden);
    EXPECT_TRUE(wardrobe().isHiddenHere);
    EXPECT_FALSE(player().canMove);
    EXPECT_FALSE(object("Player").getComponent<engine::CharacterController>()->enabled());
    EXPECT_FALSE(look().canLook);
    EXPECT_EQ(enemy().sawHidingCount, 1) << "he saw the player hide";
    const engine::Transform& camPoint = object("WardrobeCam").transform();
    EXPECT_LT(glm::distance(object("LookCamera").transform().position(), camPoint.position()), 1e-4f);

    // Hidden, he neither walks nor looks, and the camera stays at the place.
    const engine::Vector3 hiddenAt = object("Player").transform().position();
    // Pushes the stick and drags the look for a full second, so that a block on only one of them
    // would show as movement or turning.
    joystick(0.0f, 1.0f);
    look().DoOrbit({100.0f, 0.0f});
    seconds(1.0);
    joystick(0.0f, 0.0f);
    EXPECT_EQ(object("Player").transform().position(), hiddenAt);
    EXPECT_NEAR(object("LookCamera").transform().eulerAngles().y, 180.0f, 0.01f);
    EXPECT_LT(glm::distance(object("LookCamera").transform().position(), camPoint.position()), 1e-4f);

    clickHide();
    EXPECT_FALSE(player().isHidden);
    EXPECT_FALSE(wardrobe().isHiddenHere);
    EXPECT_TRUE(player().canMove);
    EXPECT_TRUE(look().canLook);
    EXPECT_TRUE(object("Player").getComponent<engine::CharacterController>()->enabled());
    EXPECT_FALSE(enemy().sawHiding);
    // He comes out at the place's own exit point and not where he stood when he clicked.
    EXPECT_LT(
        glm::distance(object("Player").transform().position(), object("WardrobeExit").transform().position()),
        1e-4f);
    EXPECT_LT(
        glm::distance(object("LookCamera").transform().position(), object("Eyes").transform().position()),
        1e-4f);
    // The look angles are reset along with the camera; leftover ones would turn it away again at
    // the next look input.
    EXPECT_FLOAT_EQ(look().desiredY, 0.0f) << "out looking level";
    EXPECT_NEAR(look().desiredX, 180.0f, 0.01f);
    // The gameplay controller heard both.
    EXPECT_EQ(std::count(interface_.hud->calls.begin(), interface_.hud->calls.end(), "UpdateHideUI"), 2);
}

TEST_F(HidingTest, ComingOutTheButtonStaysOnlyWhileHeIsStillInsideThePlace)
{
    // Local exit points of the wardrobe: z -3 lies outside the place and takes the button away, z
    // 0.5 is still inside and keeps it.
    const struct {
        engine::Vector3 wayOut;
        bool offered;
    } cases[] = {{{0.0f, -0.38f, -3.0f}, false}, {{0.0f, -0.38f, 0.5f}, true}};
    for (const auto& c : cases) {
        object("WardrobeExit").transform().setLocalPosition(c.wayOut);
        placePlayer(kInWardrobe);
        clickHide();
        ASSERT_TRUE(player().isHidden);
        clickHide();
        // Gives the place time to notice whether he is still in it.
        frames(2, kFrame);
        EXPECT_EQ(GameUIManager::isShown(ui().hideButton), c.offered) << "way out at z " << c.wayOut.z;
        // Steps out, so that the next case enters the place afresh.
        placePlayer(kOutside);
    }
}

TEST_F(HidingTest, HidingUnseenClearsWhatTheEnemySawBefore)
{
    // A leftover from an earlier hiding. Hiding unseen has to clear it, or the enemy would search
    // a place he never saw used.
    enemy().sawHiding = true;
    enemy().sees = true;
    enemy().inFov = false;
    placePlayer(kInWardrobe);
    clickHide();
    EXPECT_TRUE(player().isHidden);
    EXPECT_FALSE(enemy().sawHiding);
    EXPECT_EQ(enemy().sawHidingCount, 0);
}

TEST_F(HidingTest, TheEnemyWalkingIntoThePlaceHeSawThePlayerHideInFindsHim)
{
    enemy().sees = true;
    enemy().inFov = true;
    placePlayer(kInWardrobe);
    clickHide();
    ASSERT_TRUE(player().isHidden);
    engine::Object& vuz = enemy().object();
    // The fake enemy gets the tag and a body before he is moved to z 0.8, inside the place, so
    // that he can be met there as the enemy.
    vuz.setTag("Vuz");
    vuz.addComponent<engine::CharacterController>();
    vuz.transform().setPosition({5.0f, 1.0f, 0.8f});
    seconds(0.1);
    // Not an exact count, since finding may repeat while he stays in the place.
    EXPECT_GT(enemy().foundHidingCount, 0);

    // Not having seen the hiding, he walks through without finding anything.
    enemy().foundHidingCount = 0;
    // He is not moved, so this flag is the only difference between finding the player and passing
    // by.
    enemy().sawHiding = false;
    seconds(0.1);
    EXPECT_EQ(enemy().foundHidingCount, 0);
}

TEST_F(HidingTest, WithoutAHidingPlaceTheButtonOnlyWarns)
{
    // The player has not been placed in the wardrobe, so he has no current place and the click
    // must leave him as he is.
    clickHide();
    EXPECT_FALSE(player().isHidden);
}

} // namespace
} // namespace placestest
