// The van's list over journeys: an item put in the van is recorded once,
// one taken out before leaving does not travel, the list holds still from
// leaving to arriving, and an item keeps its place in the van over two
// journeys, whatever van it arrives in.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/VanTravelController.h"
#include "game/shared/GamePorts.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/PortRecorder.h"

namespace flowtest {
namespace {

class VanTravelTest : public FlowTest {
protected:
    // A run in the first level with the run's van list, an item (the
    // candles) and two vans standing and turned differently.
    void SetUp() override
    {
        toMenu();
        startRun(GameMode::NORMAL);
        van_ = world().createObject("VanTravel")->addComponent<VanTravelController>();
        GamePorts::current().items.attach(items_, *GameManager::instance);
        candles_ = world().createObject("Candles");
        candles_->addComponent<engine::Rigidbody>();
        items_.objects[PuzleItemName::CANDLES] = candles_;
        first_ = world().createObject("FirstVan");
        first_->transform().setPosition({-10.0f, 0.0f, 4.0f});
        second_ = world().createObject("SecondVan");
        second_->transform().setPosition({3.0f, 0.5f, -2.0f});
        second_->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        controller_ = GamePlayController::instance.get();
        ASSERT_NE(controller_, nullptr);
    }

    // A journey from the van the controller has to the other: the level is
    // left, the item waits out of any van (as the registry keeps it), and
    // the player arrives.
    void journeyTo(const engine::Ref<engine::Object>& van)
    {
        van_->OnStartTravel();
        van_->OnLeaveLocation();
        candles_->setParent(nullptr);
        candles_->transform().setPosition({50.0f, 50.0f, 50.0f});
        controller_->van_gameplay = van;
        van_->OnArriveToLocation();
    }

    ItemsRecorder items_;
    engine::Ref<VanTravelController> van_;
    engine::Ref<engine::Object> candles_;
    engine::Ref<engine::Object> first_;
    engine::Ref<engine::Object> second_;
    GamePlayController* controller_ = nullptr;
};

TEST_F(VanTravelTest, AnItemIsRecordedOnceAndOneTakenOutBeforeLeavingDoesNotTravel)
{
    van_->OnAddItem(PuzleItemName::CANDLES);
    van_->OnAddItem(PuzleItemName::CANDLES);
    EXPECT_EQ(van_->vanItems().size(), 1u);
    van_->OnRemoveItem(PuzleItemName::DESPERTADOR); // not in the van: nothing
    van_->OnRemoveItem(PuzleItemName::CANDLES);
    EXPECT_TRUE(van_->vanItems().empty());

    controller_->van_gameplay = first_;
    candles_->setParent(first_.get());
    journeyTo(second_);
    EXPECT_EQ(candles_->transform().parent(), nullptr) << "the candles stayed behind";
}

TEST_F(VanTravelTest, ReportsWhileLeavingLeaveTheListAloneAndTheJourneyFlagFollowsTheJourney)
{
    van_->OnAddItem(PuzleItemName::CANDLES);
    controller_->van_gameplay = first_;
    van_->OnStartTravel();
    EXPECT_TRUE(GameManager::instance->travelling);
    van_->OnLeaveLocation();
    EXPECT_TRUE(van_->isLeaving());
    van_->OnRemoveItem(PuzleItemName::CANDLES);
    van_->OnAddItem(PuzleItemName::DESPERTADOR);
    ASSERT_EQ(van_->vanItems().size(), 1u);
    EXPECT_EQ(van_->vanItems()[0].itemName, PuzleItemName::CANDLES);
    controller_->van_gameplay = second_;
    van_->OnArriveToLocation();
    EXPECT_FALSE(van_->isLeaving());
    EXPECT_FALSE(GameManager::instance->travelling);
}

TEST_F(VanTravelTest, TwoJourneysKeepTheItemAtTheSamePlaceAndAngleInEachVan)
{
    controller_->van_gameplay = first_;
    candles_->setParent(first_.get());
    candles_->transform().setLocalPosition({0.5f, 0.15f, 2.0f});
    candles_->transform().setLocalEulerAngles({0.0f, 30.0f, 90.0f});
    van_->OnAddItem(PuzleItemName::CANDLES);

    for (const engine::Ref<engine::Object>& van : {second_, first_}) {
        journeyTo(van);
        ASSERT_EQ(candles_->transform().parent(), &van->transform());
        const engine::Vector3 local = candles_->transform().localPosition();
        const engine::Vector3 angles = candles_->transform().localEulerAngles();
        EXPECT_NEAR(local.x, 0.5f, 1e-4);
        EXPECT_NEAR(local.y, 0.15f, 1e-4);
        EXPECT_NEAR(local.z, 2.0f, 1e-4);
        EXPECT_NEAR(angles.y, 30.0f, 1e-3);
        EXPECT_NEAR(angles.z, 90.0f, 1e-3);
        EXPECT_TRUE(candles_->getComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_TRUE(candles_->activeSelf());
    }
    // In the turned van the same place is elsewhere in the level.
    journeyTo(second_);
    const engine::Vector3 world = candles_->transform().position();
    EXPECT_NEAR(world.x, 3.0f + 2.0f, 1e-3);
    EXPECT_NEAR(world.z, -2.0f - 0.5f, 1e-3);
}

TEST_F(VanTravelTest, ANewRunEmptiesTheVan)
{
    van_->OnAddItem(PuzleItemName::CANDLES);
    van_->OnStartGameplay();
    EXPECT_TRUE(van_->vanItems().empty());
}

} // namespace
} // namespace flowtest
