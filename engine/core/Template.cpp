/*
 * Turns scene and template JSON into a tree of ObjectData and refuses whatever it does not
 * recognise, so a typing mistake surfaces as a SceneError instead of being dropped.
 * Template::parse takes the included parts first, then the document's own objects, and hands one
 * id map to every parser so that an id stays unique across all of them. Component types are looked
 * up in the global ComponentRegistry, which must be filled before parsing starts. Field names are
 * checked here, while their values stay JSON. A failure leaves by exception, so the caller gets a
 * complete Template or none.
 */
#include "engine/core/Template.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/ContentLibrary.h"

namespace engine {
namespace {

// Each object id of a scene with the file that gave it first.
using IdOwners = std::map<int, std::string>;

// Reads the objects of one file. It keeps only references, so the file name, layer table and id
// map must outlive it; its file name goes into each error it raises.
class DocumentParser {
public:
    DocumentParser(const std::string& file, const LayerTable& layers, IdOwners& ids)
        : file_(file), layers_(layers), ids_(ids)
    {
    }

    // Reads one object and, by recursion, its children. The path grows with the depth: parent path
    // "Ship/Deck" and name "Lamp" give "Ship/Deck/Lamp", which serves only for messages.
    ObjectData parseObject(const Json& value, const std::string& parentPath)
    {
        ObjectData object;
        if (!value.is_object()) {
            fail(parentPath, "an object entry must be a JSON object");
        }
        // The name is taken leniently before it is checked, because the error needs a path: an
        // unnamed child of "Ship" is reported as 'Ship/'.
        object.name =
            value.contains("name") && value["name"].is_string() ? value["name"].get<std::string>() : "";
        const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
        if (!value.contains("name") || !value["name"].is_string()) {
            fail(path, "needs a \"name\" text");
        }
        // Walks the keys that are present, so an absent one leaves the ObjectData default, such as
        // layer 0 or tag "Untagged".
        for (const auto& [key, member] : value.items()) {
            if (key == "name") {
                continue;
            } else if (key == "id") {
                object.id = readId(member, path);
            } else if (key == "tag") {
                object.tag = readText(member, path, "tag");
            } else if (key == "layer") {
                object.layer = readLayer(member, path);
            } else if (key == "active") {
                object.active = readBool(member, path, "active");
            } else if (key == "transform") {
                readTransform(member, path, object);
            } else if (key == "components") {
                readComponents(member, path, object);
            } else if (key == "children") {
                if (!member.is_array()) {
                    fail(path, "\"children\" must be a list");
                }
                for (const Json& child : member) {
                    object.children.push_back(parseObject(child, path));
                }
            } else {
                fail(path, "unknown key \"" + key + "\"");
            }
        }
        return object;
    }

private:
    [[noreturn]] void fail(const std::string& path, const std::string& problem) const
    {
        throw SceneError(file_ + ": object '" + path + "': " + problem);
    }

    int readId(const Json& value, const std::string& path)
    {
        if (!value.is_number_integer()) {
            fail(path, "\"id\" must be a whole number");
        }
        const int id = value.get<int>();
        // emplace inserts only a new id; on a duplicate it changes nothing and owner points at the
        // earlier entry. With id 7 in part a.json and again in b.json, the error from b.json ends
        // in "(first in a.json)"; a repeat within one file omits that ending.
        const auto [owner, fresh] = ids_.emplace(id, file_);
        if (!fresh) {
            fail(path, "id " + std::to_string(id) + " is used twice" +
                           (owner->second == file_ ? "" : " (first in " + owner->second + ")"));
        }
        return id;
    }

    std::string readText(const Json& value, const std::string& path, const char* key) const
    {
        if (!value.is_string()) {
            fail(path, std::string("\"") + key + "\" must be a text");
        }
        return value.get<std::string>();
    }

    bool readBool(const Json& value, const std::string& path, const char* key) const
    {
        if (!value.is_boolean()) {
            fail(path, std::string("\"") + key + "\" must be true or false");
        }
        return value.get<bool>();
    }

    int readLayer(const Json& value, const std::string& path) const
    {
        const int layer = layers_.indexOf(value);
        if (layer < 0) {
            fail(path, "unknown layer " + value.dump());
        }
        return layer;
    }

    Vector3 readVector(const Json& value, const std::string& path, const char* key) const
    {
        // The size is tested before any element is read, so a list of two or four numbers fails
        // here; whole numbers pass and are converted to float.
        if (!value.is_array() || value.size() != 3 ||
            !std::all_of(value.begin(), value.end(), [](const Json& n) { return n.is_number(); })) {
            fail(path, std::string("transform \"") + key + "\" must be a list of 3 numbers");
        }
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }

    void readTransform(const Json& value, const std::string& path, ObjectData& object) const
    {
        if (!value.is_object()) {
            fail(path, "\"transform\" must be a JSON object");
        }
        // Keys left out keep their defaults: {"position": [0, 2, 0]} leaves rotation at 0 and
        // scale at 1.
        for (const auto& [key, member] : value.items()) {
            if (key == "position") {
                object.position = readVector(member, path, "position");
            } else if (key == "rotation") {
                object.rotation = readVector(member, path, "rotation");
            } else if (key == "scale") {
                object.scale = readVector(member, path, "scale");
            } else {
                fail(path, "unknown transform key \"" + key + "\"");
            }
        }
    }

