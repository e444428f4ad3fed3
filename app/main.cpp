// The game executable: parses the command line, builds the runtime over the
// content folder and the user data folder, and runs the frame loop, headless
// until a window back end exists.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataFolder.h"
#include "engine/input/InputPlayback.h"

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

// Plays the input script back in the platform phase of every frame.
class ScriptedInput {
public:
    explicit ScriptedInput(engine::Runtime& runtime, engine::InputPlayback playback)
        : playback_(std::move(playback)),
          hook_(runtime.addPhaseHook(engine::FramePhase::Platform, [this, &runtime] {
              for (const engine::InputEvent& event : playback_.takeDue(runtime.time().unscaledTime())) {
                  engine::Log::info(describe(event));
              }
          }))
    {
    }

private:
    engine::InputPlayback playback_;
    engine::Log::Registration hook_;
};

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

int run(const PlayOptions& options)
{
    if (!options.headless) {
        std::cout << "There is no window yet: running headless." << std::endl;
    }
    const engine::DataFolder data =
        engine::DataFolder::resolve(options.dataDir.value_or(std::filesystem::path{}));
    data.ensure();

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.contentFolder = contentFolder();
    runtimeOptions.dataFolder = data.root();
    runtimeOptions.seed = options.seed ? *options.seed : std::random_device{}();

    engine::Runtime runtime(runtimeOptions);
    engine::Log::info("random seed: " + std::to_string(runtimeOptions.seed));
    std::optional<ScriptedInput> input;
    if (options.inputScript) {
        input.emplace(runtime, engine::InputPlayback(engine::InputScript::load(*options.inputScript)));
    }
    if (!runtime.start(options.scene.value_or(0))) {
        std::cerr << "error: the start scene could not be loaded (see the log above)" << std::endl;
        return 1;
    }
    if (options.seconds) {
        runtime.runFor(*options.seconds, options.dt);
    } else {
        // Without a time limit the game runs at real speed until it quits or
        // is interrupted.
        runUntilQuit(runtime, options.dt, true);
    }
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
