#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

// Which notification of a B-event a listener hears.
enum class BEventSide { Achieve, Fail };

namespace bevents_detail {

// What a listener does when it hears: OnAchieve (with the payload, for a
// typed event) or OnFail. `void` stands for a simple event.
template <typename Payload, BEventSide Side>
class Reaction {
public:
    virtual ~Reaction() = default;
    virtual void OnFail() = 0;
};

template <typename Payload>
class Reaction<Payload, BEventSide::Achieve> {
public:
    virtual ~Reaction() = default;
    virtual void OnAchieve(const Payload& value) = 0;
};

template <>
class Reaction<void, BEventSide::Achieve> {
public:
    virtual ~Reaction() = default;
    virtual void OnAchieve() = 0;
};

} // namespace bevents_detail

// Reacts to one notification of the B-event named `BEventToCheck`: the
// simple event for a `void` payload, else the typed event of that payload.
// It listens from its start to its destroy; a notification before its start
// does not reach it.
template <typename Payload, BEventSide Side>
class BEventListener : public engine::Component, public bevents_detail::Reaction<Payload, Side> {
public:
    static void describe(engine::TypeBuilder<BEventListener>& type)
    {
        type.field("BEventToCheck", &BEventListener::BEventToCheck).inject(&BEventListener::BEventsProvider);
    }

    void start() override
    {
        IBEventProvider& provider = RequireBEventProvider(BEventsProvider, *this);
        withListeners(provider, [this](auto& listeners) {
            subscription_ = listeners.Subscribe([this](const auto&... payload) { this->react(payload...); },
                                                this->lifetime());
        });
    }

    void onDestroy() override
    {
        // Asks by name again: after a registry reset this is a new event, from
        // which the token removes nothing (the old one no longer calls us).
        if (BEventsProvider) {
            withListeners(*BEventsProvider,
                          [this](auto& listeners) { listeners.Unsubscribe(subscription_); });
        }
    }

    std::string BEventToCheck;
    std::shared_ptr<IBEventProvider> BEventsProvider;

private:
    // Hands `use` the listeners of the notification heard, on the event
    // the provider has under the name now.
    template <class Use>
    void withListeners(IBEventProvider& provider, Use&& use)
    {
        const auto event = eventIn(provider);
        if constexpr (Side == BEventSide::Achieve) {
            use(event->OnAchieve());
        } else {
            use(event->OnFail());
        }
    }

    auto eventIn(IBEventProvider& provider)
    {
        if constexpr (std::is_void_v<Payload>) {
            return provider.GetBEvent(BEventToCheck);
        } else {
            return provider.template GetBEvent<Payload>(BEventToCheck);
        }
    }

    template <typename... Heard>
    void react(const Heard&... payload)
    {
        if constexpr (Side == BEventSide::Achieve) {
            this->OnAchieve(payload...);
        } else {
            this->OnFail();
        }
    }

    BSubscription subscription_;
};
