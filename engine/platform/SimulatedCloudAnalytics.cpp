/*
 * Turns each logged event into one compact JSON line and appends it to the events file. The
 * collection switch is read first, so while it is off logEvent returns before it touches the disk.
 * The file is opened and closed within each call, and no stream is kept between events.
 */
#include "engine/platform/SimulatedCloudAnalytics.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/data/Files.h"

namespace engine {
namespace {

nlohmann::ordered_json parameterJson(const CloudAnalyticsParameter& parameter)
{
    nlohmann::ordered_json entry{{"name", parameter.name}};
    // The type held by the variant picks the key: a std::string goes under "text", a double under
    // "double", and whatever else under "integer".
    std::visit(
        [&entry](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                entry["text"] = value;
            } else if constexpr (std::is_same_v<Value, double>) {
                entry["double"] = value;
            } else {
                entry["integer"] = value;
            }
        },
        parameter.value);
    return entry;
}

} // namespace

SimulatedCloudAnalytics::SimulatedCloudAnalytics(std::filesystem::path folder) : folder_(std::move(folder)) {}

void SimulatedCloudAnalytics::setCollectionEnabled(bool enabled)
{
    collecting_ = enabled;
}

void SimulatedCloudAnalytics::logEvent(const std::string& eventName,
                                       const std::vector<CloudAnalyticsParameter>& parameters)
{
    if (!collecting_) {
        return;
    }
    nlohmann::ordered_json line{{"event", eventName}, {"parameters", nlohmann::ordered_json::array()}};
    for (const CloudAnalyticsParameter& parameter : parameters) {
        line["parameters"].push_back(parameterJson(parameter));
    }
    // The error code is not looked at. If the folder is still missing, the open below fails and
    // the check after the write reports it.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::ofstream out(eventsFile(), std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a name is replaced rather than refused: an event is
    // never lost for one byte.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // A failed open leaves the stream in a failed state, so this test catches it as well as a
    // failed write.
    if (!out) {
        throw FileError(eventsFile(), "cannot append the analytics event " + eventName);
    }
}

} // namespace engine
