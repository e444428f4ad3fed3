/*
 * Fills a settings object that starts at its defaults, overwriting a value only after its kind has
 * been checked. The two keys are handled apart, so a bad address does not cost a valid time-out.
 */
#include "game/foundation/utils/time/TimeServiceSettings.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/ContentSettings.h"

TimeServiceSettings TimeServiceSettings::read(const std::filesystem::path& contentFolder)
{
    TimeServiceSettings settings;
    const std::string file = (contentFolder / engine::ContentSettings::kFileName).string();
    nlohmann::ordered_json section;
    try {
        section = engine::ContentSettings::section(contentFolder, kSection);
    } catch (const std::exception& error) {
        engine::Log::error(std::string("Time service settings unreadable: ") + error.what(), file);
        return settings;
    }
    // A null section has no keys, so both lookups give end() and the defaults stay.
    if (const auto url = section.find("serviceUrl"); url != section.end()) {
        if (url->is_string()) {
            settings.serviceUrl = url->get<std::string>();
        } else {
            engine::Log::error("time.serviceUrl must be a text", file);
        }
    }
    if (const auto timeout = section.find("timeoutMilliseconds"); timeout != section.end()) {
        // The kind is tested first because get would throw on a text, outside the try above.
        // 5000.0 is refused too, being a float.
        if (timeout->is_number_integer() && timeout->get<long long>() > 0) {
            settings.timeout = std::chrono::milliseconds(timeout->get<long long>());
        } else {
            engine::Log::error("time.timeoutMilliseconds must be a whole number above 0", file);
        }
    }
    return settings;
}
