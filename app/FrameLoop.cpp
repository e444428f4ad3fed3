/*
 * Steps the runtime by a fixed delta until it has quit, the time limit is reached or the stop
 * function returns a signal. At real-time pace run gives each frame a moment on a steady clock,
 * and waitUntil keeps asking for the signal while it sleeps.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"

namespace {

// The longest a stop signal waits to be seen while the loop sleeps.
constexpr std::chrono::milliseconds kWaitSlice{10};

std::string signalName(int signal)
{
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default:
        return "signal " + std::to_string(signal);
    }
}

} // namespace

FrameLoop::FrameLoop(engine::Runtime& runtime, double delta, FramePace pace, std::function<int()> stopSignal)
    : runtime_(runtime), delta_(delta), pace_(pace), stopSignal_(std::move(stopSignal))
{
}

int FrameLoop::run(std::optional<double> seconds)
{
    // Counted from the runtime's current time, not from zero; unused without a limit.
    const double end = runtime_.time().unscaledTime() + seconds.value_or(0.0);
    // Half a frame of slack, so that the rounding of a delta such as 1/60
    // neither adds nor loses a frame.
    const auto timeLeft = [&] { return !seconds || runtime_.time().unscaledTime() + delta_ * 0.5 < end; };
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delta_));
    auto nextFrame = Clock::now();
    while (!runtime_.hasQuit() && timeLeft()) {
        int signal = stopSignal_();
        if (signal == 0) {
            runtime_.step(delta_);
            if (pace_ == FramePace::RealTime && !runtime_.hasQuit()) {
                // Added to the last planned moment, not to now, so a late frame is made up: at
                // 0.02 s, a first frame of 0.03 s is followed by one due at 0.04 s, not 0.05 s.
                nextFrame += frameLength;
                signal = waitUntil(nextFrame);
            }
        }
        if (signal != 0) {
            quitForSignal(signal);
            return signal;
        }
    }
    return 0;
}

int FrameLoop::waitUntil(Clock::time_point moment) const
{
    for (auto now = Clock::now(); now < moment; now = Clock::now()) {
        if (const int signal = stopSignal_()) {
            return signal;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(moment - now, kWaitSlice));
    }
    // Asked once more for a signal that came during the last slice, or when the moment had already
    // passed.
    return stopSignal_();
}

void FrameLoop::quitForSignal(int signal)
{
    engine::Log::info("interrupted by " + signalName(signal) + ": quitting");
    runtime_.quit(interruptedExitCode(signal));
    // The quit is carried out within a step, so one more must run before the loop returns.
    runtime_.step(delta_);
}
