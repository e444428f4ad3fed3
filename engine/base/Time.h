#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The clocks of the frame loop. Scaled time stops at time scale 0; unscaled
// (real) time never does. Values are constant within a frame.
enum class Clock { Scaled, Unscaled };

class Time {
public:
    static constexpr double kMaxDelta = 1.0 / 3.0;
    static constexpr double kDefaultFixedStep = 0.02;
    static constexpr double kDefaultHeadlessDelta = 1.0 / 60.0;

    // Frame loop side: advance every clock by one frame of real time.
    void beginFrame(double realDelta);

    double delta() const { return delta_; }
    double unscaledDelta() const { return unscaledDelta_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double smoothDelta() const;
    std::int64_t frameCount() const { return frameCount_; }

    // The time of the named clock, for waits that choose their clock.
    double now(Clock clock) const { return clock == Clock::Scaled ? time_ : unscaledTime_; }

    // The value last set; the frame applies it from the next frame on.
    double timeScale() const { return pendingTimeScale_; }
    // Takes effect from the next frame; negative values are clamped to 0.
    void setTimeScale(double scale);

    double fixedStep() const { return fixedStep_; }
    void setFixedStep(double step);

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int rate) { targetFrameRate_ = rate; }

    // Fixed steps: the loop consumes the accumulated scaled time step by step.
    bool takeFixedStep();
    // Inside fixed steps `delta` reads the fixed step; the loop brackets them.
    void enterFixedSteps();
    void leaveFixedSteps();

private:
    double delta_ = 0.0;
    double frameDelta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double timeScale_ = 1.0;
    double pendingTimeScale_ = 1.0;
    double fixedStep_ = kDefaultFixedStep;
    double fixedAccumulator_ = 0.0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    std::array<double, 8> recentDeltas_{};
    int recentCount_ = 0;
};

} // namespace engine
