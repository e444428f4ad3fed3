/*
 * Drives the tween manager through whole lives of tweens: creation, delay, advance, loops and each
 * way of ending. A test creates tweens on scene transforms or on plain setters, steps frames of
 * 0.25 s and compares values with what elapsed time gives. Linear easing is set where values are
 * read midway, so that they can be worked out by hand. The shared journal records callbacks in
 * order, with completion before kill when a tween runs to its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::Tween;
using Lines = std::vector<std::string>;

TEST_F(TweenTest, AMoveAdvancesByElapsedTimeAndCompletesOnlyAfterTheCreatingCall)
{
    engine::Transform& box = transformOf("Box");
    Tween move = tweens()
                     .move(box, {4, 0, 0}, 1.0)
                     .setEase(Ease::Linear)
                     .onComplete(note("complete"))
                     .onKill(note("kill"));
    // A zero duration must not divide by zero or finish early: the setter is first called in the
    // next frame, and then directly with the end value 1.
    tweens().value(0, 1, 0.0, [this](float v) { journal_.push_back("instant " + std::to_string(v)); });
    EXPECT_TRUE(journal_.empty()) << "nothing completes inside the creating call, zero duration neither";
    EXPECT_EQ(box.position().x, 0);

    frames(1);
    EXPECT_EQ(journal_, (Lines{"instant 1.000000"})) << "zero duration completes at the first advance";
    EXPECT_EQ(box.position().x, 1);
    frames(2);
    EXPECT_EQ(box.position().x, 3);
    EXPECT_TRUE(move.isPlaying());

    frames(1);
    EXPECT_EQ(box.position().x, 4);
    EXPECT_EQ(journal_, (Lines{"instant 1.000000", "complete", "kill"}));
    EXPECT_FALSE(move.isActive());
    // Without an argument the count covers the whole manager, so the scene's own tweens show up in
    // it too.
    EXPECT_EQ(tweens().activeCount(), 2) << "only the two authored tweens of the scene are left";
}

TEST_F(TweenTest, KillStopsInPlaceWhileCompleteJumpsToTheEnd)
{
    struct Case {
        const char* name;
        // Returns how many tweens were ended. The calls on a single handle give no count, so their
        // cases return 1 through the comma operator and share one check with the bulk calls.
        std::function<int(engine::TweenManager&, Tween&, engine::Object&)> end;
        float x;
        Lines calls;
    };
    // One frame is a quarter of the way from 0 to 4, so ending in place leaves x at 1 and
    // completing leaves it at 4. Completing also runs the on-kill callback, after the on-complete
    // one.
    const std::vector<Case> cases{
        {"kill", [](auto&, Tween& t, auto&) { return t.kill(), 1; }, 1, {"kill"}},
        {"complete", [](auto&, Tween& t, auto&) { return t.complete(), 1; }, 4, {"complete", "kill"}},
        {"killAll", [](auto& m, auto&, engine::Object& o) { return m.killAll(o); }, 1, {"kill"}},
        {"killAll completing",
         [](auto& m, auto&, engine::Object& o) { return m.killAll(o, true); },
         4,
         {"complete", "kill"}},
        {"completeAll",
         [](auto& m, auto&, engine::Object& o) { return m.completeAll(o); },
         4,
         {"complete", "kill"}},
    };
    engine::Object& box = object("Box");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal_.clear();
        // The previous case left the box at 1 or 4. The start value is read from the transform, so
        // each case must begin at 0 again.
        box.transform().setPosition({0, 0, 0});
        Tween move = tweens()
                         .move(box.transform(), {4, 0, 0}, 1.0)
                         .setEase(Ease::Linear)
                         .onComplete(note("complete"))
                         .onKill(note("kill"));
        EXPECT_EQ(tweens().killAll(object("Other")), 0) << "another target's tweens are left alone";
        frames(1);
        EXPECT_EQ(c.end(tweens(), move, box), 1);
        EXPECT_EQ(journal_, c.calls) << "callbacks run inside the call, on-kill last";
        EXPECT_EQ(box.transform().position().x, c.x);
        EXPECT_FALSE(move.isActive());
        frames(2);
        EXPECT_EQ(box.transform().position().x, c.x);
        EXPECT_EQ(journal_, c.calls) << "an ended tween never calls again";
        // The handle outlives its tween, and using it after the end must neither call back nor
        // move anything.
        move.kill();
        move.complete();
        EXPECT_EQ(journal_, c.calls);
    }
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayIsOver)
{
    engine::Transform& box = transformOf("Box");
    Tween move = tweens().move(box, {10, 0, 0}, 1.0).setDelay(0.5).setEase(Ease::Linear);
    frames(1);
    EXPECT_EQ(box.position().x, 0);
    EXPECT_FALSE(move.isPlaying());
    box.setPosition({4, 0, 0}); // moved by someone else during the delay

    // This frame completes the 0.5 s delay and reads the start, 4 rather than the 0 at creation.
    // The next one adds a quarter of the remaining 6, giving 5.5.
    frames(1);
    EXPECT_TRUE(move.isPlaying());
    EXPECT_EQ(box.position().x, 4);
    frames(1);
    EXPECT_EQ(box.position().x, 5.5f);
    frames(3);
    EXPECT_EQ(box.position().x, 10);
    EXPECT_FALSE(move.isActive());
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesGoOn)
{
    float scaled = 0;
    float unscaled = 0;
    // Counts calls because the value alone cannot tell a skipped write from one that repeats 0.25.
    int scaledWrites = 0;
    tweens().value(0, 1, 1.0, [&](float v) { scaled = v, ++scaledWrites; }).setEase(Ease::Linear);
    tweens().value(0, 1, 1.0, [&](float v) { unscaled = v; }).setEase(Ease::Linear).setUnscaled();
    frames(1);
    EXPECT_EQ(scaled, 0.25f);
    EXPECT_EQ(unscaled, 0.25f);

    runtime().time().setTimeScale(0);
    frames(2);
    EXPECT_EQ(scaled, 0.25f);
    EXPECT_EQ(scaledWrites, 1) << "a frozen tween does not write its value again";
    EXPECT_EQ(unscaled, 0.75f);

    // The scaled tween goes on from 0.25 to 0.5: the two frozen frames are not made up for. The
    // unscaled one has had four frames of 0.25 s and is done.
    runtime().time().setTimeScale(1);
    frames(1);
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth)
{
    // Values are cut to four characters, so 0.500000 is compared as 0.50. Each loop of 0.5 s takes
    // two frames, up through 0.50 to 1.00 and back through 0.50 to 0.00.
    Lines values;
    Tween yoyo = tweens()
                     .value(0, 1, 0.5, [&](float v) { values.push_back(std::to_string(v).substr(0, 4)); })
                     .setEase(Ease::Linear)
                     .setLoops(2, engine::LoopType::Yoyo)
                     .onComplete(note("yoyo complete"));
    float endless = 0;
    Tween forever =
        tweens().value(0, 1, 0.5, [&](float v) { endless = v; }).setEase(Ease::Linear).setLoops(-1);
    frames(4);
    EXPECT_EQ(values, (Lines{"0.50", "1.00", "0.50", "0.00"}))
        << "an even number of yoyo loops ends at the start";
    EXPECT_EQ(journal_, (Lines{"yoyo complete"}));
    frames(1);
    EXPECT_EQ(endless, 0.5f);
    EXPECT_TRUE(forever.isActive());
    // A tween with endless loops has no last loop to jump to, so completing it lands on the end
    // value of a loop and ends the tween.
    forever.complete();
    EXPECT_EQ(endless, 1.0f);
    EXPECT_FALSE(forever.isActive());
}

TEST_F(TweenTest, EachKindLandsOnItsEndValue)
{
    engine::Transform& box = transformOf("Box");
    engine::Transform& other = transformOf("Other"); // at (5, 0, 0)

    box.setEulerAngles({0, 350, 0});
    // From 350 to 10 degrees is 20 forwards or 340 back. The shorter way is at 360, which is 0,
    // after half the time.
    tweens().rotate(box, {0, 10, 0}, 1.0).setEase(Ease::Linear);
    other.setPosition({5, 1, 0});
    // Halfway along x is 7, and the jump's height of 2 is added to the base height of 1, so the
    // top is at y 3.
    tweens().jump(other, {9, 1, 0}, 2.0f, 1, 1.0).setEase(Ease::Linear);
    frames(2);
    const engine::Vector3 halfway = box.eulerAngles();
    // Folds the angle into a range around 0, so that 359.9999 counts as -0.0001 and not as far
    // from 0.
    EXPECT_NEAR(std::fmod(halfway.y + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f) << "the shortest way, through 0";
    EXPECT_EQ(other.position(), (engine::Vector3{7, 3, 0})) << "at the top of the arc";
    frames(2);
    EXPECT_NEAR(box.eulerAngles().y, 10.0f, 1e-3f);
    EXPECT_EQ(other.position(), (engine::Vector3{9, 1, 0}));

    // Adds to the current angle instead of seeking the shortest way, which for 360 degrees would
    // be no turn at all: 10 goes through 190 back to 10.
    tweens().rotateBy(box, {0, 360, 0}, 1.0).setEase(Ease::Linear);
    tweens().moveXZ(other, 1, 2, 1.0);
    tweens().scale(box, {2, 3, 4}, 1.0);
    engine::Color colour{0, 0, 0, 0};
    // There is no object behind this one. The start is fetched through the getter and results go
    // out through the setter, so the captured colour must outlive the tween.
    tweens().colorTo([&] { return colour; }, [&](const engine::Color& c) { colour = c; }, {1, 0.5f, 0, 1},
                     1.0);
    frames(2);
    EXPECT_NEAR(box.eulerAngles().y, 190.0f, 1e-3f) << "half of a full turn added";
    frames(2);
    EXPECT_NEAR(std::fmod(box.eulerAngles().y, 360.0f), 10.0f, 1e-3f);
    EXPECT_EQ(other.position(), (engine::Vector3{1, 1, 2})) << "the height is kept";
    EXPECT_EQ(box.localScale(), (engine::Vector3{2, 3, 4}));
    EXPECT_EQ(colour, (engine::Color{1, 0.5f, 0, 1}));
}

TEST_F(TweenTest, AShakeDrawsItsOffsetsFromTheGivenSourceAndEndsWhereItBegan)
{
    engine::Transform& box = transformOf("Box");
    box.setLocalPosition({1, 1, 1});
    const auto pathOf = [&](double randomness) {
        // Made anew on each call, so both runs draw the same numbers from the beginning. The tween
        // only holds a pointer to it, and the loop below runs until the tween has ended, before
        // this local goes away.
        engine::ScriptedRandom random{0.9, 0.1, 0.5, 0.3, 0.7, 0.2};
        engine::ShakeOptions options;
        options.strength = {0.5f, 0.5f, 0};
        options.randomness = static_cast<float>(randomness);
        options.random = &random;
        Tween shake = tweens().shake(box, 1.0, options).setEase(Ease::Linear);
        std::vector<engine::Vector3> path;
        while (shake.isActive()) {
            // Steps of 0.125 s split the 1 s shake into eight samples. The position is stored
            // after the step that ends the tween too, so the last sample is the resting place.
            frames(1, 0.125);
            path.push_back(box.localPosition());
            const engine::Vector3 offset = box.localPosition() - engine::Vector3{1, 1, 1};
            EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
            EXPECT_LE(std::abs(offset.y), 0.5f + 1e-5f);
            EXPECT_EQ(offset.z, 0.0f) << "no strength, no movement on that axis";
        }
        return path;
    };
    const std::vector<engine::Vector3> first = pathOf(90);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_NE(first[1], (engine::Vector3{1, 1, 1})) << "it does move";
    EXPECT_EQ(first.back(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(pathOf(90), first) << "the same draws give the same shake";
}

TEST_F(TweenTest, ATweenOfADestroyedTargetEndsAsKilled)
{
    engine::Object& other = object("Other");
    Tween move =
        tweens().move(other.transform(), {9, 0, 0}, 1.0).onComplete(note("complete")).onKill(note("kill"));
    float faded = 0;
    // The getter and setter name no object, so the last argument ties this tween to one. Without
    // it the destruction could not end it.
    Tween fade = tweens()
                     .floatTo([&] { return faded; }, [&](float v) { faded = v; }, 1, 1.0, other)
                     .onKill(note("fade kill"));
    frames(1);
    world().destroy(other);
    frames(1);
    EXPECT_EQ(journal_, (Lines{"kill", "fade kill"}));
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(fade.isActive());
    // An empty target must not be taken as a wildcard: the scene's authored tweens would be killed
    // by it.
    EXPECT_EQ(tweens().killAll(engine::TweenTarget{}), 0) << "no target reaches nothing";
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndKillsOnlyItsTween)
{
    // The exception must not leave the frame. It is logged with its text and ends this tween as a
    // kill, and the tween created after it still advances in the same frame.
    Tween failing = tweens()
                        .value(0, 1, 1.0, [](float) { throw std::runtime_error("no such image"); })
                        .onKill(note("kill"));
    float fine = 0;
    tweens().value(0, 1, 1.0, [&](float v) { fine = v; }).setEase(Ease::Linear);
    frames(1);
    EXPECT_FALSE(failing.isActive());
    EXPECT_EQ(journal_, (Lines{"kill"}));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "no such image"));
    EXPECT_EQ(fine, 0.25f);
}

} // namespace
} // namespace tweentest
