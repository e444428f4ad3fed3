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

// A scene that was asked for and could not be loaded: the build index asked
// for (-1 for a name not in the build table) and why (no such index, or a
// file that cannot be read or built).
struct SceneLoadFailure {
    int buildIndex = -1;
    std::string reason;
};

struct Scene {
    SceneHandle handle;
    Json renderSettings = Json::object();
    std::vector<std::unique_ptr<Object>> roots;
};

} // namespace engine
