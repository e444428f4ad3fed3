#include "game/foundation/interaction/application/Interact.h"

#include <exception>
#include <utility>

#include "engine/tasks/WhenAll.h"
#include "game/foundation/interaction/application/EndedTasks.h"

namespace {

engine::Task<void> finishRun(std::vector<engine::Task<void>> effects, std::shared_ptr<bool> running)
{
    try {
        engine::Task<void> all = engine::whenAll(effects);
        co_await all;
    } catch (...) {
        *running = false;
        throw;
    }
    *running = false;
}

} // namespace

Interact::Interact(std::vector<Effect> interactionEffects)
    : interactionEffects_(std::move(interactionEffects)), running_(std::make_shared<bool>(false))
{
}

engine::Task<void> Interact::Run(engine::CancellationToken token)
{
    if (*running_) {
        return SucceededTask();
    }
    *running_ = true;
    std::vector<engine::Task<void>> started;
    started.reserve(interactionEffects_.size());
    for (const Effect& entry : interactionEffects_) {
        if (entry.holder.ended()) {
            continue;
        }
        try {
            started.push_back(entry.effect->Run(token));
        } catch (...) {
            // An effect that throws instead of failing its task fails the
            // interaction the same way; the others still run.
            started.push_back(FailedTask(std::current_exception()));
        }
    }
    return finishRun(std::move(started), running_);
}
