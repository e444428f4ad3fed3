#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class ContentLibrary;
class InvokeScheduler;
class Resolver;
class RoutineScheduler;
class Template;
class Time;
class Component;
struct BuiltBatch;
struct ComponentType;

// Every scene object of the running game: the active scene and the objects
// that survive scene loads. It owns them, keeps the hierarchy, turns
// activation, destruction and scene loads into callbacks in the engine's
// order, and answers scene-wide lookups.
class World {
public:
    World(ContentLibrary& content, const Time& time, RoutineScheduler& routines, InvokeScheduler& invokes);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    ContentLibrary& content() { return content_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    // The container that fills injection points; none: required points fail.
    void setResolver(Resolver* resolver) { resolver_ = resolver; }

    // Objects
    Ref<Object> createObject(std::string name);
    // Copies a template into the active scene (or under `parent`, keeping the
    // template's local pose) and wakes an active copy inside the call.
    Ref<Object> instantiate(const Template& source, Object* parent = nullptr);
    Ref<Object> instantiate(const std::string& templatePath, Object* parent = nullptr);
    Ref<Component> addComponent(Object& object, const ComponentType& type);
    void destroy(Object& object);
    void destroy(Object& object, double delay);
    void destroy(Component& component);
    void destroy(Component& component, double delay);
    void keepAcrossLoads(Object& root);
    bool isSurvivor(const Object& object) const;

    // Scenes
    // Loads the scene at the end of the frame; the last request of a frame wins.
    void loadScene(int buildIndex);
    void loadScene(std::string_view name);
    // Loads the start scene at once (application start-up).
    bool loadStartScene(int buildIndex);
    const SceneHandle& activeScene() const { return active_->handle; }
    const Json& renderSettings() const { return active_->renderSettings; }
    bool sceneLoadPending() const { return pendingLoad_.has_value(); }
    // Raised after a scene's wakes and enables, before its starts.
    Event<const SceneHandle&> sceneLoaded;
    // Raised when the next scene is built and the active one is about to be
    // torn down: its objects still stand.
    Event<const SceneHandle&> sceneClosing;
    // Raised when a scene asked for cannot be loaded, after the error is
    // logged: at the request for an unknown build index or name (index -1),
    // at the end of the frame for a file that cannot be read or built. The
    // active scene stays.
    Event<const SceneLoadFailure&> sceneLoadFailed;
    // How many scene loads failed in this run, the start scene's included.
    int failedSceneLoads() const { return failedSceneLoads_; }

    // Lookups: active scene then survivors, pre-order.
    Ref<Object> findObject(std::string_view name, bool includeInactive = false) const;
    template <class T>
    Ref<T> findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> findObjectsOfType(bool includeInactive = false) const;
    std::vector<Object*> roots() const;

    // What Object and Component route here.
    void setActive(Object& object, bool active);
    void setEnabled(Component& component, bool enabled);
    void setParent(Object& child, Object* parent, bool keepWorldPose);
    Component& makeComponent(Object& object, const ComponentType& type);

    // Frame loop
    void runDeferred();
    void broadcastApplicationPause(bool paused);
    // Quit: quit callbacks, then every object destroyed in order.
    void shutdown();

private:
    struct DelayedDestroy {
        Ref<Object> object;
        Ref<Component> component;
        double due = 0.0;
    };

    void requestDestroy(Object& object);
    void requestDestroy(Component& component);
    void markEnding(Component& component);
    void carryOutDestroys();
    void deliverTeardown(const std::vector<Component*>& components);
    void freeObjects(const std::vector<Ref<Object>>& objects);
    void runDueDelayedDestroys();
    void performLoad(int buildIndex);
    // `scene` names it as it was asked for: its build index or its name.
    void reportFailedLoad(int buildIndex, const std::string& scene, const std::string& reason);
    void attachBatch(BuiltBatch& batch, Scene& scene, Object* parent);
    void prepare(const std::vector<Component*>& components);
    void activateNewlyActive(Object& top);
    void deactivate(Object& top);
    std::unique_ptr<Object> detach(Object& object);
    void destroyScene(Scene& scene);

    ContentLibrary& content_;
    const Time& time_;
    RoutineScheduler& routines_;
    InvokeScheduler& invokes_;
    Resolver* resolver_ = nullptr;
    Lifecycle lifecycle_;
    std::unique_ptr<Scene> active_;
    Scene survivors_;
    std::optional<int> pendingLoad_;
    std::vector<Ref<Object>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::uint64_t nextSequence_ = 1;
    int failedSceneLoads_ = 0;
};

template <class T>
std::vector<Ref<T>> World::findObjectsOfType(bool includeInactive) const
{
    std::vector<Ref<T>> found;
    for (Object* root : roots()) {
        for (const Ref<T>& component : root->getComponentsInChildren<T>(includeInactive)) {
            found.push_back(component);
        }
    }
    return found;
}

template <class T>
Ref<T> World::findObjectOfType(bool includeInactive) const
{
    for (Object* root : roots()) {
        if (Ref<T> found = root->getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return {};
}

} // namespace engine
