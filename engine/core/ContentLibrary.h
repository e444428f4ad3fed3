#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"

namespace engine {

class Template;

// The 32 named layers of content/layers.json.
class LayerTable {
public:
    LayerTable() = default;
    explicit LayerTable(std::vector<std::string> names) : names_(std::move(names)) {}

    // The index of a name, or of a number given as such; -1 when unknown.
    int indexOf(const Json& value) const;
    int indexOf(std::string_view name) const;
    std::string nameOf(int index) const;

private:
    std::vector<std::string> names_;
};

// One scene of the build table: content/build.json. The kind is the game's
// word for what the scene is ("menu", "level:BARRIO"); empty when not given.
struct BuildEntry {
    int index = 0;
    std::string name;
    std::string path;
    std::string kind;
};

// Authored data read at run time from the content folder: the build table,
// layers, execution order and templates, each template loaded once.
class ContentLibrary {
public:
    explicit ContentLibrary(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    const LayerTable& layers() const { return layers_; }
    const std::vector<BuildEntry>& buildTable() const { return build_; }
    const BuildEntry* buildEntry(int index) const;
    const BuildEntry* buildEntry(std::string_view name) const;
    // Why there is no entry at `index`: no content folder, no build table,
    // or an index past the end of the table (naming the folder and file).
    std::string whyNoBuildEntry(int index) const;
    // The execution priority of a component type (lower first; default 0).
    int priorityOf(const std::string& typeName) const;

    // A template or scene by content path; parsed once and then shared.
    std::shared_ptr<const Template> loadTemplate(const std::string& path);
    // Parsed afresh each time (scenes are read at every load).
    std::shared_ptr<const Template> readDocument(const std::string& path) const;

    // Whether a content path names a file inside the content folder: relative,
    // and not climbing out of it with "..".
    static bool staysInside(const std::string& contentPath);

private:
    void readBuildTable(const std::filesystem::path& buildFile);

    std::filesystem::path root_;
    LayerTable layers_;
    std::vector<BuildEntry> build_;
    std::map<std::string, int, std::less<>> priorities_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
};

} // namespace engine
