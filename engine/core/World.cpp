/*
 * Owns the live objects of the active scene, plus a separate set of survivors, and takes them from
 * creation through activation to destruction. An object belongs to its parent's child list or, as
 * a root, to its scene's list. New components are prepared first and activated afterwards, if
 * their object is active. Destroys and loadScene calls are only queued, and runDeferred normally
 * carries them out, so callbacks can ask for them without pulling objects from under running code.
 * Changes to active flags and enabling, by contrast, reach the lifecycle at once.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include "engine/base/Resolver.h"
#include "engine/base/Time.h"
#include "engine/core/Component.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

// A snapshot of the objects visited from top downwards, so callbacks may change the child lists
// while the caller walks it.
std::vector<Object*> subtree(Object& top)
{
    std::vector<Object*> objects;
    top.visit([&objects](Object& object) { objects.push_back(&object); });
    return objects;
}

std::vector<Component*> componentsOf(const std::vector<Object*>& objects)
{
    std::vector<Component*> components;
    for (Object* object : objects) {
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            components.push_back(&object->componentAt(i));
        }
    }
    return components;
}

} // namespace

// An empty active scene exists from the start, so createObject works before any load. The
// survivors sit in a Scene of their own, which performLoad does not tear down.
World::World(ContentLibrary& content, const Time& time, RoutineScheduler& routines, InvokeScheduler& invokes)
    : content_(content), time_(time), routines_(routines), invokes_(invokes),
      active_(std::make_unique<Scene>())
{
    survivors_.handle = SceneHandle{-1, "DontDestroyOnLoad", ""};
}

World::~World()
{
    // Whatever shutdown did not reach goes without callbacks: the schedulers
    // that callbacks would reach may already be gone.
    active_->roots.clear();
    survivors_.roots.clear();
}

// ---------------------------------------------------------------- objects

Ref<Object> World::createObject(std::string name)
{
    auto object = std::make_unique<Object>(*this, std::move(name));
    object->scene_ = active_.get();
    object->activeInHierarchy_ = true;
    Object& created = *object;
    active_->roots.push_back(std::move(object));
    return created.ref();
}

Ref<Object> World::instantiate(const std::string& templatePath, Object* parent)
{
    return instantiate(*content_.loadTemplate(templatePath), parent);
}

Ref<Object> World::instantiate(const Template& source, Object* parent)
{
    SceneBuilder builder(*this, content_);
    BuiltBatch batch = builder.build(source);
    if (batch.roots.empty()) {
        return {};
    }
    // Taken before attachBatch, which moves the roots out of the batch. Further roots are attached
    // too, but only the first is returned.
    Ref<Object> first = batch.roots.front()->ref();
    Scene& scene = parent ? parent->scene() : *active_;
    attachBatch(batch, scene, parent);
    return first;
}

// Creates the component and appends it to the object, which then owns it; preparing and waking it
// are left to the caller. Sequence numbers rise by one per component made in this world, so they
// record creation order.
Component& World::makeComponent(Object& object, const ComponentType& type)
{
    std::unique_ptr<Component> component = type.create();
    component->object_ = &object;
    component->type_ = &type;
    component->sequence_ = nextSequence_++;
    component->priority_ = content_.priorityOf(type.name);
    Component& made = *component;
    object.components_.push_back(std::move(component));
    return made;
}

Ref<Component> World::addComponent(Object& object, const ComponentType& type)
{
    Component& component = makeComponent(object, type);
    prepare({&component});
    // On an inactive object the component is prepared but not activated; that waits until the
    // object becomes active.
    if (object.activeInHierarchy()) {
        lifecycle_.activate({&object});
    }
    return Ref<Component>{component};
}

// Runs in two full passes: the afterLoad hooks of all given components come before the first
// injection, so no injection meets a component whose hooks are still to run.
void World::prepare(const std::vector<Component*>& components)
{
    for (Component* component : components) {
        for (const auto& hook : component->type().afterLoad) {
            Lifecycle::guarded(*component, "afterLoad", [&] { hook(*component); });
        }
    }
    for (Component* component : components) {
        for (const InjectionEntry& injection : component->type().injections) {
            Lifecycle::guarded(*component, "inject", [&] {
                if (!resolver_) {
                    throw std::runtime_error("no container to inject " + component->type().name);
                }
                injection.inject(*component, *resolver_);
            });
        }
    }
}

// Hangs built objects into the scene or under a parent, then wakes them. Links and active flags
// are all set before any hook runs, so callbacks see the finished hierarchy.
void World::attachBatch(BuiltBatch& batch, Scene& scene, Object* parent)
{
    for (auto& root : batch.roots) {
        root->parent_ = parent;
        if (parent) {
            parent->children_.push_back(std::move(root));
        } else {
            root->scene_ = &scene;
            scene.roots.push_back(std::move(root));
        }
    }
    std::vector<Object*> nowActive;
    for (Object* object : batch.objects) {
        const Object* up = object->parent_;
        // Reads the parent's flag, so parents must precede their children in batch.objects. An
        // active child under an inactive root gets false and stays out of nowActive, though its
        // components are still prepared below.
        object->activeInHierarchy_ = object->activeSelf_ && (!up || up->activeInHierarchy_);
        if (object->activeInHierarchy_) {
            nowActive.push_back(object);
        }
    }
    prepare(componentsOf(batch.objects));
    lifecycle_.activate(nowActive);
}

void World::keepAcrossLoads(Object& root)
{
    if (root.parent_) {
        Log::warning("keepAcrossLoads works on root objects only", root.path());
        return;
    }
    if (root.scene_ == &survivors_) {
        return;
    }
    std::unique_ptr<Object> owned = detach(root);
    if (!owned) {
        return;
    }
    root.scene_ = &survivors_;
    survivors_.roots.push_back(std::move(owned));
}

bool World::isSurvivor(const Object& object) const
{
    return &object.scene() == &survivors_;
}

// Takes the object out of its owner's list and hands over ownership. It leaves parent_ and scene_
// as they were, so the caller must set them and store the object; dropping the result would free
// it. Null means nothing was changed.
std::unique_ptr<Object> World::detach(Object& object)
{
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene().roots;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [&object](const std::unique_ptr<Object>& candidate) {
            return candidate.get() == &object;
        });
    if (found == siblings.end()) {
        const std::string holder = object.parent_ ? "'" + object.parent_->path() + "'" : "its scene";
        Log::error("cannot detach '" + object.path() + "': it is not in the list of children of " + holder +
                   "; the hierarchy was changed behind the world's back, so the object stays where it is");
        return nullptr;
    }
    // Moved out first, because erasing a pointer that still owns the object would free it.
    std::unique_ptr<Object> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

// ------------------------------------------------------------- activation

void World::setActive(Object& object, bool active)
{
    if (object.activeSelf_ == active) {
        return;
    }
    // Only a change in the effective state reaches the lifecycle. Switching on a child of an
    // inactive parent stores activeSelf_ = true, but wasActive and nowActive are both false, so
    // nothing is called until the parent comes on.
    const bool wasActive = object.activeInHierarchy_;
    object.activeSelf_ = active;
    const bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
    const bool nowActive = active && parentActive;
    if (wasActive == nowActive) {
        return;
    }
    if (nowActive) {
        activateNewlyActive(object);
    } else {
        deactivate(object);
    }
}

void World::activateNewlyActive(Object& top)
{
    std::vector<Object*> nowActive;
    top.visit([&nowActive](Object& object) {
        const Object* up = object.parent_;
        // The parent's flag may have been set a moment earlier in this same walk, so this relies
        // on parents being visited first.
        const bool active = object.activeSelf_ && (!up || up->activeInHierarchy_);
        if (active && !object.activeInHierarchy_) {
            object.activeInHierarchy_ = true;
            nowActive.push_back(&object);
        }
    });
    lifecycle_.activate(nowActive);
}

void World::deactivate(Object& top)
{
    std::vector<Object*> nowInactive;
    top.visit([&nowInactive](Object& object) {
        if (object.activeInHierarchy_) {
            object.activeInHierarchy_ = false;
            nowInactive.push_back(&object);
        }
    });
    // Callbacks start only after the flags are cleared; a component's routines stop before it
    // hears of the disable.
    for (Component* component : componentsOf(nowInactive)) {
        routines_.stopAll(*component);
        lifecycle_.deliverDisable(*component);
    }
}

void World::setEnabled(Component& component, bool enabled)
{
    if (component.enabled_ == enabled) {
        return;
    }
    component.enabled_ = enabled;
    // For a component not yet awoken or already ending, the flag is stored and no callback
    // follows.
    if (component.destroyRequested() || !component.awoken_) {
        return;
    }
    if (enabled && component.object().activeInHierarchy()) {
        lifecycle_.deliverEnable(component);
    } else if (!enabled) {
        lifecycle_.deliverDisable(component);
    }
}

// Moves a subtree to another parent, or to the roots of its present scene when parent is null. The
// refusals come before any change, so a refused move leaves the hierarchy untouched.
void World::setParent(Object& child, Object* parent, bool keepWorldPose)
{
    if (parent == child.parent_) {
        return;
    }
    if (parent == &child) {
        Log::error("cannot make '" + child.path() +
                   "' its own parent; give it another object, or none to make it a root");
        return;
    }
    if (parent && child.isAncestorOf(*parent)) {
        Log::error("cannot move '" + child.path() + "' under '" + parent->path() +
                   "', which lies inside it: the hierarchy would make a cycle; move '" + parent->path() +
                   "' out of it first");
        return;
    }
    // Pose and scene are read now, because they derive from the parent that is about to change.
    const Vector3 position = child.transform().position();
    const Quaternion rotation = child.transform().rotation();
    Scene& scene = child.scene();
    std::unique_ptr<Object> owned = detach(child);
    if (!owned) {
        return;
    }
    child.parent_ = parent;
    if (parent) {
        child.scene_ = nullptr;
        parent->children_.push_back(std::move(owned));
    } else {
        child.scene_ = &scene;
        scene.roots.push_back(std::move(owned));
    }
    if (keepWorldPose) {
        child.transform().setPositionAndRotation(position, rotation);
    }
    // The active flags follow the new parent last, when links and pose are settled, since this
    // step runs callbacks.
    const bool nowActive = child.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (nowActive && !child.activeInHierarchy_) {
        activateNewlyActive(child);
    } else if (!nowActive && child.activeInHierarchy_) {
        deactivate(child);
    }
}

// ------------------------------------------------------------ destruction

void World::destroy(Object& object)
{
    requestDestroy(object);
}

void World::destroy(Component& component)
{
    requestDestroy(component);
}

void World::destroy(Object& object, double delay)
{
    if (delay <= 0.0) {
        requestDestroy(object);
        return;
    }
    // Stored as an absolute time: a delay of 2 asked for at time 10 is due at 12. If the object
    // goes earlier, runDueDelayedDestroys drops the entry.
    delayedDestroys_.push_back({object.ref(), {}, time_.time() + delay});
}

void World::destroy(Component& component, double delay)
{
    if (delay <= 0.0) {
        requestDestroy(component);
        return;
    }
    delayedDestroys_.push_back({{}, Ref<Component>{component}, time_.time() + delay});
}

// Marks the whole subtree now but queues only its top; the teardown callbacks and the freeing wait
// for carryOutDestroys. A second request for the same object is ignored.
void World::requestDestroy(Object& object)
{
    if (object.destroyRequested()) {
        return;
    }
    for (Object* member : subtree(object)) {
        member->lifeState()->markDestroyRequested();
        for (std::size_t i = 0; i < member->componentCount(); ++i) {
            Component& component = member->componentAt(i);
            markEnding(component);
        }
    }
    pendingObjectDestroys_.push_back(object.ref());
}

void World::requestDestroy(Component& component)
{
    if (component.destroyRequested()) {
        return;
    }
    markEnding(component);
    pendingComponentDestroys_.emplace_back(component);
}

// Cuts off the component's updates, routines, delayed calls and owner source at the moment of the
// request, ahead of the teardown callbacks that come later.
void World::markEnding(Component& component)
{
    component.ending_ = true;
    component.refreshUpdatable();
    component.lifeState()->markDestroyRequested();
    routines_.stopAll(component);
    invokes_.cancelAll(component);
    if (component.ownerSource_) {
        component.ownerSource_->cancel();
    }
}

void World::runDueDelayedDestroys()
{
    const double now = time_.time();
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
        const bool gone = !entry.object && !entry.component;
        if (!gone && entry.due <= now) {
            due.push_back(entry);
        }
        return gone || entry.due <= now;
    });
    for (const DelayedDestroy& entry : due) {
        if (Object* object = entry.object.get()) {
            requestDestroy(*object);
        } else if (Component* component = entry.component.get()) {
            requestDestroy(*component);
        }
    }
}

// Delivers teardown callbacks to what was asked to go, then frees it. Components asked for singly
// are torn down before whole objects, and the callbacks of a round come before its freeing, so a
// callback can still look at neighbours that leave with it.
void World::carryOutDestroys()
{
    // Destroy callbacks may ask for more destroys; those are carried out in
    // the same pass, so nothing asked this frame outlives it.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // The queues are taken over and emptied first; requests made by callbacks land in the next
        // turn of the loop.
        std::vector<Ref<Component>> components = std::move(pendingComponentDestroys_);
        std::vector<Ref<Object>> objects = std::move(pendingObjectDestroys_);
        pendingComponentDestroys_.clear();
        pendingObjectDestroys_.clear();
        for (const Ref<Component>& component : components) {
            if (Component* alive = component.get()) {
                deliverTeardown({alive});
            }
        }
        for (const Ref<Object>& object : objects) {
            if (Object* alive = object.get()) {
                deliverTeardown(componentsOf(subtree(*alive)));
            }
        }
        lifecycle_.forgetEnding();
        for (const Ref<Component>& component : components) {
            if (Component* alive = component.get()) {
                auto& siblings = alive->object().components_;
                std::erase_if(siblings,
                              [alive](const std::unique_ptr<Component>& c) { return c.get() == alive; });
            }
        }
        freeObjects(objects);
    }
}

void World::freeObjects(const std::vector<Ref<Object>>& objects)
{
    // One pass over each owner's list, so a scene of many roots goes in
    // linear time.
    std::unordered_set<const Object*> leaving;
    for (const Ref<Object>& object : objects) {
        if (Object* alive = object.get()) {
            leaving.insert(alive);
        }
    }
    // An object whose ancestor leaves too goes with that ancestor: freeing it
    // from its parent's list would touch a parent already freed.
    const auto ancestorLeaves = [&leaving](const Object& object) {
        for (const Object* up = object.parent_; up; up = up->parent_) {
            if (leaving.contains(up)) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::vector<std::unique_ptr<Object>>*> owners;
    for (const Ref<Object>& object : objects) {
        Object* alive = object.get();
        // With child C and parent P both queued, C is passed over here and goes when P is freed
        // from its own list.
        if (!alive || ancestorLeaves(*alive)) {
            continue;
        }
        alive->visit([](Object& member) { member.activeInHierarchy_ = false; });
        owners.push_back(alive->parent_ ? &alive->parent_->children_ : &alive->scene().roots);
    }
    // Siblings share an owner list; sorting and removing repeats means each list is swept once.
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (auto* owner : owners) {
        std::vector<std::unique_ptr<Object>> kept;
        std::vector<std::unique_ptr<Object>> freed;
        for (std::unique_ptr<Object>& candidate : *owner) {
            (leaving.contains(candidate.get()) ? freed : kept).push_back(std::move(candidate));
        }
        // The list is whole again before anything is freed.
        *owner = std::move(kept);
    }
}

// The whole group is sent its disables before the first destroy, so a destroy callback does not
// run ahead of a neighbour's disable.
void World::deliverTeardown(const std::vector<Component*>& components)
{
    for (Component* component : components) {
        lifecycle_.deliverDisable(*component);
    }
    for (Component* component : components) {
        lifecycle_.deliverDestroy(*component);
    }
}

// The drain is not limited to this scene: other destroys already queued are carried out too.
void World::destroyScene(Scene& scene)
{
    for (const auto& root : scene.roots) {
        requestDestroy(*root);
    }
    carryOutDestroys();
}

// ----------------------------------------------------------------- scenes

void World::loadScene(int buildIndex)
{
    if (!content_.buildEntry(buildIndex)) {
        reportFailedLoad(buildIndex, std::to_string(buildIndex), content_.whyNoBuildEntry(buildIndex));
        return;
    }
    if (pendingLoad_ && *pendingLoad_ != buildIndex) {
        Log::warning("scene " + std::to_string(*pendingLoad_) + " was asked for in this frame too; loading " +
                     std::to_string(buildIndex) + " instead");
    }
    // Only noted here; runDeferred performs it. Of requests for 2 and then 3 in one frame, 3 is
    // loaded and a warning logged; asking for the same index again is silent.
    pendingLoad_ = buildIndex;
}

void World::loadScene(std::string_view name)
{
    const BuildEntry* entry = content_.buildEntry(name);
    if (!entry) {
        reportFailedLoad(-1, quotedText(name), "not in the build table");
        return;
    }
    loadScene(entry->index);
}

bool World::loadStartScene(int buildIndex)
{
    if (!content_.buildEntry(buildIndex)) {
        reportFailedLoad(buildIndex, std::to_string(buildIndex), content_.whyNoBuildEntry(buildIndex));
        return false;
    }
    performLoad(buildIndex);
    return active_->handle.index == buildIndex;
}

// Callers must have checked that the index has an entry, as loadScene and loadStartScene do.
void World::performLoad(int buildIndex)
{
    const BuildEntry& entry = *content_.buildEntry(buildIndex);
    std::shared_ptr<const Template> document;
    BuiltBatch batch;
    // The new scene is read and built in full before the old one is touched, so a broken file
    // leaves the running scene in place.
    try {
        document = content_.readDocument(entry.path);
        batch = SceneBuilder(*this, content_).build(*document);
    } catch (const std::exception& error) {
        reportFailedLoad(buildIndex, std::to_string(buildIndex), error.what());
        return;
    }
    sceneClosing.raiseGuarded(active_->handle);
    destroyScene(*active_);
    auto scene = std::make_unique<Scene>();
    scene->handle = SceneHandle{entry.index, entry.name, entry.path};
    scene->renderSettings = document->renderSettings();
    // Made active before attaching, so objects created by waking components land in the new scene.
    active_ = std::move(scene);
    attachBatch(batch, *active_, nullptr);
    Log::info("scene loaded: " + std::to_string(entry.index) + " " + entry.name);
    sceneLoaded.raiseGuarded(active_->handle);
}

void World::reportFailedLoad(int buildIndex, const std::string& scene, const std::string& reason)
{
    ++failedSceneLoads_;
    Log::error("cannot load scene " + scene + ": " + reason);
    sceneLoadFailed.raiseGuarded(SceneLoadFailure{buildIndex, reason});
}

void World::runDeferred()
{
    // Destroys go first, so what is due leaves under the old scene before a load replaces it.
    runDueDelayedDestroys();
    carryOutDestroys();
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        // Cleared before the load, so a loadScene call from one of its callbacks is kept for the
        // next run.
        pendingLoad_.reset();
        performLoad(index);
    }
}

// ---------------------------------------------------------------- lookups

std::vector<Object*> World::roots() const
{
    // A copied list, active scene first, then survivors; callbacks that add or move roots do not
    // disturb a walk over it.
    std::vector<Object*> all;
    for (const auto& root : active_->roots) {
        all.push_back(root.get());
    }
    for (const auto& root : survivors_.roots) {
        all.push_back(root.get());
    }
    return all;
}

Ref<Object> World::findObject(std::string_view name, bool includeInactive) const
{
    Ref<Object> found;
    for (Object* root : roots()) {
        root->visit(
            [&](Object& object) {
                // The visitor has no way to stop the walk, so later matches under this root are
                // skipped by hand and the first one stands.
                if (!found && object.name() == name) {
                    found = object.ref();
                }
            },
            includeInactive);
        if (found) {
            break;
        }
    }
    return found;
}

// --------------------------------------------------------- application

void World::broadcastApplicationPause(bool paused)
{
    for (Object* root : roots()) {
        for (Component* component : componentsOf(subtree(*root))) {
            // Tested right before each call, so a component that an earlier callback disabled or
            // destroyed is passed over.
            if (component->isActiveAndEnabled() && !component->destroyRequested()) {
                Lifecycle::guarded(*component, "onApplicationPause",
                                   [&] { component->onApplicationPause(paused); });
            }
        }
    }
}

void World::shutdown()
{
    // The quit callbacks run for both scenes before either is torn down; the survivors then go
    // last, after the active scene.
    for (Object* root : roots()) {
        for (Component* component : componentsOf(subtree(*root))) {
            if (component->isActiveAndEnabled() && !component->destroyRequested()) {
                Lifecycle::guarded(*component, "onApplicationQuit", [&] { component->onApplicationQuit(); });
            }
        }
    }
    destroyScene(*active_);
    destroyScene(survivors_);
}

} // namespace engine
