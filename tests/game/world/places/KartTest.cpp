/*
 * Puts the player into the kart and takes him out by each way there is: leaving, an enemy attack,
 * the level closing and the scene's finish. While he drives, his body and the look camera hang
 * under the kart, which belongs to the level, and his own movement, look and interaction are off.
 * So each way out has to detach both objects and switch those abilities back on before the level
 * can take them along.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/flow/GameManager.h"
#include "game/world/places/KartController.h"
#include "game/world/places/PlayerSceneController.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/places/PlacesFixture.h"

namespace placestest {
namespace {

class KartTest : public PlacesTest {
protected:
    // Valid only while a level with a kart is open; the instance is empty once that level has
    // closed.
    KartController& kart() { return *KartController::instance; }
    // Where the seated player's origin belongs: one unit above the seat's. Computed at each call,
    // so it follows the moving kart.
    engine::Vector3 seatTop() { return object("Seat").transform().position() + engine::math::up; }
    void getIn()
    {
        kart().Interact();
        // Stops getIn only; the calling test runs on after a failure.
        ASSERT_TRUE(kart().driving());
    }
};

TEST_F(KartTest, GettingInSeatsThePlayerMountsTheCameraAndTakesTheJoystick)
{
    getIn();
    engine::Object& body = object("Player");
    engine::Object& camera = object("LookCamera");
    EXPECT_TRUE(player().onCar);
    EXPECT_EQ(body.transform().parent(), &object("Kart").transform());
    EXPECT_LT(glm::distance(body.transform().position(), seatTop()), 1e-4f);
    EXPECT_FALSE(body.getComponent<engine::CharacterController>()->enabled());
    EXPECT_EQ(camera.transform().parent(), &object("KartCam").transform());
    // Zero relative to the mount, so the camera sits exactly on it and moves with the kart.
    EXPECT_EQ(camera.transform().localPosition(), engine::Vector3{0.0f});
    EXPECT_FALSE(look().canLook);
    EXPECT_FALSE(PlayerInteraction::instance->canInteract);
    EXPECT_TRUE(object("KartLights").activeSelf());

    const float kartStart = object("Kart").transform().position().z;
    joystick(0.0f, 1.0f);
    seconds(2.0);
    joystick(0.0f, 0.0f);
    const float driven = object("Kart").transform().position().z - kartStart;
    // Over 4 units in 2 seconds, so an average above 2 units per second from a standstill.
    EXPECT_GT(driven, 4.0f) << "the kart drives forward";
    EXPECT_LT(glm::distance(body.transform().position(), seatTop()), 1e-4f) << "the player rides along";
}

TEST_F(KartTest, GettingOutPutsThePlayerBesideTheSeatAndTheCameraBackAtHisEyes)
{
    getIn();
    kart().LeaveKart();
    engine::Object& body = object("Player");
    engine::Object& camera = object("LookCamera");
    EXPECT_FALSE(kart().driving());
    EXPECT_FALSE(player().onCar);
    EXPECT_EQ(body.transform().parent(), nullptr);
    // Having no parent is not enough: an object must also be marked as a survivor, or the next
    // scene load would remove it with the level.
    EXPECT_TRUE(world().isSurvivor(body));
    EXPECT_TRUE(world().isSurvivor(camera));
    EXPECT_LT(glm::distance(body.transform().position(), seatTop()), 1e-4f);
    EXPECT_TRUE(body.getComponent<engine::CharacterController>()->enabled());
    EXPECT_LT(glm::distance(camera.transform().position(), object("Eyes").transform().position()), 1e-4f);
    // The look takes over the kart's heading with a level pitch, so the view does not jump back to
    // where he looked before getting in.
    EXPECT_NEAR(look().desiredX, object("Kart").transform().eulerAngles().y, 0.01f);
    EXPECT_FLOAT_EQ(look().desiredY, 0.0f);
    EXPECT_TRUE(look().canLook);
    EXPECT_TRUE(PlayerInteraction::instance->canInteract);
    EXPECT_FALSE(object("KartLights").activeSelf());
}

TEST_F(KartTest, TheKartIsHeardEverySecondUnlessTheGameIsInGhostMode)
{
    // Three noises in 2.5 seconds fit one on getting in and one after each full second, at 0, 1
    // and 2.
    const struct {
        GameMode mode;
        std::size_t noises;
    } cases[] = {{GameMode::NORMAL, 3}, {GameMode::GHOST, 0}};
    for (const auto& c : cases) {
        GameManager::instance->selectedGameMode = c.mode;
        enemy().noises.clear();
        getIn();
        seconds(2.5);
        kart().LeaveKart();
        // Waits on after he is out, before the count is checked: a kart left standing must add no
        // more noises.
        seconds(2.0);
        ASSERT_EQ(enemy().noises.size(), c.noises);
        for (const worldtest::FakeEnemy::Noise& noise : enemy().noises) {
            EXPECT_FLOAT_EQ(noise.distance, 2.0f);
            EXPECT_EQ(noise.surface, "");
        }
    }
}

TEST_F(KartTest, TheEnemysAttackTakesThePlayerOutOfTheKart)
{
    getIn();
    enemy().attacking = true;
    // Nobody calls LeaveKart here; the kart has to notice the attack by itself within a few
    // frames.
    seconds(0.1);
    EXPECT_FALSE(kart().driving());
    EXPECT_EQ(object("Player").transform().parent(), nullptr);
    EXPECT_TRUE(world().isSurvivor(object("LookCamera")));
}

TEST_F(KartTest, ALevelClosingWhileHeDrivesKeepsThePlayerAndTheCamera)
{
    // Taken before the level closes, so the checks below are about these very objects. A reference
    // to a destroyed object would test false.
    engine::Ref<engine::Object> body = world().findObject("Player");
    engine::Ref<engine::Object> camera = world().findObject("LookCamera");
    getIn();
    // The level is replaced with the player still seated, so the closing kart itself has to
    // release him and the camera.
    world().loadScene(4);
    frames(2, kFrame);
    ASSERT_TRUE(body);
    ASSERT_TRUE(camera);
    EXPECT_FALSE(KartController::instance);
    // The same player component as before, not one made anew with the next level.
    EXPECT_EQ(PlayerController::instance.get(), body->getComponent<PlayerController>().get());
    EXPECT_FALSE(player().onCar);
    EXPECT_TRUE(look().canLook);
}

TEST_F(KartTest, FinishingTheSceneFromTheKartTakesHimOutFirst)
{
    getIn();
    PlayerSceneController::instance->PreparePlayerForChangeScene();
    EXPECT_FALSE(kart().driving());
    // Out of the kart he is a survivor again; switching him off for the change does not alter
    // that.
    EXPECT_TRUE(world().isSurvivor(object("Player")));
    EXPECT_FALSE(object("Player").activeSelf()) << "finished for the scene change";
}

TEST_F(KartTest, AKartWithoutItsMountsCannotBeDriven)
{
    // Without the camera mount the kart refuses before it changes anything: the player is not
    // marked as in a car, and a warning tells why.
    kart().camPosition = {};
    kart().Interact();
    EXPECT_FALSE(kart().driving());
    EXPECT_FALSE(player().onCar);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "the kart cannot be driven"));
}

} // namespace
} // namespace placestest
