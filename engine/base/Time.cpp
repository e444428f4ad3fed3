/*
 * Advances a scaled and a real clock once per frame and pays the scaled time out in fixed steps.
 * beginFrame comes first in a frame; takeFixedStep is then called until it returns false, with
 * enterFixedSteps and leaveFixedSteps switching what delta reads.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(double realDelta)
{
    timeScale_ = pendingTimeScale_;
    unscaledDelta_ = std::max(realDelta, 0.0);
    // The cap follows the scaling and spares real time: a 1 s frame at scale 1 adds 1/3 s to time_
    // but 1 s to unscaledTime_.
    frameDelta_ = std::min(unscaledDelta_ * timeScale_, kMaxDelta);
    delta_ = frameDelta_;
    unscaledTime_ += unscaledDelta_;
    time_ += frameDelta_;
    fixedAccumulator_ += frameDelta_;
    ++frameCount_;
    recentDeltas_[static_cast<std::size_t>(recentCount_ % 8)] = frameDelta_;
    ++recentCount_;
}

double Time::smoothDelta() const
{
    const int count = std::min(recentCount_, 8);
    if (count == 0) {
        return 0.0;
    }
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += recentDeltas_[static_cast<std::size_t>(i)];
    }
    return sum / count;
}

void Time::setTimeScale(double scale)
{
    pendingTimeScale_ = std::max(scale, 0.0);
}

void Time::setFixedStep(double step)
{
    // A step of 0 would make takeFixedStep return true forever.
    if (step > 0.0) {
        fixedStep_ = step;
    }
}

bool Time::takeFixedStep()
{
    // A small tolerance keeps binary-inexact deltas (1/60) from losing a step
    // to rounding when the accumulator should hold exactly one.
    constexpr double kTolerance = 1e-9;
    if (fixedAccumulator_ + kTolerance < fixedStep_) {
        return false;
    }
    // The tolerance can admit a step slightly larger than the accumulator, so the remainder is
    // kept from going negative.
    fixedAccumulator_ = std::max(fixedAccumulator_ - fixedStep_, 0.0);
    return true;
}

void Time::enterFixedSteps()
{
    delta_ = fixedStep_;
}

void Time::leaveFixedSteps()
{
    delta_ = frameDelta_;
}

} // namespace engine
