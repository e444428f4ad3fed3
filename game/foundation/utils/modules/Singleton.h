#pragma once

#include <mutex>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/di/TypeName.h"

// A component of which one instance lives, across scene loads. Asking for
// the instance finds the active one in the loaded scenes or makes it on a
// new object named "<type> (Singleton)"; a second one that wakes destroys
// its own object. T is the subclass itself.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance();
    static void DestroyInstance();

    // Subclasses that wake too call this first.
    void awake() override;

private:
    // Class-wide, as a handle: once the instance is destroyed it reads empty.
    static engine::Ref<T>& instance();
    // Recursive: a subclass's wake, run inside Instance(), may ask again.
    static std::recursive_mutex& lock();
};

template <class T>
engine::Ref<T>& Singleton<T>::instance()
{
    static engine::Ref<T> held;
    return held;
}

template <class T>
std::recursive_mutex& Singleton<T>::lock()
{
    static std::recursive_mutex mutex;
    return mutex;
}

template <class T>
T& Singleton<T>::Instance()
{
    std::lock_guard guard(lock());
    engine::Ref<T>& held = instance();
    if (held) {
        return *held;
    }
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) {
        throw std::logic_error("Singleton " + engine::typeName<T>() + " asked for with no running engine");
    }
    engine::World& world = runtime->world();
    if (engine::Ref<T> found = world.findObjectOfType<T>()) {
        held = found;
        return *held;
    }
    engine::Ref<engine::Object> made = world.createObject(engine::typeName<T>() + " (Singleton)");
    engine::Ref<T> added = made->addComponent<T>();
    // The new component's wake has claimed the slot already, unless the
    // object was made inactive by a wake elsewhere; either way it is the one.
    held = added;
    world.keepAcrossLoads(*made);
    return *held;
}

template <class T>
void Singleton<T>::DestroyInstance()
{
    std::lock_guard guard(lock());
    engine::Ref<T>& held = instance();
    if (held) {
        held->world().destroy(held->object());
    }
    held = {};
}

template <class T>
void Singleton<T>::awake()
{
    std::lock_guard guard(lock());
    engine::Ref<T>& held = instance();
    T* self = static_cast<T*>(this);
    if (held && held.get() != self) {
        world().destroy(object());
        return;
    }
    if (!held) {
        held = engine::Ref<T>{*self};
        world().keepAcrossLoads(object());
    }
}
