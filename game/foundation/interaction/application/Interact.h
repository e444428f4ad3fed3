#pragma once

#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

// Runs a fixed list of effects together, one run at a time: while a run is
// going, further runs end at once and start nothing.
class Interact {
public:
    // An effect and the life of whatever holds it (a component); an effect
    // whose holder is being destroyed is left out of later runs.
    struct Effect {
        IBInteractionEffect* effect = nullptr;
        engine::Lifetime holder;
    };

    explicit Interact(std::vector<Effect> interactionEffects);

    // Starts every effect in list order, so those that act inside their call
    // have acted, in order, before the next starts; ends when all have
    // ended, failed with the first failure in list order if any failed. The
    // run is over then, whatever the outcome, so a failed effect does not
    // lock the list for good.
    engine::Task<void> Run(engine::CancellationToken token);

    bool running() const { return *running_; }
    std::size_t effectCount() const { return interactionEffects_.size(); }

private:
    std::vector<Effect> interactionEffects_;
    // Shared with the run in flight, which may end after this object is gone.
    std::shared_ptr<bool> running_;
};
