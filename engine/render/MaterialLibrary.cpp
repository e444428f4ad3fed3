/*
 * Loads material files on first use and shares the results. material() answers from its map or
 * calls read(), which checks the path, parses the JSON and builds a Material property by property.
 * Faults found in read() are thrown as exceptions and meet in one catch, which logs the warning
 * and yields null. Entries are not dropped again, so a file changed during the run keeps its first
 * result.
 */
#include "engine/render/MaterialLibrary.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

// The caller has checked that `value` is an array. The messages name only the colour, as read()'s
// catch puts the file's path in front.
Color colorOf(const Json& value, const std::string& name)
{
    if (value.size() < 3 || value.size() > 4) {
        throw std::runtime_error("the colour \"" + name + "\" needs three or four numbers");
    }
    // Alpha stays 1 when three numbers are given: [1, 0.5, 0] becomes (1, 0.5, 0, 1). The size
    // check above keeps the index below 4.
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            throw std::runtime_error("the colour \"" + name + "\" holds something other than numbers");
        }
        parts[i] = value[i].get<float>();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

} // namespace

MaterialLibrary::MaterialLibrary(Runtime& runtime) : root_(runtime.content().root()) {}

MaterialLibrary::MaterialLibrary(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

std::shared_ptr<const Material> MaterialLibrary::material(const std::string& contentPath)
{
    if (const auto found = materials_.find(contentPath); found != materials_.end()) {
        return found->second;
    }
    std::shared_ptr<const Material> loaded = read(contentPath);
    // Null is stored too, which is why a faulty file is tried and warned about only once.
    materials_.emplace(contentPath, loaded);
    return loaded;
}

std::shared_ptr<const Material> MaterialLibrary::read(const std::string& contentPath) const
{
    try {
        // Tested before the path is joined to the root, so a refused path is never opened.
        if (!ContentLibrary::staysInside(contentPath)) {
            throw std::runtime_error("the path leaves the content folder");
        }
        const Json json = readJsonFile(root_ / contentPath);
        // The order matters: operator[] on a const object needs the key to exist, so contains()
        // comes first.
        if (!json.is_object() || !json.contains("shader") || !json["shader"].is_string()) {
            throw std::runtime_error("a material is {\"shader\": name, \"properties\": {...}}");
        }
        // Local until complete: one bad property throws and drops the whole material, not just
        // that property.
        auto made = std::make_shared<Material>(json["shader"].get<std::string>());
        if (const auto properties = json.find("properties"); properties != json.end()) {
            if (!properties->is_object()) {
                throw std::runtime_error("\"properties\" must be an object");
            }
            for (const auto& [name, value] : properties->items()) {
                if (value.is_number()) {
                    made->setFloat(name, value.get<float>());
                } else if (value.is_array()) {
                    made->setColor(name, colorOf(value, name));
                } else {
                    throw std::runtime_error("the property \"" + name +
                                             "\" is neither a number nor a colour");
                }
            }
        }
        return made;
    } catch (const std::exception& error) {
        Log::warning("material " + contentPath + ": " + error.what());
        return nullptr;
    }
}

} // namespace engine
