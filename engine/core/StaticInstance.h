#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// Who keeps the static slot when a second component of a class wakes.
enum class InstancePolicy {
    LastWins,         // the newcomer takes the slot (most managers)
    FirstWins,        // the holder keeps it; the newcomer is told so
    NewcomerReplaces, // the newcomer takes it and destroys the holder's object
};

// The static instance of a single scene component: it holds a handle, never
// a raw pointer, so once the component is destroyed the slot reads empty.
template <class T>
class StaticInstance {
public:
    explicit StaticInstance(InstancePolicy policy = InstancePolicy::LastWins) : policy_(policy) {}

    // Called from the component's wake. False when the slot stays with
    // another live component (FirstWins).
    bool claim(T& candidate)
    {
        T* holder = current_.get();
        if (holder == &candidate) {
            return true;
        }
        if (holder && !holder->destroyRequested()) {
            if (policy_ == InstancePolicy::FirstWins) {
                return false;
            }
            if (policy_ == InstancePolicy::NewcomerReplaces) {
                holder->world().destroy(holder->object());
            }
        }
        current_ = Ref<T>{candidate};
        return true;
    }

    // Called when the component goes; the slot empties only if it held it.
    void release(const T& leaving)
    {
        if (current_.get() == &leaving) {
            current_ = {};
        }
    }

    T* get() const { return current_.get(); }
    Ref<T> ref() const { return current_; }
    explicit operator bool() const { return static_cast<bool>(current_); }
    T* operator->() const { return current_.operator->(); }
    T& operator*() const { return *current_; }

private:
    InstancePolicy policy_;
    Ref<T> current_;
};

} // namespace engine
