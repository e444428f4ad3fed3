#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

class Container;
struct TemplateComponentMatch;
class ContentLibrary;
class IRandom;
class InvokeScheduler;
class Preferences;
class RoutineScheduler;
class TaskScheduler;
class World;

struct RuntimeOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    // The context file under the content folder; a missing one binds nothing.
    std::string contextFile = "context.json";
};

// Phases of the frame in which services plug their own work.
enum class FramePhase { Platform, Physics, Animation, Render };

// The running application: clocks, schedulers, the world of scene objects,
// the container and the stored preferences, stepped one frame at a time in
// the engine's phase order. One runtime is current at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();

    Time& time() { return time_; }
    World& world() { return *world_; }
    ContentLibrary& content() { return *content_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    TaskScheduler& tasks() { return *tasks_; }
    Container& container() { return *container_; }
    Preferences& preferences() { return *preferences_; }
    IRandom& random() { return *random_; }
    const RuntimeOptions& options() const { return options_; }

    // Start-up: build the application context, then load the start scene.
    // False when the start scene could not be loaded.
    bool start(int sceneIndex = 0);
    // One frame of `unscaledDelta` seconds of real time, every phase in order.
    void step(double unscaledDelta);
    // Steps frames of `delta` until `seconds` of unscaled time have passed or
    // the application quits.
    void runFor(double seconds, double delta);

    // Quit at the end of the frame: quit callbacks, then everything destroyed.
    void quit(int exitCode = 0);
    bool hasQuit() const { return quitDone_; }
    int exitCode() const { return exitCode_; }
    void setApplicationPaused(bool paused);

    // A service's work in one phase of every frame, in registration order,
    // for as long as the returned registration lives.
    Log::Registration addPhaseHook(FramePhase phase, std::function<void()> work);

    // The engine service of type S for this run (web client, tweens, audio...),
    // made as S(Runtime&) on first use and kept until the runtime ends, after
    // every object is gone; services go in the reverse order of their making.
    template <class S>
    S& service();

private:
    struct Hook {
        std::uint64_t id = 0;
        std::function<void()> work;
        bool removed = false;
    };
    static constexpr std::size_t kPhaseCount = 4;

    std::shared_ptr<void> templateComponent(const std::string& templatePath,
                                            const TemplateComponentMatch& match, const std::string& typeName);
    void runHooks(FramePhase phase);
    void removeHook(FramePhase phase, std::uint64_t id);
    void dropRemovedHooks();
    void releaseServices();
    void runFixedSteps();
    void finishQuit();
    std::string stamp() const;

    RuntimeOptions options_;
    Time time_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<IRandom> random_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<Container> container_;
    std::unique_ptr<World> world_;
    // One list per phase; a deque, so hooks added while a phase runs never
    // move the one running. Removed hooks are only marked while any phase
    // runs and dropped afterwards.
    std::array<std::deque<Hook>, kPhaseCount> hooks_;
    int runningHooks_ = 0;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::uint64_t nextHookId_ = 1;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    int exitCode_ = 0;
    Runtime* previous_ = nullptr;
    Log::Registration stampRegistration_;
};

template <class S>
S& Runtime::service()
{
    for (const auto& [type, instance] : services_) {
        if (type == std::type_index(typeid(S))) {
            return *static_cast<S*>(instance.get());
        }
    }
    auto made = std::make_shared<S>(*this);
    S& reference = *made;
    services_.emplace_back(typeid(S), std::move(made));
    return reference;
}

} // namespace engine
