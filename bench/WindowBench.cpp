// Frames per second of the first level drawn in a 1280x720 window (under Xvfb
// with Mesa's software renderer in CI): each iteration is one whole frame of
// the loop, drawing included. Goal: 60 or more. Without a display the
// benchmark says so and measures nothing.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/window/DesktopWindow.h"

namespace {

constexpr int kFirstLevel = 3;
constexpr double kDelta = 1.0 / 60.0;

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
    engine::RuntimeOptions options;
    options.contentFolder = GAME_CONTENT_DIR;
    options.dataFolder = std::filesystem::temp_directory_path() / "window-bench-data";
    options.seed = 1;
    engine::Runtime runtime(options);
    engine::WindowOptions windowOptions;
    windowOptions.width = 1280;
    windowOptions.height = 720;
    std::string reason;
    std::unique_ptr<engine::DesktopWindow> window =
        engine::DesktopWindow::open(runtime, windowOptions, reason);
    if (!window) {
        state.SkipWithError(("no window: " + reason).c_str());
        return;
    }
    if (!runtime.start(kFirstLevel)) {
        state.SkipWithError("the first level did not load");
        return;
    }
    for (auto _ : state) {
        runtime.step(kDelta);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    window.reset();
}
BENCHMARK(BM_FirstLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
