#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Handled.h"

namespace engine {

// Thrown when a handle to a destroyed object is dereferenced. The engine's
// callback guard catches and logs it, so a stale handle costs one callback.
class DestroyedObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
