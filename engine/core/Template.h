#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {

struct ComponentType;
class LayerTable;

// A scene file or a template, parsed and checked: objects with their
// authored values, components with their fields still as JSON (the loader
// sets them, so value errors name the field too).
struct ComponentData {
    const ComponentType* type = nullptr;
    bool enabled = true;
    Json fields = Json::object();
};

struct ObjectData {
    std::optional<int> id;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0.0f};
    Vector3 rotation{0.0f}; // Euler degrees
    Vector3 scale{1.0f};
    std::vector<ComponentData> components;
    std::vector<ObjectData> children;
};

class Template {
public:
    // Reads a scene part ({"objects": [...]}) by its content path.
    using PartReader = std::function<Json(const std::string& path)>;

    // Parses a scene or template document. Unknown keys, component types and
    // fields, and duplicate ids are errors naming the file and object. A
    // document may "include" scene parts, read through readPart: their
    // objects come first, and their ids share one space with the document's.
    static std::shared_ptr<Template> parse(const Json& document, const std::string& file,
                                           const LayerTable& layers, const PartReader& readPart = {});

    const std::string& file() const { return file_; }
    const std::string& name() const { return name_; }
    const std::vector<ObjectData>& objects() const { return objects_; }
    const Json& renderSettings() const { return renderSettings_; }
    const Json& navigation() const { return navigation_; }

private:
    std::string file_;
    std::string name_;
    std::vector<ObjectData> objects_;
    Json renderSettings_ = Json::object();
    Json navigation_ = Json::object();
};

// Raised for any scene or template that cannot be loaded: the message names
// the file, the object path, the component and the field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
