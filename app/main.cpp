// The game executable: parses the command line, builds the runtime over the
// content folder and the user data folder, and runs the frame loop in a
// desktop window when there is a display (and the build has one), headless
// otherwise.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/RegisterGameTypes.h"
#include "app/StopSignals.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/QuotedText.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/data/DataFolder.h"
#include "engine/data/DataFolderLock.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/input/InputPlayback.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SystemUrlOpener.h"
#include "engine/ui/UiSystem.h"
#ifdef GAME_HAS_WINDOW
#include "engine/window/DesktopWindow.h"
#endif

namespace {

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
        text += " " + engine::escapedText(event.name);
    }
    if (event.name.empty()) {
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
                  point(runtime, event);
                  typeInto(runtime.service<engine::ScreenKeyboard>(), event);
              }
              runtime.service<engine::PlayerInput>().add(frames_.advance(now));
          }))
    {
    }

private:
    // A pointer event goes to the interface at its fraction of the screen.
    static void point(engine::Runtime& runtime, const engine::InputEvent& event)
    {
        engine::UiSystem& ui = runtime.service<engine::UiSystem>();
        const engine::Vector2 pixel = event.value * ui.screen().size();
        switch (event.kind) {
        case engine::InputEvent::Kind::PointerDown:
            ui.pointerDown(pixel);
            break;
        case engine::InputEvent::Kind::PointerMove:
            ui.pointerMove(pixel);
            break;
        case engine::InputEvent::Kind::PointerUp:
            ui.pointerUp(pixel);
            break;
        default:
            break;
        }
    }

    // Typing and closing go to the on-screen keyboard; typing with it
    // closed is a warning, since the script meant to reach it.
    static void typeInto(engine::ScreenKeyboard& keyboard, const engine::InputEvent& event)
    {
        if (event.kind == engine::InputEvent::Kind::Type && !keyboard.type(event.name)) {
            engine::Log::warning("input: the on-screen keyboard is not open; " +
                                 engine::escapedText(event.name) + " is not typed");
        } else if (event.kind == engine::InputEvent::Kind::Keyboard) {
            keyboard.close(event.name == "done"     ? engine::ScreenKeyboardStatus::Done
                           : event.name == "cancel" ? engine::ScreenKeyboardStatus::Canceled
                                                    : engine::ScreenKeyboardStatus::LostFocus);
        }
    }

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

// Headless runs with an end, and screenshot runs, need no one watching: as
// fast as the machine allows. A window, and a headless run without an end,
// go at real speed.
FramePace paceOf(const PlayOptions& options, bool windowed)
{
    if (windowed) {
        return options.screenshot ? FramePace::Unpaced : FramePace::RealTime;
    }
    return options.seconds ? FramePace::Unpaced : FramePace::RealTime;
}

// The game's own exit code; a run that went on after a scene failed to load
// ends as a failure all the same.
int exitCodeOf(engine::Runtime& runtime)
{
    const int failedLoads = runtime.world().failedSceneLoads();
    if (runtime.exitCode() == 0 && failedLoads > 0) {
        std::cerr << "error: " << failedLoads << (failedLoads == 1 ? " scene load" : " scene loads")
                  << " failed in this run (see the log)" << std::endl;
        return 1;
    }
    return runtime.exitCode();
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
    // The sound set is read now, so that a faulty content/audio.json stops
    // the game before it starts rather than the first scene that plays a
    // sound.
    runtime.service<engine::AudioManager>();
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
        } else {
            // With a window there is a desktop to open addresses on.
            runtime.service<engine::PlatformServices>().setUrlOpener(
                std::make_shared<engine::SystemUrlOpener>());
            runtime.service<engine::PlatformServices>().setPurchasesConfirmedOnScreen(true);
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
    std::string startFailure = "see the log above";
    const engine::Subscription startWatch = runtime.world().sceneLoadFailed.subscribe(
        [&startFailure](const engine::SceneLoadFailure& failure) { startFailure = failure.reason; });
    const int startScene = options.scene.value_or(0);
    if (!runtime.start(startScene)) {
        std::cerr << "error: the start scene " << startScene
                  << " could not be loaded: " << engine::escapedText(startFailure) << std::endl;
        return 1;
    }
    runtime.world().sceneLoadFailed.unsubscribe(startWatch);
    // A screenshot is taken at the end of its run, even a run of no time.
    const std::optional<double> seconds =
        options.screenshot ? std::optional<double>(options.seconds.value_or(0.0)) : options.seconds;
    FrameLoop loop(runtime, options.dt, paceOf(options, windowed), &StopSignals::received);
    if (loop.run(seconds) != 0) {
        if (options.screenshot) {
            std::cout << "interrupted: no screenshot written" << std::endl;
        }
        return exitCodeOf(runtime);
    }
#ifdef GAME_HAS_WINDOW
    if (options.screenshot) {
        window->saveScreenshot(*options.screenshot);
        std::cout << "screenshot written: " << options.screenshot->string() << std::endl;
    }
#endif
    return exitCodeOf(runtime);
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
    const StopSignals stopSignals;
    try {
        return run(parsed.options);
    } catch (const std::exception& error) {
        // Messages may carry what a faulty file held: shown, never acted on.
        std::cerr << "error: " << engine::escapedText(error.what()) << std::endl;
        return 1;
    }
}
