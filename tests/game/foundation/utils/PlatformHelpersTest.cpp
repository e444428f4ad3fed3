/*
 * Tests the device identifier, the safe area component and the awaiting of tweens, with a fake
 * platform in place of a real device. A test sets values on platform_ first and then runs the code
 * that reads them. The tween tests share the fixture and move time on with frames(), so the door's
 * position tells how much of a tween has played.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/utils/extensions/TweenExtensions.h"
#include "game/foundation/utils/modules/ForceSafeArea.h"
#include "game/foundation/utils/modules/Identifier.h"
#include "tests/game/foundation/utils/UtilsFixture.h"

namespace utilstest {
namespace {

class PlatformHelpersTest : public UtilsTest {
protected:
    // The world is started here, before the platform service is looked up, so the tests below do
    // not call start() themselves.
    void SetUp() override
    {
        UtilsTest::SetUp();
        start();
        platform_ = &runtime().service<engine::PlatformServices>().useFake();
    }

    engine::FakePlatform* platform_ = nullptr;
};

TEST_F(PlatformHelpersTest, TheIdentifierIsTheDevicesMd5WithoutDashesKeptForTheRun)
{
    platform_->setDeviceUniqueIdentifier("machine-id-1234");
    Identifier::Initialize();
    const std::string unique = Identifier::unique();
    EXPECT_EQ(unique, "D2D0C52483B6692D21A0DF6323A7DDEE");

    // A later change of the device's id must not show, since the identifier is kept once it has
    // been worked out.
    platform_->setDeviceUniqueIdentifier("another-machine");
    EXPECT_EQ(Identifier::unique(), unique);
    EXPECT_EQ(Identifier::unique().find('-'), std::string::npos);
}

TEST_F(PlatformHelpersTest, TheSafeAreaBecomesTheElementsAnchors)
{
    platform_->setScreenSize(100, 200);
    platform_->setSafeArea({0.0f, 10.0f, 100.0f, 180.0f});
    engine::Ref<engine::Object> panel = world().createObject("Panel");
    engine::Ref<engine::RectTransform> rect = panel->addComponent<engine::RectTransform>();
    // A non-zero size to begin with, so the zero offsets below show that the component cleared
    // them. The y anchors come from 10 / 200 = 0.05 and (10 + 180) / 200 = 0.95.
    rect->setSizeDelta({40.0f, 40.0f});
    panel->addComponent<ForceSafeArea>();
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.95f);
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(PlatformHelpersTest, WithoutARectangleOrAScreenTheSafeAreaChangesNothing)
{
    // A screen of zero size gives nothing to divide the safe area by, so the anchors must stay at
    // 0.5.
    platform_->setScreenSize(0, 0);
    engine::Ref<engine::Object> panel = world().createObject("Panel");
    engine::Ref<engine::RectTransform> rect = panel->addComponent<engine::RectTransform>();
    panel->addComponent<ForceSafeArea>();
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.5f, 0.5f));

    engine::Ref<engine::Object> bare = world().createObject("Bare");
    bare->addComponent<ForceSafeArea>();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "ForceSafeArea needs a RectTransform"));
}

class TweenAwaitTest : public PlatformHelpersTest {
protected:
    // Ten units in two seconds at a constant rate, so x is five times the seconds played.
    engine::Tween moveRight(engine::Object& moved)
    {
        return runtime()
            .service<engine::TweenManager>()
            .move(moved.transform(), {10.0f, 0.0f, 0.0f}, 2.0)
            .setEase(engine::Ease::Linear);
    }
};

TEST_F(TweenAwaitTest, CancellingKillsTheTweenWhereItStandsAndTheAwaitEndsNormally)
{
    engine::Ref<engine::Object> door = world().createObject("Door");
    engine::Tween tween = moveRight(*door);
    engine::CancellationSource source;
    engine::Task<void> waiting = DOAsync(tween, source.token());
    // Four frames bring the door to 5, half of the two-second move, so one frame counts as 0.25
    // seconds and a full move takes eight.
    frames(4);
    EXPECT_FALSE(waiting.done());
    source.cancel();
    frames(1);
    // Cancelling ends the wait as a success, so the awaiting code goes on without a cancellation
    // error to handle.
    EXPECT_TRUE(waiting.succeeded());
    EXPECT_FALSE(tween.isActive());
    EXPECT_FLOAT_EQ(door->transform().position().x, 5.0f);
}

TEST_F(TweenAwaitTest, TheAwaitEndsWhenTheTweenCompletesOrIsKilledByAnyone)
{
    engine::Ref<engine::Object> door = world().createObject("Door");
    engine::Task<void> completing = DOAsync(moveRight(*door));
    frames(8);
    EXPECT_TRUE(completing.succeeded());
    EXPECT_FLOAT_EQ(door->transform().position().x, 10.0f);

    engine::Tween killed = moveRight(*door);
    engine::Task<void> waiting = DOAsync(killed);
    frames(1);
    killed.kill();
    frames(1);
    EXPECT_TRUE(waiting.succeeded());
}

TEST_F(TweenAwaitTest, AnAlreadyCancelledTokenEndsAtOnceAndLeavesTheTweenRunning)
{
    engine::Ref<engine::Object> door = world().createObject("Door");
    engine::Tween tween = moveRight(*door);
    engine::CancellationSource source;
    source.cancel();
    // No frame runs between this call and the check, so the task must already be finished on
    // return. The eight frames after it let the untouched tween reach 10.
    engine::Task<void> waiting = DOAsync(tween, source.token());
    EXPECT_TRUE(waiting.succeeded());
    frames(8);
    EXPECT_FLOAT_EQ(door->transform().position().x, 10.0f);
}

} // namespace
} // namespace utilstest
