#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace engine {
class Runtime;
}

// How the loop spends the time between frames: none (headless and
// screenshot runs, as fast as the machine allows) or up to the frame's
// moment in real time (a window, or a headless run without an end).
enum class FramePace { Unpaced, RealTime };

// The game executable's frame loop: steps the runtime a fixed `delta` per
// frame until the game quits, the run's time is up or a stop signal comes.
class FrameLoop {
public:
    // `stopSignal` is asked every frame, and while the loop waits for the
    // next one, for the signal that asked the run to stop (0: none).
    FrameLoop(engine::Runtime& runtime, double delta, FramePace pace, std::function<int()> stopSignal);

    // Runs until the game quits or, with a limit, until `seconds` of
    // unscaled time have passed. A stop signal makes the game quit at the
    // end of the next frame, as any quit does (quit callbacks and their
    // saves included), with the exit code 128 + the signal. The signal, or
    // 0 when none came.
    int run(std::optional<double> seconds);

    // The exit code of a run stopped by `signal`, as shells report one.
    static int interruptedExitCode(int signal) { return 128 + signal; }

private:
    using Clock = std::chrono::steady_clock;

    // Sleeps until `moment` in short slices; the stop signal that came
    // first, or 0.
    int waitUntil(Clock::time_point moment) const;
    void quitForSignal(int signal);

    engine::Runtime& runtime_;
    double delta_;
    FramePace pace_;
    std::function<int()> stopSignal_;
};
