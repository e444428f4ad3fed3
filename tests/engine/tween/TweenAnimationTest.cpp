/*
 * Plays tweens that are authored on scene objects, not built by the test, and steps them in fixed
 * frames. The manager is asked by object to restart or kill them, and each call returns how many
 * tweens it reached. A restart goes back to the start value read on the first play and runs any
 * delay again, while a kill leaves the value where it stands and rules out later restarts.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

TEST_F(TweenTest, AnAuthoredTweenPlaysOnRestartAndStopsForGoodOnKill)
{
    engine::Object& pulse = object("Pulse");
    const auto scale = [&] { return pulse.transform().localScale().x; };
    frames(4);
    EXPECT_EQ(scale(), 1) << "not played on start: it waits for a restart";

    EXPECT_EQ(tweens().restartAll(pulse), 1);
    frames(2);
    EXPECT_EQ(scale(), 1.5f);
    frames(2);
    EXPECT_EQ(scale(), 2);
    EXPECT_TRUE(pulse.getComponent<engine::TweenAnimation>()->tween().isActive()) << "kept for restarts";

    EXPECT_EQ(tweens().restartAll(pulse), 1);
    EXPECT_EQ(scale(), 1) << "back to the start it read the first time";
    frames(1);
    EXPECT_EQ(scale(), 1.25f);

    EXPECT_EQ(tweens().killAll(pulse), 1);
    frames(2);
    EXPECT_EQ(scale(), 1.25f);
    EXPECT_EQ(tweens().restartAll(pulse), 0);
    EXPECT_EQ(tweens().activeCount(pulse), 0);
}

TEST_F(TweenTest, ARestartWaitsForTheDelayAgainFromTheCapturedStart)
{
    // The hatch plays on start after 0.5 s, eased by an authored straight curve.
    const auto z = [this] { return transformOf("Hatch").localPosition().z; };
    // Two frames use up the 0.5 s delay, and the second still shows 0 because movement only begins
    // there. After that z gains 1 per frame.
    const std::vector<float> played{0, 0, 1, 2, 3, 4};
    for (float expected : played) {
        frames(1);
        EXPECT_EQ(z(), expected);
    }
    EXPECT_EQ(tweens().restartAll(object("Hatch")), 1);
    EXPECT_EQ(z(), 0);
    const std::vector<float> replayed{0, 0, 1};
    for (float expected : replayed) {
        frames(1);
        EXPECT_EQ(z(), expected);
    }
}

} // namespace
} // namespace tweentest
