/*
 * Lets callers create objects from templates without holding the world themselves; the two
 * overloads differ in whether the new object gets a parent.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Template;
}

// Makes objects from authored templates with every component injected.
class IBrimwoldFactory {
public:
    virtual ~IBrimwoldFactory() = default;

    virtual engine::Ref<engine::Object> InstantiatePrefab(const engine::Template& prefab) = 0;
    virtual engine::Ref<engine::Object> InstantiatePrefab(const engine::Template& prefab,
                                                          engine::Object& parent) = 0;
};
