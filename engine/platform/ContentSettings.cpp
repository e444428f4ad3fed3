/*
 * Reads and parses the settings file anew on each call and hands back a copy of one section, so
 * later edits show only when asked again.
 */
#include "engine/platform/ContentSettings.h"

#include <string>

namespace engine {

nlohmann::ordered_json ContentSettings::section(const std::filesystem::path& contentFolder,
                                                std::string_view name)
{
    const std::filesystem::path file = contentFolder / kFileName;
    if (!std::filesystem::exists(file)) {
        return nlohmann::ordered_json::object();
    }
    const nlohmann::ordered_json settings = readJsonFile(file);
    // On an array find() would give end(), and a wrong file would pass for a missing section.
    if (!settings.is_object()) {
        throw FileError(file, "is not a JSON object of sections");
    }
    const auto found = settings.find(std::string(name));
    if (found == settings.end()) {
        return nlohmann::ordered_json::object();
    }
    if (!found->is_object()) {
        throw FileError(file, "section '" + std::string(name) + "' is not a JSON object");
    }
    return *found;
}

} // namespace engine
