#pragma once

#include <memory>
#include <string>

#include "engine/base/Lifetime.h"

namespace engine {

// The base of everything a handle can point at: scene objects and components.
class Handled {
public:
    Handled() : life_(std::make_shared<LifeState>()) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { life_->markDestroyed(); }

    Lifetime lifetime() const { return Lifetime{life_}; }
    const std::shared_ptr<LifeState>& lifeState() const { return life_; }
    bool destroyRequested() const { return life_->destroyRequested(); }

    // What a log line about this target names (an object path, a component);
    // not "describe", which component classes use for their registry entry.
    virtual std::string logName() const = 0;

private:
    std::shared_ptr<LifeState> life_;
};

} // namespace engine
