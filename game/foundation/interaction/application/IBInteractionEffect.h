#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// One thing an interaction does. Run starts it at once and returns a task
// that ends when it is done: already ended for an effect that acts inside
// the call, later for one that runs over frames.
class IBInteractionEffect {
public:
    virtual ~IBInteractionEffect() = default;

    virtual engine::Task<void> Run(engine::CancellationToken token) = 0;
};
