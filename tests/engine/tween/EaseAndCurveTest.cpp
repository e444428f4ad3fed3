/*
 * Checks the two ways to shape progress: named eases, and curves made of keys with tangents.
 * Expected values are worked out from the formulas at points that are easy to compute by hand. The
 * last test goes through scene loading instead and reads the logged error for a curve with an
 * unknown key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

using engine::Ease;

TEST(EaseTest, NamedEasesStartAtZeroEndAtOneAndFollowTheirCurveBetween)
{
    struct Case {
        Ease ease;
        // The eased value at progress 0.5. It may lie outside 0 to 1: InBack gives about -0.088
        // and OutElastic 1.015625, so the clamp is on the progress, not on the result.
        double half;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5},
        {Ease::InQuad, 0.25},
        {Ease::OutQuad, 0.75},
        {Ease::InOutQuad, 0.5},
        {Ease::InCubic, 0.125},
        {Ease::OutCubic, 0.875},
        {Ease::OutQuart, 0.9375},
        {Ease::InQuint, 0.03125},
        {Ease::OutSine, std::sqrt(0.5)},
        {Ease::InExpo, 0.03125},
        {Ease::InCirc, 1.0 - std::sqrt(0.75)},
        {Ease::InBack, 2.70158 * 0.125 - 1.70158 * 0.25},
        {Ease::OutElastic, 1.015625},
        {Ease::OutBounce, 0.765625},
        {Ease::InBounce, 0.234375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.ease));
        // The ends are compared exactly. A bare 2^(10t - 10) for InExpo would give about 0.001 at
        // zero, which this check would reject.
        EXPECT_EQ(engine::evaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::evaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::evaluateEase(c.ease, 0.5f), c.half, 1e-6);
        EXPECT_EQ(engine::evaluateEase(c.ease, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(engine::evaluateEase(c.ease, 1.5f), 1.0f);
    }
    // Covers the eases missing from the table too: each listed name must lead back to its value,
    // and each ease must end at one.
    for (const auto& [ease, name] : engine::EnumNames<Ease>::names) {
        EXPECT_EQ(engine::enumFromName<Ease>(name), ease);
        EXPECT_EQ(engine::evaluateEase(ease, 1.0f), 1.0f) << name;
    }
    EXPECT_EQ(engine::enumFromName<Ease>("out-quad"), engine::kDefaultEase);
    // Names are matched in their lower-case, hyphenated form; the enumerator's spelling finds
    // nothing.
    EXPECT_FALSE(engine::enumFromName<Ease>("OutQuad").has_value());
}

TEST(AnimationCurveTest, HermiteSegmentsBetweenKeysHeldBeyondTheEnds)
{
    const engine::AnimationCurve smooth = engine::AnimationCurve::easeInOut();
    EXPECT_EQ(smooth.evaluate(0.5f), 0.5f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, which a float holds exactly.
    EXPECT_EQ(smooth.evaluate(0.25f), 0.15625f) << "3s^2 - 2s^3 with flat tangents";
    EXPECT_EQ(smooth.evaluate(-1.0f), 0.0f);
    EXPECT_EQ(smooth.evaluate(2.0f), 1.0f);
    EXPECT_EQ(engine::AnimationCurve::linear().evaluate(0.25f), 0.25f);

    // Keys given out of order are sorted; a segment two units long scales
    // its tangents by its length.
    const engine::AnimationCurve peak{{{2.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}};
    EXPECT_EQ(peak.keys().front().time, 0.0f);
    // h10 * span * m0 at s = 0.5: 0.125 * 2 * 1
    EXPECT_EQ(peak.evaluate(1.0f), 0.25f);

    // A key holds time, value, incoming and outgoing tangent. An infinite outgoing tangent makes a
    // step: the value stays 1 until the next key's time, where it becomes 3 at once.
    engine::AnimationCurve stepped{{{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 3.0f, 0.0f, 0.0f}}};
    EXPECT_EQ(stepped.evaluate(0.75f), 1.0f);
    EXPECT_EQ(stepped.evaluate(1.0f), 3.0f);
    // A curve without keys gives zero.
    EXPECT_EQ(engine::AnimationCurve{}.evaluate(0.5f), 0.0f);
}

TEST_F(TweenTest, AnAuthoredCurveWithAnUnknownKeyIsALoadErrorNamingTheField)
{
    world().loadScene(1);
    frames(1);
    // The failed load leaves the running scene in place.
    EXPECT_EQ(world().activeScene().index, 0);
    const std::vector<std::string> errors = log_.messages(engine::LogLevel::Error);
    // ASSERT, because errors[0] is read below.
    ASSERT_EQ(errors.size(), 1u);
    for (const char* part : {"scenes/bad-curve.json", "Broken", "TweenAnimation", "curve", "slope"}) {
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0] << " lacks " << part;
    }
}

} // namespace
} // namespace tweentest
