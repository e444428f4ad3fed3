/*
 * Passes a component's requests on to its object and to the schedulers of its world, handing
 * itself over as the owner. Calls by name first look the name up in the component's type entry,
 * and an unknown name is logged rather than thrown. object_ and type_ are dereferenced without a
 * check, so both must be set before these methods are used.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const
{
    return object_->transform();
}

World& Component::world() const
{
    return object_->world();
}

std::string Component::logName() const
{
    return object_->path() + " (" + type_->name + ")";
}

void Component::setEnabled(bool enabled)
{
    // enabled_ is not written here; the change is left to the world.
    world().setEnabled(*this, enabled);
}

RoutineHandle Component::startRoutine(Routine body)
{
    return world().routines().start(*this, std::move(body));
}

RoutineHandle Component::startRoutine(const std::string& name, const MethodArgument& argument)
{
    // The name, the argument kind and the object's activity are checked in that order. Each
    // failure logs and returns a default handle, so the routine body is made only once all three
    // pass.
    const RoutineEntry* entry = type_->findRoutine(name);
    if (!entry) {
        Log::error("no routine '" + name + "' on " + type_->name, logName());
        return {};
    }
    if (argumentKindOf(argument) != entry->argument) {
        Log::error("routine '" + name + "' takes " + argumentKindName(entry->argument) + ", not " +
                       argumentKindName(argumentKindOf(argument)),
                   logName());
        return {};
    }
    if (!object_->activeInHierarchy()) {
        Log::error("cannot start routine '" + name + "': the object is inactive", logName());
        return {};
    }
    return world().routines().start(*this, entry->make(*this, argument), name);
}

void Component::stopRoutine(RoutineHandle handle)
{
    world().routines().stop(handle);
}

void Component::stopRoutine(const std::string& name)
{
    world().routines().stopByName(*this, name);
}

void Component::stopAllRoutines()
{
    world().routines().stopAll(*this);
}

void Component::invoke(const std::string& method, double delay)
{
    world().invokes().invoke(*this, method, delay);
}

void Component::invokeRepeating(const std::string& method, double delay, double interval)
{
    world().invokes().invokeRepeating(*this, method, delay, interval);
}

void Component::cancelInvoke(const std::string& method)
{
    world().invokes().cancel(*this, method);
}

void Component::cancelInvoke()
{
    world().invokes().cancelAll(*this);
}

bool Component::isInvoking(const std::string& method) const
{
    return world().invokes().isInvoking(*this, method);
}

bool Component::isInvoking() const
{
    return world().invokes().isInvoking(*this);
}

CancellationToken Component::ownerToken()
{
    // The source is made on the first request, so a component that never asks for a token carries
    // none. If the destroy was asked for before that, the new source is cancelled at once and a
    // late caller receives an already cancelled token.
    if (!ownerSource_) {
        ownerSource_.emplace();
        if (ending_) {
            ownerSource_->cancel();
        }
    }
    return ownerSource_->token();
}

bool Component::invokeMethodGuarded(const std::string& method, const MethodArgument& argument)
{
    const MethodEntry* entry = type_->findMethod(method);
    if (!entry) {
        Log::error("no method '" + method + "' on " + type_->name, logName());
        return false;
    }
    // Set only after the call returns, so it stays false when the method throws and the guard
    // absorbs the exception.
    bool succeeded = false;
    Lifecycle::guarded(*this, method.c_str(), [&] {
        entry->call(*this, argument);
        succeeded = true;
    });
    return succeeded;
}

} // namespace engine
