#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class Time;
}

// A wait the frame loop polls once per frame: it goes on while less than
// `seconds` of scaled game time have passed since it was made and its token
// is not cancelled. Made on the main thread (the frame loop's clock).
class WaitForTaskSeconds {
public:
    explicit WaitForTaskSeconds(float seconds, engine::CancellationToken ct = {});

    bool keepWaiting() const;

    // Ends, in a tasks phase, at the first check at which it stops waiting.
    engine::Task<void> awaitEnd() const;

    engine::CancellationToken ct;
    float seconds = 0.0f;
    float startTime = 0.0f;

private:
    const engine::Time* time_ = nullptr;
};
