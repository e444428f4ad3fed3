/*
 * Checks how a sequence lays tweens out on one time line and drives them together. Parts are
 * placed first, with append, join, insert, interval and callback, and frames then moves time on in
 * quarter seconds. Callbacks made by note write to journal_, so the order of completions and kills
 * can be compared as a list. The tests cover the normal run, kill, loops, restart and the loss of
 * a target.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using Lines = std::vector<std::string>;

TEST_F(TweenTest, ASequencePlaysItsPartsOnOneTimeLine)
{
    engine::Transform& box = transformOf("Box");
    float value = 0;
    Tween first = tweens()
                      .moveAxis(box, engine::TweenAxis::X, 2, 0.5)
                      .setEase(Ease::Linear)
                      .onComplete(note("first complete"))
                      .onKill(note("first kill"));
    Tween alongside = tweens().value(0, 10, 1.0, [&](float v) { value = v; }).setEase(Ease::Linear);
    Tween then = tweens().moveAxis(box, engine::TweenAxis::X, 4, 0.5).setEase(Ease::Linear);
    Sequence sequence = tweens().sequence();
    // The join starts alongside together with first, at 0. The next append goes after the longer
    // of the two, at 1.0, so the duration is 1.0 + 0.5 = 1.5, and the callback sits at that end.
    sequence.append(first).join(alongside).append(then).callback(note("callback"));
    sequence.onComplete(note("sequence complete")).onKill(note("sequence kill"));
    EXPECT_EQ(sequence.duration(), 1.5);

    // The box rests at 2 from 0.5 to 1.0 while the joined value runs on. At 1.25 x is 3, halfway
    // from 2 to 4, so the second move takes its start when it begins and not when it is created at
    // x = 0.
    const std::vector<std::pair<float, float>> expected{
        {1, 2.5f}, {2, 5}, {2, 7.5f}, {2, 10}, {3, 10}}; // x, value at each quarter second
    for (const auto& [x, v] : expected) {
        frames(1);
        EXPECT_EQ(box.position().x, x);
        EXPECT_EQ(value, v);
    }
    EXPECT_TRUE(journal_.empty()) << "children end with their sequence";
    EXPECT_TRUE(first.isActive());

    frames(1);
    EXPECT_EQ(box.position().x, 4) << "the later move started where the first ended";
    // The callback on the time line comes first, then the child's complete and kill, and the
    // sequence's own pair last.
    EXPECT_EQ(journal_,
              (Lines{"callback", "first complete", "first kill", "sequence complete", "sequence kill"}));
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(then.isActive());
}

TEST_F(TweenTest, KillingASequenceReachesEveryChildAndOneEaseMapsTheWhole)
{
    float a = 0;
    float b = 0;
    Tween partA =
        tweens().value(0, 1, 1.0, [&](float v) { a = v; }).setEase(Ease::Linear).onKill(note("a kill"));
    Tween partB =
        tweens().value(0, 1, 1.0, [&](float v) { b = v; }).setEase(Ease::Linear).onKill(note("b kill"));
    Sequence sequence = tweens().sequence();
    // The insert names an absolute time, so partB runs from 1.0 to 2.0; the interval then adds an
    // empty second, which makes 3.0.
    sequence.append(partA).insert(1.0, partB).interval(1.0);
    sequence.setEase(Ease::InQuad).onKill(note("sequence kill"));
    EXPECT_EQ(sequence.duration(), 3.0);

    frames(6); // 1.5 s of 3: the time line stands at 3 * 0.25 = 0.75
    EXPECT_EQ(a, 0.75f);
    EXPECT_EQ(b, 0.0f) << "not reached yet";
    // A kill reports no completion. The children go first, in the order they were placed and
    // including partB, which never began; values stay where they stood.
    sequence.kill();
    EXPECT_EQ(journal_, (Lines{"a kill", "b kill", "sequence kill"}));
    EXPECT_FALSE(partB.isActive());
    frames(4);
    EXPECT_EQ(a, 0.75f);

    // A started tween cannot be placed; a sequence refuses parts once it plays.
    Tween playing = tweens().value(0, 1, 1.0, [](float) {});
    // This frame starts the tween, which is what makes the append below fail.
    frames(1);
    Sequence late = tweens().sequence();
    late.append(playing);
    // The refusal is logged, not thrown, and the sequence stays empty.
    EXPECT_EQ(late.duration(), 0.0);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "cannot join"));
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsPartsAndCallbacksEachLoop)
{
    Lines values;
    Tween part = tweens()
                     .value(0, 1, 0.5, [&](float v) { values.push_back(std::to_string(v).substr(0, 4)); })
                     .setEase(Ease::Linear);
    Sequence sequence = tweens().sequence();
    sequence.append(part).callback(note("end of loop"));
    // Two loops means two runs in total, not two repeats after the first.
    sequence.setLoops(2).onComplete(note("sequence complete"));
    // One loop lasts two frames. Three frames still give four values, because going back to the
    // start writes 0.00 as well.
    frames(3);
    EXPECT_EQ(values, (Lines{"0.50", "1.00", "0.00", "0.50"})) << "the first loop closes, the second starts";
    EXPECT_EQ(journal_, (Lines{"end of loop"}));
    frames(1);
    EXPECT_EQ(journal_, (Lines{"end of loop", "end of loop", "sequence complete"}));

    // A restart goes back to the captured start and plays every loop again.
    Sequence again = tweens().sequence();
    float x = 0;
    // The target is the key by which restartAll finds this sequence.
    again.append(tweens().value(0, 1, 0.5, [&](float v) { x = v; }).setEase(Ease::Linear))
        .callback(note("again"))
        .setTarget(object("Box"));
    frames(1);
    EXPECT_EQ(x, 0.5f);
    // The return value is the number restarted. The start value is written within the call, so x
    // is 0 before any frame runs.
    EXPECT_EQ(tweens().restartAll(object("Box")), 1);
    EXPECT_EQ(x, 0.0f);
    frames(2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(journal_.back(), "again");
}

TEST_F(TweenTest, ADestroyedTargetEndsItsPartWhileTheSequenceGoesOn)
{
    engine::Object& other = object("Other");
    Tween doomed =
        tweens().moveAxis(other.transform(), engine::TweenAxis::Y, 4, 1.0).onKill(note("doomed kill"));
    Tween kept = tweens().moveAxis(transformOf("Box"), engine::TweenAxis::Y, 4, 1.0).setEase(Ease::Linear);
    Sequence sequence = tweens().sequence();
    sequence.append(doomed).join(kept).onComplete(note("sequence complete"));
    frames(1);
    // Takes away the object that doomed moves while the sequence is a quarter through.
    world().destroy(other);
    frames(1);
    // The lost part is killed without completing, and the sequence stays active.
    EXPECT_EQ(journal_, (Lines{"doomed kill"}));
    EXPECT_TRUE(sequence.isActive());
    // Four frames in all make the full second, so the sequence still ends at its planned time,
    // with the kept part at its goal.
    frames(2);
    EXPECT_EQ(transformOf("Box").position().y, 4);
    EXPECT_EQ(journal_, (Lines{"doomed kill", "sequence complete"}));
}

} // namespace
} // namespace tweentest
