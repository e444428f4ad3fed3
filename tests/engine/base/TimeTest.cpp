/*
 * Steps engine::Time by hand with chosen frame lengths and checks the scaled, unscaled, fixed-step
 * and smoothed values that follow. beginFrame() comes first in each frame, and fixed steps are
 * then taken between enterFixedSteps() and leaveFixedSteps().
 */
#include <gtest/gtest.h>

#include "engine/base/Time.h"

namespace {

using engine::Time;

TEST(TimeTest, ScaledTimeFollowsTheScaleFromTheNextFrameAndIsClamped)
{
    Time time;
    time.beginFrame(0.25);
    EXPECT_EQ(time.frameCount(), 1);
    EXPECT_DOUBLE_EQ(time.delta(), 0.25);

    time.setTimeScale(0.0);
    EXPECT_DOUBLE_EQ(time.timeScale(), 0.0);
    EXPECT_DOUBLE_EQ(time.delta(), 0.25) << "a change applies from the next frame";
    time.beginFrame(0.25);
    EXPECT_DOUBLE_EQ(time.delta(), 0.0);
    EXPECT_DOUBLE_EQ(time.unscaledDelta(), 0.25);
    EXPECT_DOUBLE_EQ(time.time(), 0.25);
    EXPECT_DOUBLE_EQ(time.unscaledTime(), 0.5);

    // 0.25 s at scale 4 would be a delta of 1.0, which is over the limit.
    time.setTimeScale(4.0);
    time.beginFrame(0.25);
    EXPECT_DOUBLE_EQ(time.delta(), Time::kMaxDelta) << "only the scaled delta is clamped";
    EXPECT_DOUBLE_EQ(time.unscaledDelta(), 0.25);

    // A negative scale is stored as 0, so scaled time cannot run backwards.
    time.setTimeScale(-1.0);
    EXPECT_DOUBLE_EQ(time.timeScale(), 0.0);
}

TEST(TimeTest, FixedStepsConsumeScaledTimeAndStopAtScaleZero)
{
    struct Case {
        double frameDelta;
        double scale;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {0.02, 1.0, 10, 10},     // one step a frame
        {1.0 / 60.0, 1.0, 6, 5}, // 0.1 s holds five 0.02 s steps
        {0.25, 1.0, 1, 12},      // 0.25 s: twelve steps, 0.01 s carried
        {0.25, 0.0, 4, 0},       // paused: none
    };
    for (const Case& scenario : cases) {
        // A new clock for each case, so time carried over from one does not add a step to the
        // next.
        Time time;
        time.setTimeScale(scenario.scale);
        int steps = 0;
        for (int frame = 0; frame < scenario.frames; ++frame) {
            time.beginFrame(scenario.frameDelta);
            time.enterFixedSteps();
            // Takes steps until less than one step of time is left. Inside this section delta()
            // gives the fixed step instead of the frame's delta.
            while (time.takeFixedStep()) {
                EXPECT_DOUBLE_EQ(time.delta(), time.fixedStep());
                ++steps;
            }
            time.leaveFixedSteps();
        }
        EXPECT_EQ(steps, scenario.expectedSteps) << "frame delta " << scenario.frameDelta;
    }
}

TEST(TimeTest, SmoothDeltaIsTheMeanOfTheLastEightFrames)
{
    Time time;
    for (int i = 0; i < 8; ++i) {
        time.beginFrame(0.125);
    }
    EXPECT_DOUBLE_EQ(time.smoothDelta(), 0.125);
    for (int i = 0; i < 4; ++i) {
        time.beginFrame(0.25);
    }
    // Four frames of 0.125 and four of 0.25 remain in the window: 1.5 / 8 = 0.1875.
    EXPECT_DOUBLE_EQ(time.smoothDelta(), 0.1875);
}

} // namespace
