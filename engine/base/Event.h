#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The token of one subscription to one event; the default token is none.
struct Subscription {
    std::uint64_t id = 0;

    bool valid() const { return id != 0; }
    friend bool operator==(const Subscription&, const Subscription&) = default;
};

// A game notification. Handlers run synchronously, in subscription order,
// over the list as it was when the raise began: a handler subscribed during
// a raise first hears the next one; one unsubscribed during a raise is still
// called in it. Late subscribers get no replay.
//
// A subscription with an owner is dropped once the owner's destroy is
// requested and its handler is never called again, also when the owner
// ends part-way through a raise; so a forgotten unsubscribe cannot dangle.
//
// subscribe, unsubscribe, subscriberCount and clear are thread-safe; raising
// is for the main thread. Handlers run outside the lock, so they may
// subscribe and unsubscribe, and may even destroy the event itself.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription subscribe(Handler handler, Lifetime owner = {});
    // Harmless when repeated or unknown.
    void unsubscribe(Subscription token);

    // A handler's exception aborts the remaining handlers and reaches the
    // caller: for game events.
    void raise(Args... args);
    // Each handler's exception is logged and the next handler runs: for
    // engine notifications.
    void raiseGuarded(Args... args);

    std::size_t subscriberCount() const;
    void clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::shared_ptr<const Handler> handler;
        Lifetime owner;
    };
    std::vector<Entry> snapshot();
    void dropEndedOwners();

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

template <typename... Args>
Subscription Event<Args...>::subscribe(Handler handler, Lifetime owner)
{
    if (!handler) {
        throw std::invalid_argument("Event::subscribe needs a handler");
    }
    std::lock_guard lock(mutex_);
    dropEndedOwners();
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, std::make_shared<const Handler>(std::move(handler)), std::move(owner)});
    return Subscription{id};
}

template <typename... Args>
void Event<Args...>::unsubscribe(Subscription token)
{
    std::lock_guard lock(mutex_);
    dropEndedOwners();
    std::erase_if(entries_, [&](const Entry& entry) { return entry.id == token.id; });
}

template <typename... Args>
void Event<Args...>::raise(Args... args)
{
    // Only the snapshot is touched from here on: a handler may destroy the
    // event.
    for (const Entry& entry : snapshot()) {
        if (!entry.owner.ended()) {
            (*entry.handler)(args...);
        }
    }
}

template <typename... Args>
void Event<Args...>::raiseGuarded(Args... args)
{
    for (const Entry& entry : snapshot()) {
        if (entry.owner.ended()) {
            continue;
        }
        try {
            (*entry.handler)(args...);
        } catch (const std::exception& error) {
            Log::error(std::string("Event handler failed: ") + error.what());
        } catch (...) {
            Log::error("Event handler failed: unknown exception");
        }
    }
}

template <typename... Args>
std::size_t Event<Args...>::subscriberCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& entry) { return !entry.owner.ended(); }));
}

template <typename... Args>
void Event<Args...>::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

template <typename... Args>
std::vector<typename Event<Args...>::Entry> Event<Args...>::snapshot()
{
    std::lock_guard lock(mutex_);
    dropEndedOwners();
    return entries_;
}

template <typename... Args>
void Event<Args...>::dropEndedOwners()
{
    std::erase_if(entries_, [](const Entry& entry) { return entry.owner.ended(); });
}

} // namespace engine
