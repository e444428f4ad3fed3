/*
 * Ties the engine's parts into one frame loop. The constructor builds the schedulers, container
 * and world and makes this runtime current; start fills the container and loads a scene; step then
 * advances the clock and runs the phases in a fixed order, carrying out a requested quit at the
 * end of the frame. Services join in through phase hooks, which may add or remove hooks while they
 * run. Tear-down takes the world first, then the services, then the container.
 */
#include "engine/core/Runtime.h"

#include <cstdio>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/di/ApplicationContext.h"
#include "engine/di/Container.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), content_(std::make_unique<ContentLibrary>(options_.contentFolder)),
      preferences_(std::make_unique<Preferences>(options_.dataFolder / "preferences.json")),
      random_(std::make_unique<SeededRandom>(options_.seed)), tasks_(std::make_unique<TaskScheduler>(time_)),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      invokes_(std::make_unique<InvokeScheduler>(time_)), container_(std::make_unique<Container>()),
      world_(std::make_unique<World>(*content_, time_, *routines_, *invokes_)), previous_(currentRuntime)
{
    currentRuntime = this;
    world_->setResolver(container_.get());
    stampRegistration_ = Log::setStampProvider([this] { return stamp(); });
    // Template bindings become survivors under one context root, so the
    // services they hold live for the whole run.
    container_->setTemplateFactory([this](const std::string& templatePath,
                                          const TemplateComponentMatch& match,
                                          const std::string& typeName) -> std::shared_ptr<void> {
        return templateComponent(templatePath, match, typeName);
    });
}

std::shared_ptr<void> Runtime::templateComponent(const std::string& templatePath,
                                                 const TemplateComponentMatch& match,
                                                 const std::string& typeName)
{
    Ref<Object> copy = world_->instantiate(templatePath);
    if (!copy) {
        throw std::runtime_error("template '" + templatePath + "' holds no object");
    }
    world_->keepAcrossLoads(*copy);
    void* found = nullptr;
    // The first match in visiting order wins; once it is found, the remaining objects are visited
    // but not searched.
    copy->visit([&](Object& object) {
        for (std::size_t i = 0; i < object.componentCount() && !found; ++i) {
            found = match.cast(object.componentAt(i));
        }
    });
    if (!found) {
        throw std::runtime_error("template '" + templatePath + "' has no component " + typeName);
    }
    // The scene owns the component; the container only points at it.
    return std::shared_ptr<void>(std::shared_ptr<void>{}, found);
}

Runtime::~Runtime()
{
    if (!quitDone_) {
        finishQuit();
    }
    // Objects go while services and container still exist, so their clean-up can reach both. The
    // container's pointers to template components own nothing, so dropping it later does not
    // delete them again.
    world_.reset();
    releaseServices();
    container_.reset();
    if (currentRuntime == this) {
        currentRuntime = previous_;
    }
}

void Runtime::releaseServices()
{
    // Popped one by one because std::vector does not promise an order of destruction for its
    // elements.
    while (!services_.empty()) {
        services_.pop_back();
    }
}

Runtime* Runtime::current()
{
    return currentRuntime;
}

std::string Runtime::stamp() const
{
    char text[64];
    // Frame 12 at 0.2 seconds gives "[frame 12 t=0.200] ".
    std::snprintf(text, sizeof text, "[frame %lld t=%.3f] ", static_cast<long long>(time_.frameCount()),
                  time_.unscaledTime());
    return text;
}

bool Runtime::start(int sceneIndex)
{
    const std::filesystem::path contextFile = options_.contentFolder / options_.contextFile;
    if (std::filesystem::exists(contextFile)) {
        ApplicationContext::buildFromFile(contextFile, *container_);
    } else {
        container_->createEagerInstances();
    }
    return world_->loadStartScene(sceneIndex);
}

void Runtime::step(double unscaledDelta)
{
    if (quitDone_) {
        return;
    }
    time_.beginFrame(unscaledDelta);
    runHooks(FramePhase::Platform);
    world_->lifecycle().runStarts();
    runFixedSteps();
    world_->lifecycle().runUpdates();
    routines_->runRoutinePhase();
    routines_->beginTasksPhase();
    tasks_->runTasksPhase();
    routines_->resumeAfterTasksPhase();
    invokes_->runPhase();
    runHooks(FramePhase::Animation);
    world_->lifecycle().runLateUpdates();
    runHooks(FramePhase::Render);
    routines_->runEndOfFrame();
    tasks_->runEndOfFrame();
    world_->runDeferred();
    // A quit asked for during a frame lets the rest of that frame run; asked for between frames,
    // it takes effect after one more.
    if (quitRequested_) {
        finishQuit();
    }
}

void Runtime::runFixedSteps()
{
    time_.enterFixedSteps();
    // A frame may hold no fixed step or several, so Physics hooks run once per fixed step rather
    // than once per frame.
    while (time_.takeFixedStep()) {
        world_->lifecycle().runFixedUpdates();
        runHooks(FramePhase::Physics);
    }
    time_.leaveFixedSteps();
}

void Runtime::runFor(double seconds, double delta)
{
    // Written as a negation so that NaN is refused too; a delta of zero would never bring the
    // clock to the end.
    if (!(delta > 0.0)) {
        throw std::invalid_argument("the frame delta must be above 0");
    }
    // The span is rounded to the nearest whole number of frames: with a delta of 0.25, 0.3 seconds
    // gives one frame and 0.4 gives two.
    const double end = time_.unscaledTime() + seconds;
    // Compare with half a frame of slack so that accumulated rounding of a
    // delta such as 1/60 neither adds nor loses a frame.
    while (!quitDone_ && time_.unscaledTime() + delta * 0.5 < end) {
        step(delta);
    }
}

void Runtime::quit(int exitCode)
{
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Runtime::finishQuit()
{
    // Set before the shutdown, so a step called from a quit callback returns at once.
    quitDone_ = true;
    world_->shutdown();
}

void Runtime::setApplicationPaused(bool paused)
{
    world_->broadcastApplicationPause(paused);
}

Log::Registration Runtime::addPhaseHook(FramePhase phase, std::function<void()> work)
{
    const std::uint64_t id = nextHookId_++;
    hooks_[static_cast<std::size_t>(phase)].push_back({id, std::move(work)});
    // The registration calls back into this runtime, so it must not outlive it.
    return Log::Registration{[this, phase, id] { removeHook(phase, id); }};
}

void Runtime::removeHook(FramePhase phase, std::uint64_t id)
{
    for (Hook& hook : hooks_[static_cast<std::size_t>(phase)]) {
        if (hook.id == id) {
            hook.removed = true;
        }
    }
    // Erasing during a run could destroy the function being executed and shift the indexes
    // runHooks counts by.
    if (runningHooks_ == 0) {
        dropRemovedHooks();
    }
}

void Runtime::dropRemovedHooks()
{
    for (auto& list : hooks_) {
        std::erase_if(list, [](const Hook& hook) { return hook.removed; });
    }
}

void Runtime::runHooks(FramePhase phase)
{
    // Hooks added while the phase runs wait for its next run.
    auto& list = hooks_[static_cast<std::size_t>(phase)];
    const std::size_t count = list.size();
    ++runningHooks_;
    // Walked by index, since adding to a deque invalidates its iterators but not references to its
    // elements.
    for (std::size_t i = 0; i < count; ++i) {
        if (!list[i].removed) {
            list[i].work();
        }
    }
    // A count rather than a flag, because a hook may set off another run; only the outermost one
    // drops the marked hooks.
    if (--runningHooks_ == 0) {
        dropRemovedHooks();
    }
}

} // namespace engine
