#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"

namespace engine {

class ContentLibrary;
class Object;
class World;

// Objects made from a template or scene, not yet in any scene and not yet
// awake: every object and component exists and carries its authored values.
struct BuiltBatch {
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Object*> objects; // pre-order
};

// Builds the objects of a parsed document and sets their fields, resolving
// references inside the batch. Any bad value throws a SceneError naming the
// file, object, component and field, and nothing of the batch survives.
class SceneBuilder {
public:
    SceneBuilder(World& world, ContentLibrary& content) : world_(world), content_(content) {}

    BuiltBatch build(const Template& document);

private:
    World& world_;
    ContentLibrary& content_;
};

} // namespace engine
