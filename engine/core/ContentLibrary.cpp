/*
 * Reads the authored data under one content folder and turns bad input into SceneErrors that name
 * the file at fault. The constructor takes in the layers, execution order and build table once,
 * and the lookups afterwards answer from memory. Templates and scenes are read on request:
 * readDocument checks the path, reads the JSON and hands it to Template::parse, while loadTemplate
 * puts a cache in front of that.
 */
#include "engine/core/ContentLibrary.h"

#include "engine/base/QuotedText.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

// A missing file reads as an empty object, so the callers' contains() checks and loops find
// nothing and the defaults stay. A file that exists still goes through readJsonFile.
Json readOptional(const std::filesystem::path& file)
{
    return std::filesystem::exists(file) ? readJsonFile(file) : Json::object();
}

constexpr const char* kBuildFile = "build.json";

// Error messages show the path relative to the content folder, with forward slashes on every
// platform.
std::string relativeName(const std::filesystem::path& root, const std::filesystem::path& file)
{
    return std::filesystem::relative(file, root).generic_string();
}

} // namespace

// A number is accepted from 0 to 31 even when that layer has no name. A string goes to the name
// lookup, and other JSON kinds, such as 2.0 or true, give -1.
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
    // Empty names mark unnamed layers and never match: with ["Default", "", "Water"], "Water"
    // gives 2 and "" gives -1. If a name is listed twice, the lower index wins.
    for (std::size_t i = 0; i < names_.size() && i < 32; ++i) {
        if (!names_[i].empty() && names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    // "Default" resolves to layer 0 even when the table is empty or does not list it.
    return name == "Default" ? 0 : -1;
}

// Returns an empty string both for an index outside the table and for a layer without a name.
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
        // The limit matches the 0 to 31 range that LayerTable::indexOf can return.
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

    readBuildTable(root_ / kBuildFile);
}

// Fills build_ in file order, where an entry's position is its build index. A missing file or one
// without "scenes" leaves the table empty; a malformed entry throws.
void ContentLibrary::readBuildTable(const std::filesystem::path& buildFile)
{
    const Json build = readOptional(buildFile);
    if (!build.contains("scenes")) {
        return;
    }
    const Json& scenes = build.at("scenes");
    if (!scenes.is_array()) {
        throw SceneError(buildFile.string() + ": \"scenes\" must be a list");
    }
    for (const Json& scene : scenes) {
        // Each pass either appends one entry or throws, so the current size is this entry's
        // position.
        const int index = static_cast<int>(build_.size());
        const std::string where = buildFile.string() + ": scene entry " + std::to_string(index);
        if (!scene.is_object() || !scene.contains("name") || !scene["name"].is_string() ||
            !scene.contains("path") || !scene["path"].is_string()) {
            throw SceneError(where + " needs a \"name\" and a \"path\", each a text");
        }
        const std::string name = scene["name"].get<std::string>();
        const std::string path = scene["path"].get<std::string>();
        // A written "index" is optional and only cross-checked: if the second entry says 2,
        // loading fails and the message says its index is 1.
        if (scene.contains("index") && !(scene["index"].is_number_integer() && scene["index"] == index)) {
            throw SceneError(where + " (" + quotedText(name) + ") gives the index " +
                             escapedText(scene["index"].dump()) + ": the scenes are listed in index order, " +
                             "so its index is " + std::to_string(index));
        }
        if (!staysInside(path)) {
            throw SceneError(where + " (" + quotedText(name) + "): the path " + quotedText(path) +
                             " leaves the content folder");
        }
        if (scene.contains("kind") && !scene["kind"].is_string()) {
            throw SceneError(where + " (" + quotedText(name) + "): its kind must be a text");
        }
        build_.push_back({index, name, path, scene.value("kind", std::string{})});
    }
}

// Meant for an index that buildEntry did not find. The checks run from the folder inwards, so the
// message names the outermost cause.
std::string ContentLibrary::whyNoBuildEntry(int index) const
{
    // The error_code overloads report a file system failure as false instead of throwing while a
    // message is being built.
    std::error_code error;
    if (!std::filesystem::is_directory(root_, error)) {
        return "the content folder " + quotedText(root_.string()) + " does not exist";
    }
    const std::filesystem::path buildFile = root_ / kBuildFile;
    if (!std::filesystem::exists(buildFile, error)) {
        return "the content folder " + quotedText(root_.string()) + " has no build table (" +
               std::string(kBuildFile) + ")";
    }
    if (build_.empty()) {
        return quotedText(buildFile.string()) + " lists no scene";
    }
    if (index < 0) {
        return "no such build index (they count from 0)";
    }
    // The empty table has returned above, so size() - 1 cannot wrap around. With three scenes,
    // index 7 gives "lists 0 to 2".
    return "no such build index (" + quotedText(buildFile.string()) + " lists 0 to " +
           std::to_string(build_.size() - 1) + ")";
}

bool ContentLibrary::staysInside(const std::string& contentPath)
{
    const std::filesystem::path path(contentPath);
    if (contentPath.empty() || path.has_root_path()) {
        return false;
    }
    // Normalising moves any ".." that climbs out to the front, so the first part decides:
    // "a/../b.json" becomes "b.json" and passes, "a/../../b.json" becomes "../b.json" and fails.
    const std::filesystem::path normal = path.lexically_normal();
    return normal.empty() || *normal.begin() != "..";
}

// The pointer refers into build_, which is filled only during construction, so it stays valid as
// long as the library does.
const BuildEntry* ContentLibrary::buildEntry(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < build_.size()
               ? &build_[static_cast<std::size_t>(index)]
               : nullptr;
}

// Names are not checked for duplicates when the table is read; the first entry with the name is
// returned.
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
    // The key is the path exactly as written, so two spellings of one file are parsed and cached
    // separately.
    if (const auto found = templates_.find(path); found != templates_.end()) {
        return found->second;
    }
    // If this throws, nothing has been stored and the next call tries the file again.
    auto loaded = readDocument(path);
    templates_.emplace(path, loaded);
    return loaded;
}

std::shared_ptr<const Template> ContentLibrary::readDocument(const std::string& path) const
{
    // Also passed to Template::parse, so further content it asks for gets the same path and
    // existence checks. Those reads do not go through the templates_ cache.
    const auto readContent = [this](const std::string& contentPath) {
        if (!staysInside(contentPath)) {
            throw SceneError(quotedText(contentPath) + ": the path leaves the content folder");
        }
        const std::filesystem::path file = root_ / contentPath;
        if (!std::filesystem::exists(file)) {
            throw SceneError(relativeName(root_, file) + ": no such content file");
        }
        return readJsonFile(file);
    };
    try {
        return Template::parse(readContent(path), path, layers_, readContent);
    } catch (const SceneError&) {
        // SceneErrors pass through unchanged; other standard exceptions, such as JSON errors, are
        // turned into SceneError below so that callers have one type to handle.
        throw;
    } catch (const std::exception& error) {
        throw SceneError(error.what());
    }
}

} // namespace engine
