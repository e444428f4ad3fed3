// The game executable: parses the command line, builds the runtime over the
// content folder and the user data folder, and runs the frame loop in a
// desktop window when there is a display (and the build has one), headless
// otherwise.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/RegisterGameTypes.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataFolder.h"
#include "engine/data/DataFolderLock.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/input/InputPlayback.h"
#include "engine/input/PlayerInput.h"
#ifdef GAME_HAS_WINDOW
#include "engine/window/DesktopWindow.h"
#endif

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int)
{
    stopRequested = 1;
}

std::filesystem::path contentFolder()
{
    if (const char* overridden = std::getenv("GAME_CONTENT_DIR"); overridden && *overridden) {
        return overridden;
    }
    return GAME_CONTENT_DIR;
}

std::string describe(const engine::InputEvent& event)
{
    std::string text = "input: " + std::string(engine::inputVerb(event.kind));
    if (!event.name.empty()) {
        text += " " + event.name;
    }
    if (event.kind == engine::InputEvent::Kind::Joystick || event.kind == engine::InputEvent::Kind::Look) {
        text += " " + engine::numberText(event.value.x) + " " + engine::numberText(event.value.y);
    }
    return text;
}

// Plays the input script back in the platform phase of every frame: each
// event is logged, and the frame's input goes to PlayerInput. Two playbacks
// of one script keep the two exactly in step.
class ScriptedInput {
public:
    explicit ScriptedInput(engine::Runtime& runtime, const engine::InputPlayback& playback)
        : playback_(playback), frames_(playback),
          hook_(runtime.addPhaseHook(engine::FramePhase::Platform, [this, &runtime] {
              const double now = runtime.time().unscaledTime();
              for (const engine::InputEvent& event : playback_.takeDue(now)) {
                  engine::Log::info(describe(event));
              }
              runtime.service<engine::PlayerInput>().add(frames_.advance(now));
          }))
    {
    }

private:
    engine::InputPlayback playback_;
    engine::InputPlayback frames_;
    engine::Log::Registration hook_;
};

// Each frame's input starts empty; the sources (window, script) add theirs
// after this hook, in the same platform phase.
engine::Log::Registration clearInputEachFrame(engine::Runtime& runtime)
{
    return runtime.addPhaseHook(engine::FramePhase::Platform,
                                [&runtime] { runtime.service<engine::PlayerInput>().publish({}); });
}

#ifdef GAME_HAS_WINDOW
bool displayPresent()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return true;
        }
    }
    return false;
}
#endif

void runUntilQuit(engine::Runtime& runtime, double delta, bool pacedToRealTime)
{
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    while (!runtime.hasQuit()) {
        if (stopRequested) {
            runtime.quit(0);
        }
        runtime.step(delta);
        if (pacedToRealTime) {
            nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delta));
            std::this_thread::sleep_until(nextFrame);
        }
    }
}

// Steps frames of `delta` at real speed until the game quits or, with a
// limit, until `seconds` of unscaled time have passed.
void runPaced(engine::Runtime& runtime, double delta, std::optional<double> seconds)
{
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    const double end = runtime.time().unscaledTime() + seconds.value_or(0.0);
    while (!runtime.hasQuit() && (!seconds || runtime.time().unscaledTime() < end - delta * 0.5)) {
        if (stopRequested) {
            runtime.quit(0);
        }
        runtime.step(delta);
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delta));
        std::this_thread::sleep_until(nextFrame);
    }
}

int run(const PlayOptions& options)
{
    RegisterGameTypes(engine::ComponentRegistry::global(), engine::InstallerRegistry::instance());
    const engine::DataFolder data =
        engine::DataFolder::resolve(options.dataDir.value_or(std::filesystem::path{}));
    data.ensure();
    const engine::DataFolderLock dataLock(data.root());

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.contentFolder = contentFolder();
    runtimeOptions.dataFolder = data.root();
    runtimeOptions.seed = options.seed ? *options.seed : std::random_device{}();

    engine::Runtime runtime(runtimeOptions);
    engine::Log::info("random seed: " + std::to_string(runtimeOptions.seed));
    const engine::Log::Registration inputReset = clearInputEachFrame(runtime);
#ifdef GAME_HAS_WINDOW
    std::unique_ptr<engine::DesktopWindow> window;
    if (!options.headless) {
        std::string reason = "DISPLAY and WAYLAND_DISPLAY are not set";
        if (displayPresent()) {
            engine::WindowOptions windowOptions;
            windowOptions.keyBindings = runtimeOptions.contentFolder / "input.json";
            window = engine::DesktopWindow::open(runtime, windowOptions, reason);
        }
        if (!window) {
            std::cout << "no display: running headless (" << reason << ")" << std::endl;
        }
    }
    const bool windowed = window != nullptr;
#else
    if (!options.headless) {
        std::cout << "no display: running headless (this build has no window)" << std::endl;
    }
    const bool windowed = false;
#endif
    if (options.screenshot && !windowed) {
        std::cerr << "error: --screenshot needs the window, and there is none" << std::endl;
        return 1;
    }
    std::optional<ScriptedInput> input;
    if (options.inputScript) {
        input.emplace(runtime, engine::InputPlayback(engine::InputScript::load(*options.inputScript)));
    }
    if (!runtime.start(options.scene.value_or(0))) {
        std::cerr << "error: the start scene could not be loaded (see the log above)" << std::endl;
        return 1;
    }
    if (!windowed && options.seconds) {
        runtime.runFor(*options.seconds, options.dt);
    } else if (!windowed) {
        // Without a time limit the game runs at real speed until it quits or
        // is interrupted.
        runUntilQuit(runtime, options.dt, true);
    } else if (options.screenshot) {
        // A screenshot run needs no one watching: as fast as it draws.
        runtime.runFor(options.seconds.value_or(0.0), options.dt);
    } else {
        runPaced(runtime, options.dt, options.seconds);
    }
#ifdef GAME_HAS_WINDOW
    if (options.screenshot) {
        window->saveScreenshot(*options.screenshot);
        std::cout << "screenshot written: " << options.screenshot->string() << std::endl;
    }
#endif
    return runtime.exitCode();
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLineResult parsed = CommandLine::parse(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "error: " << parsed.error << "\n" << CommandLine::usage(argv[0]);
        return 2;
    }
    if (parsed.options.help) {
        std::cout << CommandLine::usage(argv[0]);
        return 0;
    }
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    try {
        return run(parsed.options);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << std::endl;
        return 1;
    }
}
