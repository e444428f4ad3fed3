#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/ComponentType.h"
#include "engine/core/MethodArgument.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tasks/CancellationSource.h"

namespace engine {

class Collider;
class Object;
class Transform;
class World;
struct Collision;
namespace detail {
class BatchBuilder;
}

// The base of every behaviour attached to a scene object. The engine calls
// the callbacks below in its fixed order (wake before enable before start
// before updates; disable before destroy); a component overrides those it
// needs. All run on the main thread under the engine's guard.
class alignas(64) Component : public Handled {
public:
    Component() = default;
    ~Component() override = default;

    // Callbacks
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    // Physics (engine/physics): overlaps of this object's triggers or
    // colliders with a trigger, and contacts of its colliders.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    // Where it lives
    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const ComponentType& type() const { return *type_; }
    std::string logName() const override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool started() const { return started_; }
    inline bool isActiveAndEnabled() const;

    // Lookups on the same object and around it
    template <class T>
    Ref<T> getComponent() const;

    // Routines
    RoutineHandle startRoutine(Routine body);
    RoutineHandle startRoutine(const std::string& name, const MethodArgument& argument = {});
    void stopRoutine(RoutineHandle handle);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();

    // Delayed and repeating calls by method name
    void invoke(const std::string& method, double delay);
    void invokeRepeating(const std::string& method, double delay, double interval);
    void cancelInvoke(const std::string& method);
    void cancelInvoke();
    bool isInvoking(const std::string& method) const;
    bool isInvoking() const;

    // Cancelled when this component's destroy is asked for (its object's or
    // its own), so tasks working for it can stop.
    CancellationToken ownerToken();

    // Methods by name, as delayed calls, bindings and animation events use
    // them. Unknown names log an error; a failing method is logged too.
    bool invokeMethodGuarded(const std::string& method, const MethodArgument& argument = {});

private:
    friend class World;
    friend class Lifecycle;
    friend class detail::BatchBuilder;

    // The flags the per-frame loops read come first, so with the alignment
    // below they share the cache line of the virtual table pointer that the
    // call reads anyway.
    bool enableDelivered_ = false;
    bool ending_ = false; // its destroy was asked for
    // Enabled, active and not ending: its enable was delivered and not yet
    // taken back, and no destroy was asked for. Kept as one flag, as the
    // per-frame loops test it for every component.
    bool receivesUpdates() const { return updatable_; }
    void refreshUpdatable() { updatable_ = enableDelivered_ && !ending_; }
    bool updatable_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startPending_ = false;
    int priority_ = 0;
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t sequence_ = 0;
    std::optional<CancellationSource> ownerSource_;
};

namespace detail {

// A class overrides a callback when naming it finds its own declaration
// rather than Component's.
template <class T>
unsigned callbackFlagsOf()
{
    using Callback = void (Component::*)();
    unsigned flags = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), Callback>) {
        flags |= kCallsUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Callback>) {
        flags |= kCallsLateUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Callback>) {
        flags |= kCallsFixedUpdate;
    }
    return flags;
}

} // namespace detail
} // namespace engine

#include "engine/core/Object.h"

template <class T>
engine::Ref<T> engine::Component::getComponent() const
{
    return object_->getComponent<T>();
}

inline bool engine::Component::isActiveAndEnabled() const
{
    return enabled_ && object_->activeInHierarchy();
}
