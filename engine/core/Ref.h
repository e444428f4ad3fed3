#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Lifetime.h"

namespace engine {

// Thrown when a handle to a destroyed object is dereferenced. The engine's
// callback guard catches and logs it, so a stale handle costs one callback.
class DestroyedObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

namespace detail {
[[noreturn]] void throwDestroyed(const std::type_info& type);
}

// A generation-checked handle to a scene object or component: it tests false
// and gives null once its target is destroyed, so stale handles read absent.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T& target) : life_(static_cast<const Handled&>(target).lifeState()), target_(&target) {}
    explicit Ref(T* target)
        : life_(target ? static_cast<const Handled*>(target)->lifeState() : nullptr), target_(target)
    {
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : life_(other.lifeState()), target_(other.get())
    {
    }

    explicit operator bool() const { return alive(); }
    bool alive() const { return target_ && !life_->destroyed(); }

    // Null once the target is destroyed.
    T* get() const { return alive() ? target_ : nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    template <class U>
    Ref<U> as() const
    {
        U* cast = dynamic_cast<U*>(get());
        return cast ? Ref<U>{*cast} : Ref<U>{};
    }

    const std::shared_ptr<LifeState>& lifeState() const { return life_; }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return !alive(); }

private:
    T& checked() const
    {
        if (!alive()) {
            detail::throwDestroyed(typeid(T));
        }
        return *target_;
    }

    std::shared_ptr<LifeState> life_;
    T* target_ = nullptr;
};

} // namespace engine
