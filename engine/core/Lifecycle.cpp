/*
 * Drives components through awake, onEnable, start, the update callbacks, onDisable and onDestroy,
 * with flags on each component recording what it has received. activate wakes and enables a batch,
 * and enabling queues the component for runStarts. Only a started component enters the update
 * lists, which are sorted by priority when next run. Exceptions from callbacks are logged and
 * reported, so one failing component does not stop the others.
 */
#include "engine/core/Lifecycle.h"

#include "engine/base/ExceptionReports.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

void logFailure(Component& component, const char* callback, const std::string& message)
{
    Log::error(std::string(callback) + " failed: " + message, component.logName());
    ExceptionReports::report(component.logName(), message);
}

} // namespace

void Lifecycle::guarded(Component& component, const char* callback, const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        logFailure(component, callback, error.what());
    } catch (...) {
        logFailure(component, callback, "unknown exception");
    }
}

// Lower priority comes first, and equal priorities fall back to the sequence number: priorities 0,
// -5, 0 with sequences 1, 2, 3 run as 2, 1, 3.
void Lifecycle::sort(List& list)
{
    std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
        return a->priority_ != b->priority_ ? a->priority_ < b->priority_ : a->sequence_ < b->sequence_;
    });
}

// The lists hold plain pointers, so ending components must leave them before they are freed. Do
// not call this from inside runList, which walks its list with a fixed count.
void Lifecycle::forgetEnding()
{
    const auto ending = [](const Component* component) { return component->ending_; };
    std::erase_if(pendingStarts_, ending);
    std::erase_if(updates_, ending);
    std::erase_if(lateUpdates_, ending);
    std::erase_if(fixedUpdates_, ending);
}

// Awake and onEnable are delivered together per component, so a later component may still be
// asleep when an earlier one is enabled. Awake also reaches disabled components, provided their
// object is active.
void Lifecycle::activate(const std::vector<Object*>& objects)
{
    List batch;
    for (Object* object : objects) {
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            batch.push_back(&object->componentAt(i));
        }
    }
    sort(batch);
    // Handles, since a wake may destroy what comes later in the batch.
    std::vector<Ref<Component>> ordered(batch.begin(), batch.end());
    for (const Ref<Component>& entry : ordered) {
        Component* component = entry.get();
        if (!component || component->ending_ || !component->object().activeInHierarchy()) {
            continue;
        }
        if (!component->awoken_) {
            // Set before the callback, so a nested activation cannot wake the component twice.
            component->awoken_ = true;
            guarded(*component, "awake", [&] { component->awake(); });
        }
        // Checked again because awake may have disabled the component, deactivated its object or
        // requested its end.
        if (!component->ending_ && component->enabled_ && component->object().activeInHierarchy()) {
            deliverEnable(*component);
        }
    }
}

void Lifecycle::deliverEnable(Component& component)
{
    if (component.enableDelivered_ || !component.awoken_) {
        return;
    }
    component.enableDelivered_ = true;
    component.refreshUpdatable();
    guarded(component, "onEnable", [&] { component.onEnable(); });
    // start happens once in a component's life, and startPending_ keeps one that is disabled and
    // enabled again before its start from being queued twice.
    if (!component.started_ && !component.startPending_) {
        component.startPending_ = true;
        pendingStarts_.push_back(&component);
    }
}

void Lifecycle::deliverDisable(Component& component)
{
    // Without a delivered onEnable there is nothing to undo, so the two callbacks stay paired.
    if (!component.enableDelivered_) {
        return;
    }
    component.enableDelivered_ = false;
    component.refreshUpdatable();
    guarded(component, "onDisable", [&] { component.onDisable(); });
}

void Lifecycle::deliverDestroy(Component& component)
{
    // A component that never woke gets no onDestroy.
    if (component.awoken_) {
        guarded(component, "onDestroy", [&] { component.onDestroy(); });
    }
}

void Lifecycle::runStarts()
{
    // Taking the whole queue means that components enabled during a start wait for the next start
    // phase.
    List due = std::move(pendingStarts_);
    pendingStarts_.clear();
    sort(due);
    for (Component* entry : due) {
        // forgetEnding does not reach this local list, so entries that end during the loop are
        // skipped here and must not be freed before it finishes.
        if (entry->ending_) {
            continue;
        }
        Component& component = *entry;
        // Cleared before the check below, otherwise a component skipped as disabled could not
        // queue again on its next enable.
        component.startPending_ = false;
        // One disabled before its start phase starts on its next enable.
        if (component.started_ || !component.isActiveAndEnabled()) {
            continue;
        }
        component.started_ = true;
        guarded(component, "start", [&] { component.start(); });
        // Reached even when start throws, since guarded contains the exception. The started_ check
        // above keeps a component from being added twice.
        addToUpdateLists(component);
    }
}

void Lifecycle::addToUpdateLists(Component& component)
{
    // The type's bit mask names the callbacks it uses, so components are not visited for the
    // others. Sorting waits until the list next runs, so many additions cost one sort.
    const unsigned callbacks = component.type().callbacks;
    if (callbacks & kCallsUpdate) {
        updates_.push_back(&component);
        updatesDirty_ = true;
    }
    if (callbacks & kCallsLateUpdate) {
        lateUpdates_.push_back(&component);
        lateUpdatesDirty_ = true;
    }
    if (callbacks & kCallsFixedUpdate) {
        fixedUpdates_.push_back(&component);
        fixedUpdatesDirty_ = true;
    }
}

template <class Call>
void Lifecycle::runList(List& list, bool& dirty, const char* callback, Call call)
{
    if (dirty) {
        sort(list);
        dirty = false;
    }
    // Indexes, not iterators: a callback may start components, which only
    // queues them for the next start phase, but never reorders this list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *list[i];
        // Asked at each component's turn, so a change made by an earlier callback counts within
        // the same pass.
        if (!component.receivesUpdates()) {
            continue;
        }
        // The same containment as guarded, but without building a std::function for every
        // component on every pass.
        try {
            call(component);
        } catch (const std::exception& error) {
            logFailure(component, callback, error.what());
        } catch (...) {
            logFailure(component, callback, "unknown exception");
        }
    }
}

void Lifecycle::runFixedUpdates()
{
    runList(fixedUpdates_, fixedUpdatesDirty_, "fixedUpdate", [](Component& c) { c.fixedUpdate(); });
}

void Lifecycle::runUpdates()
{
    runList(updates_, updatesDirty_, "update", [](Component& c) { c.update(); });
}

void Lifecycle::runLateUpdates()
{
    runList(lateUpdates_, lateUpdatesDirty_, "lateUpdate", [](Component& c) { c.lateUpdate(); });
}

} // namespace engine
