/*
 * Builds the application's details from one section of the settings file without letting a bad
 * file stop it. A section that cannot be read is logged and treated as empty; each value is then
 * looked up and checked on its own, so one of a wrong type does not cost the other.
 */
#include "engine/platform/DesktopApplicationInfo.h"

#include "engine/base/Log.h"
#include "engine/platform/ContentSettings.h"

namespace engine {
namespace {

// A text value of the section, or `fallback` with an error naming the key.
std::string textSetting(const nlohmann::ordered_json& section, const char* key, const std::string& fallback,
                        const std::filesystem::path& file)
{
    const auto found = section.find(key);
    if (found == section.end()) {
        return fallback;
    }
    // An absent key is silent, but {"versionText": 2} is logged here; get<std::string>() would
    // throw on the number.
    if (!found->is_string()) {
        Log::error(std::string("setting '") + DesktopApplicationInfo::kSection + "." + key +
                       "' is not a text; using '" + fallback + "'",
                   file.string());
        return fallback;
    }
    return found->get<std::string>();
}

} // namespace

DesktopApplicationInfo::DesktopApplicationInfo(std::string versionText, std::string packageId)
    : versionText_(std::move(versionText)), packageId_(std::move(packageId))
{
}

DesktopApplicationInfo DesktopApplicationInfo::fromContent(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / ContentSettings::kFileName;
    // Stays an empty object when the read throws, so the loop below finds no keys.
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    try {
        section = ContentSettings::section(contentFolder, kSection);
    } catch (const std::exception& error) {
        Log::error("cannot read the application settings: " + std::string(error.what()), file.string());
    }
    // A misspelt key such as "versiontext" is only warned about, and the setting it was meant for
    // takes its default.
    for (const auto& [key, value] : section.items()) {
        if (key != "versionText" && key != "packageId") {
            Log::warning("unknown setting '" + std::string(kSection) + "." + key + "'", file.string());
        }
    }
    return DesktopApplicationInfo(textSetting(section, "versionText", kDefaultVersionText, file),
                                  textSetting(section, "packageId", kDefaultPackageId, file));
}

} // namespace engine
