/*
 * Handles an object's place in the hierarchy: paths, lookup by name, sibling order and teardown.
 * Activation, reparenting and component creation are handed to the world. Siblings sit in the
 * parent's children or, for a root, in its scene's roots, so the ordering code picks between those
 * two lists first.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

// Components go before children, each with its own life marked ended, so
// handles to any part of the subtree read absent from here on.
Object::~Object()
{
    components_.clear();
    children_.clear();
}

void Object::setLayer(int layer)
{
    // A rejected value leaves the old layer in place.
    if (layer < 0 || layer > 31) {
        Log::error("layer " + std::to_string(layer) + " is outside 0-31", path());
        return;
    }
    layer_ = layer;
}

void Object::setActive(bool active)
{
    world_.setActive(*this, active);
}

Scene& Object::scene() const
{
    // Children carry no scene pointer, so climb to the root, which must have one by now.
    const Object* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return *root->scene_;
}

std::string Object::path() const
{
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Ref<Object> Object::findChild(std::string_view childPath) const
{
    // Each turn consumes one name: "a/b" finds a, then b below it. The first child with a matching
    // name wins and there is no backtracking, so a second a that does hold b is not tried.
    const Object* at = this;
    while (!childPath.empty()) {
        const std::size_t slash = childPath.find('/');
        const std::string_view step = childPath.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return {};
        }
        at = next;
        childPath = slash == std::string_view::npos ? std::string_view{} : childPath.substr(slash + 1);
    }
    // An empty path never leaves this object and gives an empty handle, not the object itself.
    return at == this ? Ref<Object>{} : Ref<Object>{const_cast<Object&>(*at)};
}

void Object::setParent(Object* parent, bool keepWorldPose)
{
    world_.setParent(*this, parent, keepWorldPose);
}

void Object::setAsFirstSibling()
{
    setSiblingIndex(0);
}

std::size_t Object::siblingIndex() const
{
    const std::vector<std::unique_ptr<Object>>& siblings = parent_ ? parent_->children_ : scene().roots;
    // An object missing from the list gets the list's size, which setSiblingIndex takes as nothing
    // to move.
    const auto self =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<Object>& sibling) { return sibling.get() == this; });
    return static_cast<std::size_t>(std::distance(siblings.begin(), self));
}

void Object::setSiblingIndex(std::size_t index)
{
    std::vector<std::unique_ptr<Object>>& siblings = parent_ ? parent_->children_ : scene().roots;
    const std::size_t from = siblingIndex();
    if (from >= siblings.size()) {
        return;
    }
    const std::size_t to = std::min(index, siblings.size() - 1);
    const auto at = [&siblings](std::size_t i) { return siblings.begin() + static_cast<std::ptrdiff_t>(i); };
    // Shifts the objects in between by one place and keeps their order. With A B C D, moving D to
    // 1 gives A D B C, and moving A to 2 gives B C A D.
    if (to < from) {
        std::rotate(at(to), at(from), at(from + 1));
    } else if (to > from) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    }
}

bool Object::isAncestorOf(const Object& other) const
{
    // Starts at the parent, so an object is not its own ancestor.
    for (const Object* at = other.parent_; at; at = at->parent_) {
        if (at == this) {
            return true;
        }
    }
    return false;
}

Ref<Component> Object::addComponent(std::string_view typeName)
{
    const ComponentType* type = ComponentRegistry::global().find(typeName);
    if (!type) {
        Log::error("no component type '" + std::string(typeName) + "'", path());
        return {};
    }
    return addComponent(*type);
}

Ref<Component> Object::addComponent(const ComponentType& type)
{
    return world_.addComponent(*this, type);
}

} // namespace engine
