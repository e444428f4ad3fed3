/*
 * Makes tweens, advances them in the animation phase and ends them. The kind methods wrap getters
 * and setters in a body and pass it to make, which lists a waiting record. advance steps the
 * top-level records: step waits out the delay and captures the start, advanceTo turns elapsed time
 * into linear progress, and applyLinear eases it, then writes the value or drives a sequence's
 * parts through evaluateSequence. A placed part leaves the list and is driven by its parent.
 * Setters and callbacks can end tweens, so code that goes on after running them tests alive again.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/ExceptionText.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenBodies.h"
#include "engine/tween/TweenRecord.h"

namespace engine {
namespace {

using State = detail::TweenRecord::State;

// Gives a reference, so one helper serves both reading and writing. Callers pass a local copy of
// the position and must write it back themselves.
float& axisOf(Vector3& v, TweenAxis axis)
{
    return axis == TweenAxis::X ? v.x : axis == TweenAxis::Y ? v.y : v.z;
}

// Getters and setters of a transform's pose in one space. They hold the
// object by handle, so a tween that outlives it fails instead of writing
// freed memory (its target check ends it first in practice).
std::function<Vector3()> positionGetter(const Ref<Object>& object, TweenSpace space)
{
    if (space == TweenSpace::Local) {
        return [object] { return object->transform().localPosition(); };
    }
    return [object] { return object->transform().position(); };
}

std::function<void(const Vector3&)> positionSetter(const Ref<Object>& object, TweenSpace space)
{
    if (space == TweenSpace::Local) {
        return [object](const Vector3& p) { object->transform().setLocalPosition(p); };
    }
    return [object](const Vector3& p) { object->transform().setPosition(p); };
}

std::function<Quaternion()> rotationGetter(const Ref<Object>& object, TweenSpace space)
{
    if (space == TweenSpace::Local) {
        return [object] { return object->transform().localRotation(); };
    }
    return [object] { return object->transform().rotation(); };
}

std::function<void(const Quaternion&)> rotationSetter(const Ref<Object>& object, TweenSpace space)
{
    if (space == TweenSpace::Local) {
        return [object](const Quaternion& r) { object->transform().setLocalRotation(r); };
    }
    return [object](const Quaternion& r) { object->transform().setRotation(r); };
}

Vector3 randomDirection(IRandom& random, const Vector3& fallback)
{
    // Three numbers are drawn whether or not the fallback is used, so the random source moves on
    // by the same amount. A vector shorter than 0.0001 has no usable direction to normalise.
    const float x = random.range(-1.0f, 1.0f);
    const float y = random.range(-1.0f, 1.0f);
    const float z = random.range(-1.0f, 1.0f);
    const Vector3 drawn{x, y, z};
    const float length = glm::length(drawn);
    return length > 1e-4f ? drawn / length : fallback;
}

// Offsets of a shake: each turns from straight back by up to `randomness`
// degrees worth of a random direction, shrinking to nothing when fading out;
// the last is zero, so the shake ends where it began.
std::vector<Vector3> shakeOffsets(double duration, const ShakeOptions& options, IRandom& random)
{
    // A vibrato of 10 over 0.5 s gives 5 offsets. The minimum of 2 leaves one real offset before
    // the closing zero.
    const long wanted =
        std::lround(static_cast<double>(std::max(options.vibrato, 0)) * std::max(duration, 0.0));
    const auto count = static_cast<std::size_t>(std::max(wanted, 2L));
    // 0 turns straight back each time, and 180 takes the random direction alone.
    const float turn = std::clamp(options.randomness, 0.0f, 180.0f) / 180.0f;
    std::vector<Vector3> offsets(count, Vector3{0.0f});
    Vector3 direction = randomDirection(random, math::up);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (i > 0) {
            const Vector3 back = -direction;
            const Vector3 mixed = back * (1.0f - turn) + randomDirection(random, back) * turn;
            const float length = glm::length(mixed);
            // The two parts can cancel each other out, and then the shake goes straight back
            // instead of dividing by almost zero.
            direction = length > 1e-4f ? mixed / length : back;
        }
        // With 5 offsets the fades are 1, 0.75, 0.5 and 0.25. The loop stops before the last
        // offset, which keeps its zero, and count - 1 is at least 1.
        const float fade =
            options.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        offsets[i] = direction * options.strength * fade;
    }
    return offsets;
}

float finalLinear(const detail::TweenRecord& tween)
{
    // An even number of back-and-forth loops ends where it started.
    return tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0 ? 0.0f : 1.0f;
}

// The linear progress of a tween `elapsed` seconds after its start, loops
// included; the end only once every loop is through.
float linearAt(const detail::TweenRecord& tween, double elapsed, int* cycleOut = nullptr)
{
    if (elapsed <= 0.0) {
        return 0.0f;
    }
    // Callers test reachedEnd first, which takes out a duration of 0, so this does not divide by
    // zero. With a duration of 2, elapsed 5 is 2.5 cycles: cycle 2 at progress 0.5.
    const double cycles = elapsed / tween.duration;
    const double cycle = std::floor(cycles);
    float linear = static_cast<float>(cycles - cycle);
    // An endless tween can pass more cycles than an int holds, so the count is capped before the
    // conversion.
    const auto whole = static_cast<int>(std::min(cycle, 1e9));
    // Odd cycles run backwards: 1.25 cycles leave 0.25, which becomes 0.75.
    if (tween.loopType == LoopType::Yoyo && whole % 2 == 1) {
        linear = 1.0f - linear;
    }
    if (cycleOut) {
        *cycleOut = whole;
    }
    return linear;
}

bool reachedEnd(const detail::TweenRecord& tween, double elapsed)
{
    if (tween.duration <= 0.0) {
        return true;
    }
    // Negative loops never end. A duration of 2 with 3 loops ends at 6.
    return tween.loops >= 0 && elapsed >= tween.duration * std::max(tween.loops, 1);
}

} // namespace

TweenManager::TweenManager(Runtime& runtime) : time_(runtime.time()), random_(runtime.random())
{
    // The hook captures this, so it must not run once the manager is gone.
    hook_ = runtime.addPhaseHook(FramePhase::Animation, [this] { advance(); });
}

TweenManager::~TweenManager() = default;

// ------------------------------------------------------------------ kinds

Tween TweenManager::move(Transform& transform, const Vector3& to, double duration, TweenSpace space)
{
    Ref<Object> object = transform.object().ref();
    // The transform is also the target, which lets the by-target calls find the tween and lets
    // step end it with its target.
    return make(std::make_unique<detail::PropertyBody<Vector3>>(positionGetter(object, space),
                                                                positionSetter(object, space), to),
                duration, TweenTarget{transform});
}

Tween TweenManager::moveAxis(Transform& transform, TweenAxis axis, float to, double duration,
                             TweenSpace space)
{
    Ref<Object> object = transform.object().ref();
    auto get = [read = positionGetter(object, space), axis] {
        Vector3 position = read();
        return axisOf(position, axis);
    };
    // Each write reads the position afresh and replaces one component, so tweens on different axes
    // can run side by side.
    auto set = [read = positionGetter(object, space), write = positionSetter(object, space), axis](float v) {
        Vector3 position = read();
        axisOf(position, axis) = v;
        write(position);
    };
    return make(std::make_unique<detail::PropertyBody<float>>(get, set, to), duration,
                TweenTarget{transform});
}

Tween TweenManager::moveXZ(Transform& transform, float x, float z, double duration, TweenSpace space)
{
    Ref<Object> object = transform.object().ref();
    auto get = [read = positionGetter(object, space)] {
        const Vector3 position = read();
        return Vector2{position.x, position.z};
    };
    auto set = [read = positionGetter(object, space),
                write = positionSetter(object, space)](const Vector2& v) {
        Vector3 position = read();
        // The pair's second component carries z. The height is read afresh on each write and
        // passed through unchanged.
        position.x = v.x;
        position.z = v.y;
        write(position);
    };
    return make(std::make_unique<detail::PropertyBody<Vector2>>(get, set, Vector2{x, z}), duration,
                TweenTarget{transform});
}

Tween TweenManager::rotate(Transform& transform, const Vector3& eulerTo, double duration, TweenSpace space)
{
    Ref<Object> object = transform.object().ref();
    // The angles become a single quaternion, so a full 360 degrees is no turn at all. rotateBy is
    // the one that can make it.
    return make(std::make_unique<detail::RotationBody>(
                    rotationGetter(object, space), rotationSetter(object, space), math::fromEuler(eulerTo)),
                duration, TweenTarget{transform});
}

Tween TweenManager::rotateBy(Transform& transform, const Vector3& eulerBy, double duration, TweenSpace space)
{
    Ref<Object> object = transform.object().ref();
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    if (space == TweenSpace::Local) {
        get = [object] { return object->transform().localEulerAngles(); };
        set = [object](const Vector3& e) { object->transform().setLocalEulerAngles(e); };
    } else {
        get = [object] { return object->transform().eulerAngles(); };
        set = [object](const Vector3& e) { object->transform().setEulerAngles(e); };
    }
    // Eases the Euler angles themselves, with the end set to start plus eulerBy when the start is
    // captured. Progress therefore passes through the whole angle, and 720 about one axis turns
    // twice.
    return make(std::make_unique<detail::PropertyBody<Vector3>>(get, set, eulerBy, true), duration,
                TweenTarget{transform});
}

Tween TweenManager::scale(Transform& transform, const Vector3& to, double duration)
{
    Ref<Object> object = transform.object().ref();
    auto get = [object] { return object->transform().localScale(); };
    auto set = [object](const Vector3& s) { object->transform().setLocalScale(s); };
    return make(std::make_unique<detail::PropertyBody<Vector3>>(get, set, to), duration,
                TweenTarget{transform});
}

Tween TweenManager::jump(Transform& transform, const Vector3& to, float power, int jumps, double duration,
                         TweenSpace space)
{
    Ref<Object> object = transform.object().ref();
    return make(std::make_unique<detail::JumpBody>(positionGetter(object, space),
                                                   positionSetter(object, space), to, power, jumps),
                duration, TweenTarget{transform});
}

Tween TweenManager::shake(Transform& transform, double duration, const ShakeOptions& options)
{
    Ref<Object> object = transform.object().ref();
    // The offsets are drawn now and not when the tween starts, so a restart repeats the same shake
    // and the random source is not needed after this call.
    IRandom& random = options.random ? *options.random : random_;
    return make(std::make_unique<detail::ShakeBody>(
                    positionGetter(object, TweenSpace::Local), positionSetter(object, TweenSpace::Local),
                    shakeOffsets(duration, options, random), options.snapping),
                duration, TweenTarget{transform});
}

Tween TweenManager::value(float from, float to, double duration, std::function<void(float)> setter)
{
    auto set = [setter = std::move(setter)](const float& v) { setter(v); };
    // With no getter the start stays at from. With no target the by-target calls do not find it,
    // unless setTarget gives it one.
    return make(std::make_unique<detail::PropertyBody<float>>(from, to, set), duration, {});
}

Tween TweenManager::floatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                            double duration, TweenTarget target)
{
    auto set = [setter = std::move(setter)](const float& v) { setter(v); };
    return make(std::make_unique<detail::PropertyBody<float>>(std::move(getter), set, to), duration,
                std::move(target));
}

Tween TweenManager::colorTo(std::function<Color()> getter, std::function<void(const Color&)> setter,
                            const Color& to, double duration, TweenTarget target)
{
    return make(std::make_unique<detail::PropertyBody<Color>>(std::move(getter), std::move(setter), to),
                duration, std::move(target));
}

Sequence TweenManager::sequence()
{
    // A sequence is a record without a body. Its duration starts at 0 and grows as parts and
    // intervals are added.
    Tween made = make(nullptr, 0.0, {});
    // The parts keep their own eases; the whole runs straight unless set.
    made.record()->ease = Ease::Linear;
    return Sequence{made};
}

Tween TweenManager::make(std::unique_ptr<detail::TweenBody> body, double duration, TweenTarget target)
{
    auto made = std::make_shared<Record>();
    made->manager = this;
    made->id = nextId_++;
    made->body = std::move(body);
    // Negative and non-finite durations become 0, which also keeps the later time arithmetic
    // finite.
    made->duration = std::isfinite(duration) ? std::max(duration, 0.0) : 0.0;
    made->target = std::move(target);
    // The delay counts from this moment. rescheduleOn moves the mark if the clock is changed
    // before the start.
    made->scheduledAt = time_.now(made->clock);
    // The list owns the record and the returned handle only watches it, so a tween plays on when
    // its handle is dropped.
    tweens_.push_back(made);
    return Tween{made};
}

// --------------------------------------------------------------- by target

template <class Visit>
void TweenManager::visitAlive(Visit&& visit) const
{
    // A std::function, because the lambda calls itself for nested sequences. A parent is visited
    // before its parts, and an ended record hides all the parts below it.
    std::function<void(const std::shared_ptr<Record>&)> walk = [&](const std::shared_ptr<Record>& tween) {
        if (!tween->alive()) {
            return;
        }
        visit(tween);
        for (const detail::SequenceStep& step : tween->steps) {
            if (step.tween) {
                walk(step.tween);
            }
        }
    };
    // Walks the live list, so visit must not make, place or end tweens. The callers here only
    // count or collect.
    for (const auto& tween : tweens_) {
        walk(tween);
    }
}

int TweenManager::killAll(const TweenTarget& target, bool complete)
{
    if (!target.bound()) {
        return 0;
    }
    // Collected first and held by shared pointers, because ending a tween runs callbacks that may
    // change the list being walked.
    std::vector<std::shared_ptr<Record>> matching;
    visitAlive([&](const std::shared_ptr<Record>& tween) {
        if (tween->target == target) {
            matching.push_back(tween);
        }
    });
    int reached = 0;
    for (const auto& tween : matching) {
        // A sequence killed before may have taken its matching children along.
        if (!tween->alive()) {
            continue;
        }
        // Counts the tweens ended by this loop itself: a matching sequence that takes two matching
        // parts along adds 1, not 3.
        ++reached;
        if (complete) {
            finish(*tween);
        } else {
            endKilled(*tween);
        }
    }
    return reached;
}

int TweenManager::restartAll(const TweenTarget& target)
{
    if (!target.bound()) {
        return 0;
    }
    std::vector<std::shared_ptr<Record>> matching;
    for (const auto& tween : tweens_) {
        // Parts are left out because restart refuses them: their time comes from the sequence,
        // which has to be restarted as a whole.
        if (tween->alive() && !tween->parent && tween->target == target) {
            matching.push_back(tween);
        }
    }
    for (const auto& tween : matching) {
        restart(*tween);
    }
    return static_cast<int>(matching.size());
}

int TweenManager::activeCount() const
{
    int count = 0;
    // A sequence counts as itself plus its living parts, so one with two parts adds 3. Kept tweens
    // that have finished count too.
    visitAlive([&count](const std::shared_ptr<Record>&) { ++count; });
    return count;
}

int TweenManager::activeCount(const TweenTarget& target) const
{
    int count = 0;
    visitAlive([&](const std::shared_ptr<Record>& tween) { count += tween->target == target ? 1 : 0; });
    return count;
}

void TweenManager::keepForRestarts(const Tween& tween, bool playNow)
{
    std::shared_ptr<Record> record = tween.record();
    if (!record || !record->alive()) {
        return;
    }
    record->keepAfterComplete = true;
    // Only a tween that has not read its start is parked. Idle makes step pass it by until restart
    // sets it waiting.
    if (!playNow && !record->captured) {
        record->state = State::Idle;
    }
}

// ------------------------------------------------------------------ frames

void TweenManager::advance()
{
    // Tweens made during this pass (by callbacks or resumed awaiters) start
    // advancing in the next frame.
    const std::vector<std::shared_ptr<Record>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        // The parent is tested here and not in the snapshot, since a callback earlier in the pass
        // may have placed this tween in a sequence.
        if (tween->alive() && !tween->parent) {
            step(*tween);
        }
    }
    // Also sweeps out tweens killed between frames. Until then they stay listed, and the walks
    // skip them by their state.
    std::erase_if(tweens_, [](const std::shared_ptr<Record>& tween) { return !tween->alive(); });
}

void TweenManager::step(Record& tween)
{
    // Comes before the state test, so that idle and finished tweens, which can stay listed for
    // long, also end with their target.
    if (tween.target.ended()) {
        endKilled(tween);
        return;
    }
    if (tween.state == State::Idle || tween.state == State::Finished) {
        return;
    }
    const double now = time_.now(tween.clock);
    if (tween.state == State::Waiting) {
        if (now - tween.scheduledAt < tween.delay) {
            return;
        }
        tween.state = State::Running;
        // Starts when the delay ran out and not at this frame, so a late frame loses no time:
        // scheduled at 10 with delay 0.5, a frame at 10.6 begins with 0.1 elapsed.
        tween.startAt = tween.scheduledAt + tween.delay;
        // A restarted tween is still marked captured and keeps its first start, whatever the
        // property holds now. When startUp fails it has already killed the tween.
        if (!tween.captured && !startUp(tween)) {
            return;
        }
    }
    const double elapsed = now - tween.startAt;
    // A clock that stood still (scaled time at scale 0) leaves it as it is.
    if (tween.applied && elapsed == tween.lastElapsed) {
        return;
    }
    tween.lastElapsed = elapsed;
    advanceTo(tween, elapsed);
}

void TweenManager::advanceTo(Record& tween, double elapsed)
{
    // finish writes the end value itself, so the last frame needs no ordinary step and cannot stop
    // short of the end.
    if (reachedEnd(tween, elapsed)) {
        finish(tween);
        return;
    }
    int cycle = 0;
    const float linear = linearAt(tween, elapsed, &cycle);
    if (tween.isSequence() && tween.applied && cycle > tween.lastCycle) {
        // Close the loop that was left, so the late parts and callbacks of a
        // sequence are not skipped when a frame crosses into the next loop.
        const bool backwards = tween.loopType == LoopType::Yoyo && tween.lastCycle % 2 == 1;
        // With a linear ease and 2 s loops, going from 1.9 to 2.1 first runs the old loop to 2,
        // then the new one to 0.1. An odd back-and-forth loop runs down, so its far end is 0.
        applyLinear(tween, backwards ? 0.0f : 1.0f);
        // A callback near the end of the old loop may have killed the sequence.
        if (!tween.alive()) {
            return;
        }
        // A new loop from the start replays the time line's callbacks.
        tween.loopJump = tween.loopType == LoopType::Restart;
    }
    tween.lastCycle = cycle;
    applyLinear(tween, linear);
}

bool TweenManager::startUp(Record& tween)
{
    tween.captured = true;
    // -1 lies before every step, since none is placed below 0. A callback at 0 therefore counts as
    // crossed on the first evaluation.
    tween.lastSequenceTime = -1.0;
    // A sequence has no value of its own to read. Each part captures when the time line reaches
    // it.
    if (!tween.body) {
        return true;
    }
    try {
        tween.body->capture();
    } catch (...) {
        // The tween is already ended when false comes back, so callers only have to stop.
        fail(tween, std::current_exception());
        return false;
    }
    return true;
}

void TweenManager::applyLinear(Record& tween, float linear)
{
    float eased = linear;
    if (tween.curve) {
        // A curve wins over the named ease, and its result is not clamped, so it may overshoot.
        eased = tween.curve->empty() ? linear : tween.curve->evaluate(linear);
    } else {
        eased = evaluateEase(tween.ease, linear);
    }
    // From here on step may skip the tween while its clock stands still.
    tween.applied = true;
    if (tween.isSequence()) {
        // For a sequence the eased progress is a place on its time line: 0.5 of a 4 s line is
        // second 2.
        evaluateSequence(tween, static_cast<double>(eased) * tween.duration);
        return;
    }
    try {
        tween.body->apply(eased);
    } catch (...) {
        // Kills only the tween whose setter threw. When that is a part, its sequence plays on
        // without it.
        fail(tween, std::current_exception());
    }
}

void TweenManager::evaluateSequence(Record& sequence, double time)
{
    const double previous = sequence.lastSequenceTime;
    const bool forward = time >= previous;
    // Callbacks fire where the play head crosses them, either way; a jump
    // back to the start of a new loop crosses only what lies before it.
    const bool loopJump = std::exchange(sequence.loopJump, false);
    // Starting again from -1 brings callbacks at 0 back into the crossed range for the new loop.
    const double crossedFrom = loopJump ? -1.0 : previous;
    const bool playsForward = loopJump || forward;
    sequence.lastSequenceTime = time;
    // Parts are visited in the direction the time line moved, so of two
    // parts on one property the one nearer the play head writes last.
    const std::size_t count = sequence.steps.size();
    // The steps cannot change during this walk, even if a callback tries to append, because
    // acceptsParts refuses a sequence that is captured. The count and the step references
    // therefore stay valid.
    for (std::size_t k = 0; k < count; ++k) {
        if (!sequence.alive()) {
            return;
        }
        detail::SequenceStep& step = sequence.steps[forward ? k : count - 1 - k];
        if (step.callback) {
            // The range is open at its lower bound, so a callback that lies exactly on a frame's
            // time fires once on the way. Going from 1 to 2 fires one at 2 but not one at 1, and
            // going back from 2 to 1 does the same.
            const bool crossed = playsForward ? crossedFrom < step.at && step.at <= time
                                              : time < step.at && step.at <= previous;
            if (crossed) {
                call(sequence, step.callback, "sequence callback");
            }
            continue;
        }
        Record& child = *step.tween;
        if (!child.alive()) {
            continue;
        }
        if (child.target.ended()) {
            endKilled(child);
            continue;
        }
        // The part's own time: at line time 5, a part placed at 3 with delay 0.5 is 1.5 s in.
        const double elapsed = time - step.at - child.delay;
        if (!child.captured) {
            // A part not reached yet is left alone, so it reads its start later, after the parts
            // before it have moved the property. One already captured goes on instead, and is set
            // back to its start when the line runs back past it.
            if (elapsed < 0.0) {
                continue;
            }
            child.state = State::Running;
            if (!startUp(child)) {
                continue;
            }
        }
        const float linear = reachedEnd(child, elapsed) ? finalLinear(child) : linearAt(child, elapsed);
        // A part that is through gives the same progress on each frame. Writing it again would
        // overwrite what others have set on the property since.
        if (linear == step.lastLinear) {
            continue;
        }
        step.lastLinear = linear;
        applyLinear(child, linear);
    }
}

// ------------------------------------------------------------------- ends

void TweenManager::finish(Record& tween)
{
    // A kept tween at its end has had its on-complete, so completing it again does nothing until
    // it is restarted.
    if (!tween.alive() || tween.state == State::Finished) {
        return;
    }
    tween.state = State::Running;
    // A tween completed before its start still reads it first, because a relative end is worked
    // out from it and a later restart goes back to it.
    if (!tween.captured && !startUp(tween)) {
        return;
    }
    // For a sequence this moves the play head to its last position, which carries parts and
    // callbacks along through evaluateSequence.
    applyLinear(tween, finalLinear(tween));
    // The setter failed, or a sequence callback killed the sequence.
    if (!tween.alive()) {
        return;
    }
    // A kept sequence leaves its parts alive, as the next restart needs them. A part is never kept
    // on its own, because its parent decides when it ends.
    const bool keep = tween.keepAfterComplete && !tween.parent;
    for (const detail::SequenceStep& step : tween.steps) {
        if (!keep && step.tween && step.tween->alive()) {
            Record& child = *step.tween;
            // Marked ended before its callbacks run, so a kill or complete from inside one finds
            // nothing left to do.
            child.state = State::Ended;
            call(child, child.onComplete, "on-complete");
            call(child, child.onKill, "on-kill");
            fireEndListeners(child);
            // A part's callback may kill the whole sequence. endKilled has then already told the
            // remaining parts and run the sequence's own on-kill.
            if (!tween.alive()) {
                return;
            }
        }
    }
    if (keep) {
        // Finished still counts as alive, so the record stays listed and can be restarted. on-kill
        // is held back until it is really killed.
        tween.state = State::Finished;
        call(tween, tween.onComplete, "on-complete");
        fireEndListeners(tween);
        return;
    }
    tween.state = State::Ended;
    call(tween, tween.onComplete, "on-complete");
    call(tween, tween.onKill, "on-kill");
    fireEndListeners(tween);
}

void TweenManager::endKilled(Record& tween)
{
    if (!tween.alive()) {
        return;
    }
    // Set before the parts and callbacks are reached, so a kill from inside one returns at once
    // and on-kill cannot run twice.
    tween.state = State::Ended;
    for (const detail::SequenceStep& step : tween.steps) {
        if (step.tween) {
            // Nested sequences pass the kill down to their own parts, and parts that ended earlier
            // return at the first test.
            endKilled(*step.tween);
        }
    }
    call(tween, tween.onKill, "on-kill");
    fireEndListeners(tween);
}

void TweenManager::restart(Record& tween)
{
    if (!tween.alive() || tween.parent) {
        return;
    }
    // A tween that never captured has changed nothing, so there is nothing to put back.
    if (tween.captured) {
        restoreStart(tween);
        // Putting the start back runs a setter, which can fail and kill the tween. It must not be
        // set waiting again after that.
        if (!tween.alive()) {
            return;
        }
    }
    tween.state = State::Waiting;
    tween.scheduledAt = time_.now(tween.clock);
    // With this cleared, step writes the first value even when elapsed is 0 and so equals the
    // reset lastElapsed.
    tween.applied = false;
    tween.lastElapsed = 0.0;
    tween.lastCycle = 0;
    // Puts the play head before the time line again, so callbacks at 0 fire in the new run too.
    tween.lastSequenceTime = -1.0;
}

void TweenManager::restoreStart(Record& tween)
{
    if (tween.body) {
        try {
            tween.body->restore();
        } catch (...) {
            // The tween is ended here, and restart sees that when this returns. A failing part
            // ends alone, and the loop goes on with the other parts.
            fail(tween, std::current_exception());
        }
        return;
    }
    // Latest parts first, so each property ends at its earliest start.
    for (auto step = tween.steps.rbegin(); step != tween.steps.rend(); ++step) {
        // Parts not captured have written nothing, and ended ones have left the sequence. Neither
        // has a start to put back.
        if (step->tween && step->tween->alive() && step->tween->captured) {
            restoreStart(*step->tween);
            // The part now stands at progress 0, so evaluateSequence does not write it again until
            // it really moves.
            step->lastLinear = 0.0f;
        }
    }
}

void TweenManager::fail(Record& tween, const std::exception_ptr& error)
{
    // Logged before the kill, so the cause comes ahead of whatever the on-kill callbacks log.
    // on-complete does not run for a failed tween.
    Log::error("Tween failed and was killed: " + exceptionText(error), tween.target.logName());
    endKilled(tween);
}

void TweenManager::call(Record& tween, const std::function<void()>& callback, const char* what)
{
    if (!callback) {
        return;
    }
    // A copy: the callback may replace itself through the tween's handle.
    const std::function<void()> running = callback;
    try {
        running();
    } catch (...) {
        // The error stops here, so one failing callback holds up neither the callbacks after it
        // nor the other tweens of the frame.
        Log::error(std::string("Tween ") + what + " failed: " + exceptionText(std::current_exception()),
                   tween.target.logName());
    }
}

void TweenManager::fireEndListeners(Record& tween)
{
    // Moved out first, so a listener may add or remove listeners without disturbing this loop. It
    // also makes each one run once: on a kept tween, one added meanwhile waits for the next end.
    auto listeners = std::move(tween.endListeners);
    tween.endListeners.clear();
    for (const auto& [id, listener] : listeners) {
        call(tween, listener, "awaiter");
    }
}

void TweenManager::rescheduleOn(Record& tween, Clock clock)
{
    // Before it starts, its delay counts from now on the new clock.
    if (tween.clock != clock && !tween.captured) {
        tween.scheduledAt = time_.now(clock);
    }
    tween.clock = clock;
}

// --------------------------------------------------------------- sequences

bool TweenManager::acceptsParts(const Record& sequence) const
{
    // Ended records and tweens that are not sequences are refused without a message.
    if (!sequence.alive() || !sequence.isSequence()) {
        return false;
    }
    // After the start the play head may have passed the new part's place. Inside a parent, the
    // length was already counted when this sequence was placed, and growing it would leave the
    // parent too short.
    if (sequence.captured || sequence.parent) {
        Log::error("A sequence that has started or sits in another sequence takes no more parts");
        return false;
    }
    return true;
}

void TweenManager::place(Record& sequence, const Tween& child, double at)
{
    if (!acceptsParts(sequence)) {
        return;
    }
    std::shared_ptr<Record> part = child.record();
    if (!part || !part->alive()) {
        Log::error("A tween that has ended cannot join a sequence");
        return;
    }
    bool ownAncestor = false;
    // Climbs from the sequence through its parents. A sequence placed in itself would form a ring,
    // and visitAlive would never come out of it.
    for (const Record* ancestor = &sequence; ancestor; ancestor = ancestor->parent) {
        ownAncestor = ownAncestor || ancestor == part.get();
    }
    // A tween that has begun already has a start and a time of its own, which the time line could
    // not take over.
    if (ownAncestor || part->parent || part->captured || part->applied || part->keepAfterComplete) {
        Log::error("A tween that is playing or already in a sequence cannot join another",
                   part->target.logName());
        return;
    }
    // An endless part has no finite span, so the sequence's duration could not be worked out.
    if (part->loops < 0) {
        Log::error("A tween that loops for ever cannot join a sequence", part->target.logName());
        return;
    }
    at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    // A plain pointer back: the step owns the part, and an owning link here would keep both alive
    // for ever.
    part->parent = &sequence;
    // Keeps the steps sorted by time, with equal times in the order they were added: a new part at
    // 2 goes behind those already at 2. evaluateSequence relies on this order.
    const auto position =
        std::upper_bound(sequence.steps.begin(), sequence.steps.end(), at,
                         [](double time, const detail::SequenceStep& step) { return time < step.at; });
    detail::SequenceStep step;
    step.at = at;
    step.tween = part;
    sequence.steps.insert(position, std::move(step));
    // Grows but never shrinks: on a 5 s line, a part at 1 spanning 2 s leaves the duration at 5.
    // The span is read now, so options set on the part afterwards do not change the sequence's
    // length.
    sequence.duration = std::max(sequence.duration, at + part->span());
    sequence.lastInsertAt = at;
    // The step holds the record from here on. Left in the list, the part would be visited twice by
    // visitAlive, once there and once through its parent.
    std::erase(tweens_, part);
}

void TweenManager::placeCallback(Record& sequence, std::function<void()> callback)
{
    if (!acceptsParts(sequence) || !callback) {
        return;
    }
    detail::SequenceStep step;
    // No step lies beyond the duration, so adding at the back keeps the order. lastInsertAt stays
    // as it was, so a later join still lines up with the last tween and not with this callback.
    step.at = sequence.duration;
    step.callback = std::move(callback);
    sequence.steps.push_back(std::move(step));
}

void TweenManager::extend(Record& sequence, double seconds)
{
    if (acceptsParts(sequence) && std::isfinite(seconds)) {
        // A negative interval adds nothing, because a shorter line could end before steps already
        // placed.
        sequence.duration += std::max(seconds, 0.0);
    }
}

} // namespace engine
