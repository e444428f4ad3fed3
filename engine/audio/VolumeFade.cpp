/*
 * Steps a linear volume fade: start records it, and repeated advance calls turn elapsed time into
 * a volume.
 */
#include "engine/audio/VolumeFade.h"

#include <algorithm>

namespace engine {

void VolumeFade::start(float from, float to, double seconds, std::function<void()> onDone)
{
    from_ = from;
    to_ = to;
    duration_ = std::max(seconds, 0.0);
    elapsed_ = 0.0;
    active_ = true;
    onDone_ = std::move(onDone);
}

float VolumeFade::advance(float current, double delta)
{
    if (!active_) {
        return current;
    }
    elapsed_ += delta;
    // A zero duration ends here on the first step, even with a zero delta, before the division
    // below.
    if (elapsed_ >= duration_) {
        active_ = false;
        // Moved out first: the callback may start another fade.
        std::function<void()> done = std::move(onDone_);
        onDone_ = nullptr;
        if (done) {
            done();
        }
        return to_;
    }
    const double progress = elapsed_ / duration_;
    // From 1 to 0 over 2 seconds, 0.5 seconds in gives 0.75.
    return from_ + (to_ - from_) * static_cast<float>(progress);
}

} // namespace engine
