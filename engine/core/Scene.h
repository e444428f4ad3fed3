#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"

namespace engine {

class Object;

// A scene as a value: readable after the scene is gone. Survivors belong to
// the pseudo-scene with index -1.
struct SceneHandle {
    int index = -1;
    std::string name;
    std::string path;

    bool operator==(const SceneHandle&) const = default;
};

struct Scene {
    SceneHandle handle;
    Json renderSettings = Json::object();
    std::vector<std::unique_ptr<Object>> roots;
};

} // namespace engine