    void readComponents(const Json& value, const std::string& path, ObjectData& object) const
    {
        if (!value.is_array()) {
            fail(path, "\"components\" must be a list");
        }
        for (const Json& entry : value) {
            object.components.push_back(readComponent(entry, path));
        }
    }

    ComponentData readComponent(const Json& entry, const std::string& path) const
    {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            fail(path, "a component needs a \"type\" text");
        }
        const std::string typeName = entry["type"].get<std::string>();
        ComponentData component;
        // This pointer is borrowed from the registry, so the ComponentData is usable only while
        // the registry entry lives.
        component.type = ComponentRegistry::global().find(typeName);
        if (!component.type) {
            fail(path, "unknown component type '" + typeName + "'");
        }
        // The quotes look unbalanced because fail() adds the outer pair: "Ship" and "Mover" come
        // out as object 'Ship', component 'Mover'. The field error below extends the text in the
        // same way.
        const std::string where = path + "', component '" + typeName;
        for (const auto& [key, member] : entry.items()) {
            if (key == "type") {
                continue;
            } else if (key == "enabled") {
                component.enabled = readBool(member, where, "enabled");
            } else if (key == "fields") {
                if (!member.is_object()) {
                    fail(where, "\"fields\" must be a JSON object");
                }
                for (const auto& [field, fieldValue] : member.items()) {
                    // Only the name is checked here; a value of the wrong type passes and stays in
                    // the JSON for whoever sets the fields.
                    if (!component.type->findField(field)) {
                        fail(where + "', field '" + field, "no such field");
                    }
                }
                component.fields = member;
            } else {
                fail(where, "unknown key \"" + key + "\"");
            }
        }
        return component;
    }

    const std::string& file_;
    const LayerTable& layers_;
    IdOwners& ids_; // shared by a scene and the parts it includes
};

// The objects of a scene part: {"objects": [...]}, and nothing else.
void parsePart(const Json& part, const std::string& partFile, const LayerTable& layers, IdOwners& ids,
               std::vector<ObjectData>& objects)
{
    if (!part.is_object()) {
        throw SceneError(partFile + ": a scene part must hold a JSON object");
    }
    // The part gets a parser under its own file name, so errors point into the part, while the id
    // map stays the shared one.
    DocumentParser parser(partFile, layers, ids);
    for (const auto& [key, member] : part.items()) {
        // This also refuses "include", so parts cannot include further parts.
        if (key != "objects") {
            throw SceneError(partFile + ": a scene part holds only an \"objects\" list, not \"" + key + "\"");
        }
        if (!member.is_array()) {
            throw SceneError(partFile + ": \"objects\" must be a list");
        }
        for (const Json& object : member) {
            objects.push_back(parser.parseObject(object, ""));
        }
    }
}

// The "include" list: the parts' objects come first, in the listed order.
void parseIncludes(const Json& include, const std::string& file, const Template::PartReader& readPart,
                   const LayerTable& layers, IdOwners& ids, std::vector<ObjectData>& objects)
{
    if (!include.is_array() ||
        !std::all_of(include.begin(), include.end(), [](const Json& path) { return path.is_string(); })) {
        throw SceneError(file + ": \"include\" must be a list of scene part paths");
    }
    // An empty std::function means the caller offers no way to read parts; then even an empty list
    // is refused.
    if (!readPart) {
        throw SceneError(file + ": \"include\" is only read in scene files of the content folder");
    }
    for (const Json& entry : include) {
        const std::string partFile = entry.get<std::string>();
        // Failures of the reader and of the part's parsing alike are rethrown with the including
        // file in front, so the message gives both.
        try {
            parsePart(readPart(partFile), partFile, layers, ids, objects);
        } catch (const std::exception& error) {
            throw SceneError(file + ": in its part " + partFile + ": " + error.what());
        }
    }
}

} // namespace

std::shared_ptr<Template> Template::parse(const Json& document, const std::string& file,
                                          const LayerTable& layers, const PartReader& readPart)
{
    if (!document.is_object()) {
        throw SceneError(file + ": a scene file must hold a JSON object");
    }
    auto parsed = std::make_shared<Template>();
    parsed->file_ = file;
    IdOwners ids;
    // Includes are looked up ahead of the key loop, which puts their objects first wherever the
    // key stands in the document.
    if (const auto include = document.find("include"); include != document.end()) {
        parseIncludes(*include, file, readPart, layers, ids, parsed->objects_);
    }
    DocumentParser parser(file, layers, ids);
    // Apart from "include", a known key is matched together with its type, so "objects": {} falls
    // through to the last branch and is refused there.
    for (const auto& [key, member] : document.items()) {
        if (key == "include") {
            continue;
        } else if (key == "name" && member.is_string()) {
            parsed->name_ = member.get<std::string>();
        } else if (key == "objects" && member.is_array()) {
            for (const Json& object : member) {
                parsed->objects_.push_back(parser.parseObject(object, ""));
            }
        } else if (key == "renderSettings" && member.is_object()) {
            parsed->renderSettings_ = member;
        } else if (key == "navigation" && member.is_object()) {
            parsed->navigation_ = member;
        } else {
            throw SceneError(file + ": unknown or ill-typed top-level key \"" + key + "\"");
        }
    }
    return parsed;
}

} // namespace engine
