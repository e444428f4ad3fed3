#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class Object;

// Delivers the engine's callbacks to components in the fixed order: wake and
// enable as objects come alive, starts in the start phase, the per-frame
// updates to started, enabled and active components, disable and destroy
// as they go. Order between components: execution priority, then the order
// they were made in (hierarchy pre-order and component order within a batch).
class Lifecycle {
public:
    // Wake (when first active) then enable each component of these objects
    // that is active in hierarchy, in execution order.
    void activate(const std::vector<Object*>& objects);
    void deliverEnable(Component& component);
    void deliverDisable(Component& component);
    void deliverDestroy(Component& component);

    // Forgets every component whose destroy was asked for; the world calls it
    // before freeing them, so the lists never hold a freed component.
    void forgetEnding();

    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();

    // Runs a callback under the guard that logs an exception and goes on.
    static void guarded(Component& component, const char* callback, const std::function<void()>& call);

private:
    using List = std::vector<Component*>;

    static void sort(List& list);
    void addToUpdateLists(Component& component);
    template <class Call>
    void runList(List& list, bool& dirty, const char* callback, Call call);

    List pendingStarts_;
    List updates_;
    List lateUpdates_;
    List fixedUpdates_;
    bool updatesDirty_ = false;
    bool lateUpdatesDirty_ = false;
    bool fixedUpdatesDirty_ = false;
};

} // namespace engine
