#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayPorts.h"
#include "game/interface/GameUIManager.h"
#include "game/world/places/PlayerSceneController.h"
#include "game/world/player/Joystick.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/places/PlacesFixture.h"

namespace placestest {
namespace {

// A tutorial standing at one step, recording the steps ended.
class FakeTutorial : public engine::Component, public GameplayTutorialPort {
public:
    void awake() override { GameplayPorts::current().tutorial.attach(*this, *this); }
    void onDestroy() override { GameplayPorts::current().tutorial.detach(*this); }
    TutorialStepName currentStep() const override { return step; }
    void OnEndStep(TutorialStepName ended) override { endedSteps.push_back(ended); }

    TutorialStepName step = TutorialStepName::LOOK_AROUND;
    std::vector<TutorialStepName> endedSteps;
};

class PlacementTest : public PlacesTest {
protected:
    PlayerSceneController& placement() { return *PlayerSceneController::instance; }
    FakeTutorial& tutorialAt(TutorialStepName step)
    {
        FakeTutorial& tutorial = *world().createObject("Tutorial")->addComponent<FakeTutorial>();
        tutorial.step = step;
        GameManager::instance->tutorialEnabled = true;
        return tutorial;
    }
};

TEST_F(PlacementTest, ThePlayerStartsAtTheLevelsStartPointAndMovesATenthOfASecondLater)
{
    // As a level change leaves him: finished and switched off.
    player().OnFinalize();
    Joystick::instance->transform().setLocalPosition({30.0f, 0.0f, 0.0f});
    placement().StartPlayerInNewScene();
    engine::Object& body = object("Player");
    const engine::Transform& start = object("StartPoint").transform();
    EXPECT_LT(glm::distance(body.transform().position(), start.position()), 1e-4f);
    EXPECT_NEAR(body.transform().eulerAngles().y, start.eulerAngles().y, 0.01f);
    EXPECT_EQ(player().currentZone.get(), object("StartZone").getComponent<engine::BoxCollider>().get());
    EXPECT_EQ(Joystick::instance->transform().localPosition(), engine::Vector3{0.0f});
    // The look takes the placement's own angles; its pitch of 350 is 10 up.
    EXPECT_FLOAT_EQ(look().desiredX, 90.0f);
    EXPECT_NEAR(look().desiredY, -10.0f, 0.01f);
    EXPECT_LT(
        glm::distance(object("LookCamera").transform().position(), object("Eyes").transform().position()),
        1e-4f);

    seconds(0.05);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FALSE(player().canMove);
    seconds(0.1);
    EXPECT_TRUE(body.activeSelf());
    EXPECT_TRUE(player().canMove);
}

TEST_F(PlacementTest, LeavingTheLevelFinishesThePlayersScene)
{
    placement().PreparePlayerForChangeScene();
    EXPECT_FALSE(object("Player").activeSelf());
    EXPECT_FALSE(player().canMove);
}

TEST_F(PlacementTest, WithNoPlayerThePlacementOnlyWarns)
{
    world().destroy(object("Player"));
    frames(1, kFrame);
    placement().StartPlayerInNewScene();
    placement().PreparePlayerForChangeScene();
    seconds(0.2);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no player to place in the level"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no player to finish the scene"));
}

TEST_F(PlacementTest, TouchingTheWindowFloorEndsTheClimbOutStepOfTheTutorial)
{
    const struct {
        TutorialStepName step;
        bool ends;
    } cases[] = {{TutorialStepName::OPEN_WINDOW, false}, {TutorialStepName::GET_OUT_WINDOW, true}};
    for (const auto& c : cases) {
        FakeTutorial& tutorial = tutorialAt(c.step);
        placePlayer({10.0f, 0.8f, 0.0f});
        seconds(0.25);
        EXPECT_EQ(!tutorial.endedSteps.empty(), c.ends);
        EXPECT_EQ(object("WindowFloor").activeSelf(), !c.ends);
        EXPECT_EQ(player().lastSurfaceTag, c.ends ? "HardSurface" : "Grass");
        world().destroy(tutorial.object());
        placePlayer({0.0f, 0.62f, 0.0f});
    }
}

TEST_F(PlacementTest, ReachingAHidingPlaceEndsTheReachFloorStepOfTheTutorial)
{
    FakeTutorial& tutorial = tutorialAt(TutorialStepName::ON_REACH_FLOOR);
    placePlayer({5.0f, 0.62f, 0.0f});
    ASSERT_FALSE(tutorial.endedSteps.empty());
    EXPECT_EQ(tutorial.endedSteps.front(), TutorialStepName::ON_REACH_FLOOR);
    EXPECT_TRUE(ui().hideButtonShown);
}

} // namespace
} // namespace placestest
