#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;
namespace detail {
class BatchBuilder;
}
struct ComponentType;
struct Scene;

// A scene object: name, tag, layer, active flag, a place in the transform
// hierarchy and an ordered list of components. The world owns every object;
// game code holds them through Ref<Object>.
class Object final : public Handled {
public:
    Object(World& world, std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Scene& scene() const;
    std::string path() const;
    std::string logName() const override { return path(); }
    Ref<Object> ref() { return Ref<Object>{*this}; }

    // Hierarchy
    Object* parentObject() const { return parent_; }
    Ref<Object> parent() const { return Ref<Object>{parent_}; }
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t index) const { return *children_.at(index); }
    // A child by name, or a path of names "a/b" below this object.
    Ref<Object> findChild(std::string_view path) const;
    // Under another object (null: a root of this object's scene), keeping the
    // world pose or setting the local one.
    void setParent(Object* parent, bool keepWorldPose = true);
    // First among its siblings (its parent's children, or its scene's roots):
    // drawn first and hit last of them.
    void setAsFirstSibling();
    // Its place among its siblings, from 0; moving it past the last puts it
    // last.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    bool isAncestorOf(const Object& other) const;

    // Components
    template <class T>
    Ref<T> addComponent();
    Ref<Component> addComponent(std::string_view typeName);
    Ref<Component> addComponent(const ComponentType& type);
    std::size_t componentCount() const { return components_.size(); }
    Component& componentAt(std::size_t index) const { return *components_.at(index); }

    template <class T>
    Ref<T> getComponent() const;
    template <class T>
    std::vector<Ref<T>> getComponents() const;
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> getComponentInParent() const;

    // Visits this object and its descendants in pre-order.
    template <class Visit>
    void visit(Visit&& visitor, bool includeInactive = true) const;

private:
    friend class World;
    friend class Lifecycle;
    friend class detail::BatchBuilder;

    template <class T>
    static const ComponentType& registeredType();

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform transform_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots only
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

template <class T>
const ComponentType& Object::registeredType()
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    if (const ComponentType* known = ComponentRegistry::global().find(typeid(T))) {
        return *known;
    }
    // A class no registration list names gets an entry of its own on first
    // use, named after the class (scene files cannot name it).
    registerComponent<T>(ComponentRegistry::global(), typeName(typeid(T)));
    return *ComponentRegistry::global().find(typeid(T));
}

template <class T>
Ref<T> Object::addComponent()
{
    return addComponent(registeredType<T>()).template as<T>();
}

template <class T>
Ref<T> Object::getComponent() const
{
    for (const auto& component : components_) {
        if (T* typed = dynamic_cast<T*>(component.get())) {
            return Ref<T>{*typed};
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::getComponents() const
{
    std::vector<Ref<T>> found;
    for (const auto& component : components_) {
        if (T* typed = dynamic_cast<T*>(component.get())) {
            found.emplace_back(*typed);
        }
    }
    return found;
}

template <class Visit>
void Object::visit(Visit&& visitor, bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    visitor(const_cast<Object&>(*this));
    for (const auto& child : children_) {
        child->visit(visitor, includeInactive);
    }
}

template <class T>
Ref<T> Object::getComponentInChildren(bool includeInactive) const
{
    for (const Ref<T>& found : getComponentsInChildren<T>(includeInactive)) {
        return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::getComponentsInChildren(bool includeInactive) const
{
    std::vector<Ref<T>> found;
    visit(
        [&found](Object& object) {
            for (const Ref<T>& component : object.getComponents<T>()) {
                found.push_back(component);
            }
        },
        includeInactive);
    return found;
}

template <class T>
Ref<T> Object::getComponentInParent() const
{
    for (const Object* at = this; at; at = at->parent_) {
        if (Ref<T> found = at->getComponent<T>()) {
            return found;
        }
    }
    return {};
}

} // namespace engine
