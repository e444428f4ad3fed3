#pragma once

#include <filesystem>
#include <string_view>

#include "engine/data/Json.h"

namespace engine {

// content/settings.json: one JSON object of named sections ("application",
// and others that services add), the values a designer or the build changes.
class ContentSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The section `name` of <contentFolder>/settings.json; an empty object
    // when the file or the section is missing. Throws JsonFileError when the
    // file is not JSON and FileError when it or the section is not an object.
    static nlohmann::ordered_json section(const std::filesystem::path& contentFolder, std::string_view name);
};

} // namespace engine
