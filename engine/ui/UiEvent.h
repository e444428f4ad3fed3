#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/AuthoredCall.h"

namespace engine {

// The identity of one run-time listener; the default is none.
struct ListenerId {
    std::uint64_t id = 0;

    bool valid() const { return id != 0; }
    friend bool operator==(const ListenerId&, const ListenerId&) = default;
};

// An interface event (a click, a toggle or slider change, a pointer-down):
// the calls authored in scene data, then the listeners added at run time.
// Every invoke works on the lists as they were when it began, so a listener
// that adds or removes listeners changes the next event, not this one. An
// authored call's failure is logged and the next one runs; a run-time
// listener's exception ends the event and reaches whoever raised it (the
// pointer router logs it). Main thread only.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // Run-time listeners. One with an owner is skipped once the owner's
    // destroy is asked for.
    ListenerId addListener(Listener listener, Lifetime owner = {});
    // Harmless when repeated or unknown.
    void removeListener(ListenerId id);
    // The authored calls stay.
    void removeAllRuntimeListeners() { listeners_.clear(); }
    std::size_t runtimeListenerCount() const { return listeners_.size(); }

    // Authored calls, in their authored order.
    const std::vector<AuthoredCall>& authoredCalls() const { return calls_; }
    void setAuthoredCalls(std::vector<AuthoredCall> calls) { calls_ = std::move(calls); }

    void invoke(Args... args);

private:
    friend struct FieldCodec<UiEvent<Args...>>;

    struct Entry {
        std::uint64_t id = 0;
        std::shared_ptr<const Listener> listener;
        Lifetime owner;
    };

    std::vector<AuthoredCall> calls_;
    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
};

template <typename... Args>
ListenerId UiEvent<Args...>::addListener(Listener listener, Lifetime owner)
{
    const std::uint64_t id = nextId_++;
    listeners_.push_back(Entry{id, std::make_shared<const Listener>(std::move(listener)), std::move(owner)});
    return ListenerId{id};
}

template <typename... Args>
void UiEvent<Args...>::removeListener(ListenerId id)
{
    std::erase_if(listeners_, [&](const Entry& entry) { return entry.id == id.id; });
}

template <typename... Args>
void UiEvent<Args...>::invoke(Args... args)
{
    // The snapshot this event works on.
    const std::vector<AuthoredCall> calls = calls_;
    const std::vector<Entry> listeners = listeners_;
    for (const AuthoredCall& call : calls) {
        call.invoke();
    }
    for (const Entry& entry : listeners) {
        if (!entry.owner.ended() && *entry.listener) {
            (*entry.listener)(args...);
        }
    }
}

// Authored as the list of its calls: "onClick": [{"target": ..., "method": ...}].
template <typename... Args>
struct FieldCodec<UiEvent<Args...>> {
    static void assign(UiEvent<Args...>& target, const Json& value, FieldReader& reader)
    {
        FieldCodec<std::vector<AuthoredCall>>::assign(target.calls_, value, reader);
    }
};

} // namespace engine
