#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace bench {

// A run of the shipped game played as far as the first level from the
// menu, as Play leads there (the set-up scene's player kit, the enemy and
// the HUD with it), once its intro has handed the player the level. No
// advert fills, so none covers it.
class FirstLevelRun {
public:
    // The runtime, made over a fresh data folder named after `name`.
    explicit FirstLevelRun(const std::string& name);

    engine::Runtime& runtime() { return *runtime_; }
    // Starts at the logo and plays into the level; false (with the reason)
    // when the level is not reached.
    bool playIntoTheLevel(std::string& reason);

    static constexpr double kDelta = 1.0 / 60.0;

private:
    bool stepUntil(const std::function<bool()>& done, double seconds);

    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace bench
