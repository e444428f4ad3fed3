/*
 * Reads the cloud emulator's settings from JSON over the built-in defaults. readFrom() handles a
 * missing, unreadable or non-object file by returning the defaults, and passes a good one to
 * fromJson(), which hands each section to its own reader. Texts that stand for an enum value are
 * matched against tables, and an unknown one is warned about and leaves the default in place.
 */
#include "engine/platform/CloudEmulatorSettings.h"

#include <array>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"
#include "engine/platform/SettingsObjectReader.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr NumberRange kSeconds{0.0, 3600.0};

// The statuses a settings file can choose. A new enumerator must be added here too, with the array
// size, or its name is reported as unknown.
constexpr std::array<CloudDependencyStatus, 5> kStatuses{
    CloudDependencyStatus::Available, CloudDependencyStatus::UnavailableMissing,
    CloudDependencyStatus::UnavailableUpdateRequired, CloudDependencyStatus::UnavailableDisabled,
    CloudDependencyStatus::UnavailableOther};

// The texts accepted for "outcome", each with its value. The warning in readSignIn() spells out
// the same three words and must be kept in step.
constexpr std::array<std::pair<const char*, CloudEmulatorSettings::SignInOutcome>, 3> kOutcomes{{
    {"succeeds", CloudEmulatorSettings::SignInOutcome::Succeeds},
    {"fails", CloudEmulatorSettings::SignInOutcome::Fails},
    {"cancelled", CloudEmulatorSettings::SignInOutcome::Cancelled},
}};

void readDependencies(const SettingsObjectReader& reader, CloudEmulatorSettings& settings)
{
    reader.number("delay", kSeconds, settings.dependencyDelay);
    // Read into a local first, since the text has to be matched before it becomes a status. If it
    // stays empty, the default stands without a warning.
    std::string status;
    reader.text("status", status);
    if (status.empty()) {
        return;
    }
    for (CloudDependencyStatus known : kStatuses) {
        // The comparison is exact, so "update required" selects UnavailableUpdateRequired while
        // "Update Required" matches nothing and reaches the warning.
        if (cloudDependencyStatusName(known) == status) {
            settings.dependencyStatus = known;
            return;
        }
    }
    reader.warn("status", "is not a known status");
}

void readSignIn(const SettingsObjectReader& reader, CloudEmulatorSettings& settings)
{
    reader.number("delay", kSeconds, settings.signInDelay);
    std::string outcome;
    reader.text("outcome", outcome);
    // As with the status, an empty text means that no outcome was chosen. The error texts below
    // are read whatever the outcome is, so a test can switch to a failure later and find them set.
    if (!outcome.empty()) {
        bool known = false;
        for (const auto& [name, value] : kOutcomes) {
            if (outcome == name) {
                settings.signInOutcome = value;
                known = true;
            }
        }
        if (!known) {
            reader.warn("outcome", "must be succeeds, fails or cancelled");
        }
    }
    reader.text("error", settings.signInError);
    reader.texts("innerErrors", settings.signInInnerErrors);
}

// The keys are free names chosen by the settings file, so the section is walked entry by entry
// instead of being asked for known keys. The reader is there only to word the warnings.
void readRemoteValues(const SettingsObjectReader& reader, const Json& values, CloudEmulatorSettings& settings)
{
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) {
            settings.remoteValues[key] = value.get<std::string>();
        } else {
            // Just this entry is dropped: with {"a": "1", "b": 2}, a is kept as "1" and b is left
            // out.
            reader.warn(key.c_str(), "must be a text: left out");
        }
    }
}

} // namespace

CloudEmulatorSettings CloudEmulatorSettings::readFrom(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / kFileName;
    std::error_code ignored;
    // An error during the check counts as an absent file, since this overload reports through the
    // code instead of throwing.
    if (!std::filesystem::exists(file, ignored)) {
        return {};
    }
    Json json;
    try {
        json = readJsonFile(file);
    } catch (const std::exception& error) {
        Log::error(std::string("cloud emulator settings unreadable, using the defaults: ") + error.what(),
                   file.string());
        return {};
    }
    if (!json.is_object()) {
        Log::error("cloud emulator settings must be one JSON object: using the defaults", file.string());
        return {};
    }
    return fromJson(json, file.string());
}

CloudEmulatorSettings CloudEmulatorSettings::fromJson(const nlohmann::ordered_json& json,
                                                      const std::string& where)
{
    CloudEmulatorSettings settings;
    const SettingsObjectReader reader(json, "", where);
    reader.text("name", settings.name);
    reader.flag("completesOnWorker", settings.completesOnWorker);
    // The predicate limits the result to a JSON object; with no such section the block is skipped
    // and its defaults stay.
    if (const Json* section = reader.find("dependencies", "an object", &Json::is_object)) {
        readDependencies(SettingsObjectReader(*section, "dependencies.", where), settings);
    }
    if (const Json* section = reader.find("signIn", "an object", &Json::is_object)) {
        readSignIn(SettingsObjectReader(*section, "signIn.", where), settings);
    }
    if (const Json* section = reader.find("fetch", "an object", &Json::is_object)) {
        const SettingsObjectReader fetch(*section, "fetch.", where);
        fetch.number("delay", kSeconds, settings.fetchDelay);
        fetch.flag("succeeds", settings.fetchSucceeds);
    }
    if (const Json* section = reader.find("remoteValues", "an object", &Json::is_object)) {
        // Passed twice: wrapped in a reader for naming keys in warnings, and raw for iterating
        // over the entries.
        readRemoteValues(SettingsObjectReader(*section, "remoteValues.", where), *section, settings);
    }
    return settings;
}

} // namespace engine
