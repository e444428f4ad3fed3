// Frames per second of the first level drawn in a 1280x720 window (under Xvfb
// with Mesa's software renderer in CI), played from the menu as Play leads
// there and seen through the player's eyes with the HUD over it: each
// iteration is one whole frame of the loop, drawing included. Goal: 60 or
// more. Without a display the benchmark says so and measures nothing.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/FirstLevelRun.h"
#include "engine/window/DesktopWindow.h"

namespace {

bool displayPresent()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void BM_FirstLevelFrame(benchmark::State& state)
{
    if (!displayPresent()) {
        state.SkipWithError("no display (run it under xvfb-run -a)");
        return;
    }
    bench::FirstLevelRun run("window-bench-data");
    engine::WindowOptions windowOptions;
    windowOptions.width = 1280;
    windowOptions.height = 720;
    std::string reason;
    std::unique_ptr<engine::DesktopWindow> window =
        engine::DesktopWindow::open(run.runtime(), windowOptions, reason);
    if (!window) {
        state.SkipWithError(("no window: " + reason).c_str());
        return;
    }
    if (!run.playIntoTheLevel(reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    for (auto _ : state) {
        run.runtime().step(bench::FirstLevelRun::kDelta);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    window.reset();
}
BENCHMARK(BM_FirstLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
