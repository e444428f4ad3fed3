#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

// The token of one subscription to one B-event notification. It names the
// list it belongs to, so a token kept across a reset of the event registry
// can never remove somebody else's entry from a newer event of that name.
struct BSubscription {
    std::uint64_t list = 0;
    engine::Subscription entry;

    bool valid() const { return list != 0 && entry.valid(); }
};

namespace bevents_detail {
// A process-wide serial, one per notification list.
std::uint64_t nextListId();
} // namespace bevents_detail

// What a listener sees of a notification: it subscribes and unsubscribes.
// Handlers run synchronously in subscription order over the list as it was
// when the notification began. A handler subscribed with an owner is never
// called once the owner's destroy has been asked for.
template <typename... Args>
class BListeners {
public:
    using Handler = std::function<void(Args...)>;

    BListeners() : id_(bevents_detail::nextListId()) {}
    BListeners(const BListeners&) = delete;
    BListeners& operator=(const BListeners&) = delete;

    BSubscription Subscribe(Handler handler, engine::Lifetime owner = {})
    {
        return BSubscription{id_, event_.subscribe(std::move(handler), std::move(owner))};
    }
    // A token of another list, or one already removed, removes nothing.
    void Unsubscribe(BSubscription subscription)
    {
        if (subscription.list == id_) {
            event_.unsubscribe(subscription.entry);
        }
    }
    std::size_t SubscriberCount() const { return event_.subscriberCount(); }

protected:
    ~BListeners() = default;
    // A handler's exception stops the notification and reaches the caller.
    void notifyAll(Args... args) { event_.raise(args...); }

private:
    std::uint64_t id_;
    engine::Event<Args...> event_;
};

// The owner's side of a notification: it also raises it.
template <typename... Args>
class BNotification final : public BListeners<Args...> {
public:
    void Raise(Args... args) { this->notifyAll(args...); }
};
