/*
 * Turns one section of the content settings into a list of addresses, and gives an empty or
 * shorter list instead of throwing for the problems it handles. Each early return hands back the
 * still empty settings after a log line.
 */
#include "game/foundation/utils/connectivity/ConnectivitySettings.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/ContentSettings.h"

ConnectivitySettings ConnectivitySettings::read(const std::filesystem::path& contentFolder)
{
    ConnectivitySettings settings;
    const std::string file = (contentFolder / engine::ContentSettings::kFileName).string();
    nlohmann::ordered_json section;
    try {
        // Only this read is guarded: its exception becomes a log entry, so the caller needs no
        // handling of its own.
        section = engine::ContentSettings::section(contentFolder, kSection);
    } catch (const std::exception& error) {
        engine::Log::error(std::string("Connectivity settings unreadable: ") + error.what(), file);
        return settings;
    }
    const auto urls = section.find("testUrls");
    if (urls == section.end()) {
        engine::Log::warning("connectivity.testUrls is not set: the internet check has no address to try",
                             file);
        return settings;
    }
    if (!urls->is_array()) {
        engine::Log::error("connectivity.testUrls must be a list of addresses", file);
        return settings;
    }
    for (const auto& url : *urls) {
        // A bad entry is skipped, not fatal: "a", 5, "b" yields "a" then "b", in that order.
        if (url.is_string()) {
            settings.testUrls.push_back(url.get<std::string>());
        } else {
            engine::Log::error("connectivity.testUrls holds an entry that is not a text: " + url.dump(),
                               file);
        }
    }
    return settings;
}
