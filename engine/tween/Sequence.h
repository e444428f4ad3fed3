#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of tweens and callbacks placed on one time line, built in the
// call that makes it. Its ease (linear unless set) maps its whole time line,
// and each child keeps its own ease inside its part. A child reads its start
// value when the time line first reaches its start, so appended moves chain.
// Killing or completing the sequence reaches every child still in it: each
// gets its callbacks before the sequence's own. A child killed or completed
// by itself leaves the sequence, which keeps its timing.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the time line.
    Sequence& append(const Tween& tween);
    // At the start of the part appended, joined or inserted last.
    Sequence& join(const Tween& tween);
    // At `at` seconds; the time line grows to hold it.
    Sequence& insert(double at, const Tween& tween);
    // Empty time at the end.
    Sequence& interval(double seconds);
    // Runs when the time line reaches its end as it is now.
    Sequence& callback(std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(const Tween& tween) : Tween(tween) {}
};

} // namespace engine
