#pragma once

#include <atomic>
#include <memory>

namespace engine {

// The life of one scene object or component, shared with everything that
// refers to it without owning it (handles, subscriptions, tokens).
//   destroyRequested: from the destroy call on, the target gets no more
//                     callbacks, resumptions, delayed calls or events.
//   destroyed:        the destroy has been carried out; handles read absent.
class LifeState {
public:
    bool destroyRequested() const { return destroyRequested_.load(std::memory_order_acquire); }
    bool destroyed() const { return destroyed_.load(std::memory_order_acquire); }

    void markDestroyRequested() { destroyRequested_.store(true, std::memory_order_release); }
    void markDestroyed()
    {
        destroyRequested_.store(true, std::memory_order_release);
        destroyed_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> destroyRequested_{false};
    std::atomic<bool> destroyed_{false};
};

// A non-owning view of a life. An empty Lifetime belongs to nothing and
// never ends (subscriptions without an owner).
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::shared_ptr<const LifeState> state) : state_(std::move(state)) {}

    static Lifetime forever() { return {}; }

    bool bound() const { return state_ != nullptr; }
    // True once the owner's destroy was requested (or carried out).
    bool ended() const { return state_ && state_->destroyRequested(); }
    // True once the owner is gone for good.
    bool destroyed() const { return state_ && state_->destroyed(); }

private:
    std::shared_ptr<const LifeState> state_;
};

} // namespace engine
