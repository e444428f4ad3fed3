#include "engine/core/ContentLibrary.h"

#include "engine/core/Template.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

Json readOptional(const std::filesystem::path& file)
{
    return std::filesystem::exists(file) ? readJsonFile(file) : Json::object();
}

std::string relativeName(const std::filesystem::path& root, const std::filesystem::path& file)
{
    return std::filesystem::relative(file, root).generic_string();
}

} // namespace

int LayerTable::indexOf(const Json& value) const
{
    if (value.is_number_integer()) {
        const int index = value.get<int>();
        return index >= 0 && index < 32 ? index : -1;
    }
    return value.is_string() ? indexOf(std::string_view{value.get_ref<const std::string&>()}) : -1;
}

int LayerTable::indexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < names_.size() && i < 32; ++i) {
        if (!names_[i].empty() && names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return name == "Default" ? 0 : -1;
}

std::string LayerTable::nameOf(int index) const
{
    if (index >= 0 && static_cast<std::size_t>(index) < names_.size()) {
        return names_[static_cast<std::size_t>(index)];
    }
    return {};
}

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root))
{
    const std::filesystem::path layersFile = root_ / "layers.json";
    const Json layers = readOptional(layersFile);
    if (layers.contains("layers")) {
        if (!layers["layers"].is_array() || layers["layers"].size() > 32) {
            throw SceneError(layersFile.string() + ": \"layers\" must be a list of at most 32 names");
        }
        layers_ = LayerTable{layers["layers"].get<std::vector<std::string>>()};
    }

    const std::filesystem::path orderFile = root_ / "execution-order.json";
    const Json order = readOptional(orderFile);
    for (const auto& [type, priority] : order.items()) {
        if (!priority.is_number_integer()) {
            throw SceneError(orderFile.string() + ": the priority of '" + type + "' must be a whole number");
        }
        priorities_[type] = priority.get<int>();
    }

    const std::filesystem::path buildFile = root_ / "build.json";
    const Json build = readOptional(buildFile);
    if (!build.contains("scenes")) {
        return;
    }
    const Json& scenes = build.at("scenes");
    if (!scenes.is_array()) {
        throw SceneError(buildFile.string() + ": \"scenes\" must be a list");
    }
    for (const Json& scene : scenes) {
        if (!scene.is_object() || !scene.contains("name") || !scene.contains("path")) {
            throw SceneError(buildFile.string() + ": each scene needs a \"name\" and a \"path\"");
        }
        const int index = static_cast<int>(build_.size());
        if (scene.value("index", index) != index) {
            throw SceneError(buildFile.string() + ": scene '" + scene["name"].get<std::string>() +
                             "' is listed out of index order");
        }
        if (scene.contains("kind") && !scene["kind"].is_string()) {
            throw SceneError(buildFile.string() + ": the kind of scene '" + scene["name"].get<std::string>() +
                             "' must be a text");
        }
        build_.push_back({index, scene["name"].get<std::string>(), scene["path"].get<std::string>(),
                          scene.value("kind", std::string{})});
    }
}

const BuildEntry* ContentLibrary::buildEntry(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < build_.size()
               ? &build_[static_cast<std::size_t>(index)]
               : nullptr;
}

const BuildEntry* ContentLibrary::buildEntry(std::string_view name) const
{
    for (const BuildEntry& entry : build_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

int ContentLibrary::priorityOf(const std::string& typeName) const
{
    const auto found = priorities_.find(typeName);
    return found == priorities_.end() ? 0 : found->second;
}

std::shared_ptr<const Template> ContentLibrary::loadTemplate(const std::string& path)
{
    if (const auto found = templates_.find(path); found != templates_.end()) {
        return found->second;
    }
    auto loaded = readDocument(path);
    templates_.emplace(path, loaded);
    return loaded;
}

std::shared_ptr<const Template> ContentLibrary::readDocument(const std::string& path) const
{
    const auto readContent = [this](const std::string& contentPath) {
        const std::filesystem::path file = root_ / contentPath;
        if (!std::filesystem::exists(file)) {
            throw SceneError(relativeName(root_, file) + ": no such content file");
        }
        return readJsonFile(file);
    };
    try {
        return Template::parse(readContent(path), path, layers_, readContent);
    } catch (const SceneError&) {
        throw;
    } catch (const std::exception& error) {
        throw SceneError(error.what());
    }
}

} // namespace engine
