#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class IRandom;
class Runtime;
class Time;
class Transform;

namespace detail {
class TweenBody;
struct TweenRecord;
} // namespace detail

// How a position shake moves: the largest offset on each axis, how many
// offsets a second, how far each turns from straight back (0-180 degrees),
// whether positions are rounded to whole units and whether the offsets shrink
// to nothing. The offsets are drawn inside the call from `random` (the
// runtime's when none).
struct ShakeOptions {
    Vector3 strength{1.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool snapping = false;
    bool fadeOut = true;
    IRandom* random = nullptr;
};

// The tween scheduler of a run: `runtime.service<TweenManager>()`. Tweens
// advance in the animation phase of the frame, on scaled time unless set to
// unscaled. A tween of a transform targets the transform's object; a tween
// whose target is destroyed ends as killed at its next advance. Callbacks,
// getters and setters run under a guard: a failure is logged and kills the
// tween it came from.
class TweenManager {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Transforms
    Tween move(Transform& transform, const Vector3& to, double duration,
               TweenSpace space = TweenSpace::World);
    Tween moveLocal(Transform& transform, const Vector3& to, double duration)
    {
        return move(transform, to, duration, TweenSpace::Local);
    }
    // One coordinate, the others left to whoever else moves them.
    Tween moveAxis(Transform& transform, TweenAxis axis, float to, double duration,
                   TweenSpace space = TweenSpace::World);
    // The horizontal coordinates, the height kept.
    Tween moveXZ(Transform& transform, float x, float z, double duration,
                 TweenSpace space = TweenSpace::World);
    // To a rotation given as Euler degrees, turning the shortest way.
    Tween rotate(Transform& transform, const Vector3& eulerTo, double duration,
                 TweenSpace space = TweenSpace::World);
    // Adds `eulerBy` degrees to the Euler angles, full turns included.
    Tween rotateBy(Transform& transform, const Vector3& eulerBy, double duration,
                   TweenSpace space = TweenSpace::World);
    // The local scale.
    Tween scale(Transform& transform, const Vector3& to, double duration);
    Tween jump(Transform& transform, const Vector3& to, float power, int jumps, double duration,
               TweenSpace space = TweenSpace::World);
    // Shakes the local position and brings it back to its start.
    Tween shake(Transform& transform, double duration, const ShakeOptions& options = {});

    // Values
    // From a fixed start, handed to `setter`.
    Tween value(float from, float to, double duration, std::function<void(float)> setter);
    // Any property through a getter (read when the tween starts) and a
    // setter; the interface's fades, fills and colours are made of these.
    Tween floatTo(std::function<float()> getter, std::function<void(float)> setter, float to, double duration,
                  TweenTarget target = {});
    Tween colorTo(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                  double duration, TweenTarget target = {});

    Sequence sequence();

    // By target; each returns how many tweens it reached. Children of
    // sequences with that target are reached too, except by restartAll,
    // which restarts whole tweens.
    int killAll(const TweenTarget& target, bool complete = false);
    int completeAll(const TweenTarget& target) { return killAll(target, true); }
    int restartAll(const TweenTarget& target);

    // Tweens not yet ended, children of sequences included.
    int activeCount() const;
    int activeCount(const TweenTarget& target) const;

    // For authored tweens: one made idle (played by a restart) and kept after
    // it completes, until it is killed or its target destroyed.
    void keepForRestarts(const Tween& tween, bool playNow);

private:
    friend class Tween;
    friend class Sequence;
    using Record = detail::TweenRecord;

    Tween make(std::unique_ptr<detail::TweenBody> body, double duration, TweenTarget target);
    void advance();
    void step(Record& tween);
    void advanceTo(Record& tween, double elapsed);
    bool startUp(Record& tween);
    void applyLinear(Record& tween, float linear);
    void evaluateSequence(Record& sequence, double time);
    void finish(Record& tween);
    void endKilled(Record& tween);
    void restart(Record& tween);
    void restoreStart(Record& tween);
    void fail(Record& tween, const std::exception_ptr& error);
    void call(Record& tween, const std::function<void()>& callback, const char* what);
    void fireEndListeners(Record& tween);
    void rescheduleOn(Record& tween, Clock clock);

    // Sequences
    void place(Record& sequence, const Tween& child, double at);
    void placeCallback(Record& sequence, std::function<void()> callback);
    void extend(Record& sequence, double seconds);
    bool acceptsParts(const Record& sequence) const;

    template <class Visit>
    void visitAlive(Visit&& visit) const;

    Time& time_;
    IRandom& random_;
    std::vector<std::shared_ptr<Record>> tweens_; // top level, in making order
    std::uint64_t nextId_ = 1;
    Log::Registration hook_;
};

} // namespace engine
