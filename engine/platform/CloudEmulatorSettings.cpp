#include "engine/platform/CloudEmulatorSettings.h"

#include <array>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr NumberRange kSeconds{0.0, 3600.0};

constexpr std::array<CloudDependencyStatus, 5> kStatuses{
    CloudDependencyStatus::Available, CloudDependencyStatus::UnavailableMissing,
    CloudDependencyStatus::UnavailableUpdateRequired, CloudDependencyStatus::UnavailableDisabled,
    CloudDependencyStatus::UnavailableOther};

constexpr std::array<std::pair<const char*, CloudEmulatorSettings::SignInOutcome>, 3> kOutcomes{{
    {"succeeds", CloudEmulatorSettings::SignInOutcome::Succeeds},
    {"fails", CloudEmulatorSettings::SignInOutcome::Fails},
    {"cancelled", CloudEmulatorSettings::SignInOutcome::Cancelled},
}};

// Reads members of one object, warning with the key's full name about a
// member of the wrong type and leaving its default.
class Reader {
public:
    Reader(const Json& object, std::string prefix, const std::string& where)
        : object_(object), prefix_(std::move(prefix)), where_(where)
    {
    }

    const Json* find(const char* key, const char* expected, bool (Json::*isRight)() const noexcept) const
    {
        const auto found = object_.find(key);
        if (found == object_.end()) {
            return nullptr;
        }
        if (!((*found).*isRight)()) {
            warn(key, std::string("must be ") + expected);
            return nullptr;
        }
        return &*found;
    }
    void flag(const char* key, bool& target) const
    {
        if (const Json* value = find(key, "true or false", &Json::is_boolean)) {
            target = value->get<bool>();
        }
    }
    void seconds(const char* key, double& target) const
    {
        if (const Json* value = find(key, "a number", &Json::is_number)) {
            target = checkedNumber(value->get<double>(), kSeconds, target, name(key), where_);
        }
    }
    void text(const char* key, std::string& target) const
    {
        if (const Json* value = find(key, "a text", &Json::is_string)) {
            target = value->get<std::string>();
        }
    }
    void texts(const char* key, std::vector<std::string>& target) const
    {
        const Json* value = find(key, "a list of texts", &Json::is_array);
        if (!value) {
            return;
        }
        for (const Json& item : *value) {
            if (!item.is_string()) {
                warn(key, "must be a list of texts");
                return;
            }
        }
        target = value->get<std::vector<std::string>>();
    }
    void warn(const char* key, const std::string& fault) const
    {
        Log::warning("\"" + name(key) + "\" " + fault + ": using its default", where_);
    }
    std::string name(const char* key) const { return prefix_ + key; }
    const std::string& where() const { return where_; }

private:
    const Json& object_;
    std::string prefix_;
    const std::string& where_;
};

void readDependencies(const Reader& reader, CloudEmulatorSettings& settings)
{
    reader.seconds("delay", settings.dependencyDelay);
    std::string status;
    reader.text("status", status);
    if (status.empty()) {
        return;
    }
    for (CloudDependencyStatus known : kStatuses) {
        if (cloudDependencyStatusName(known) == status) {
            settings.dependencyStatus = known;
            return;
        }
    }
    reader.warn("status", "is not a known status");
}

void readSignIn(const Reader& reader, CloudEmulatorSettings& settings)
{
    reader.seconds("delay", settings.signInDelay);
    std::string outcome;
    reader.text("outcome", outcome);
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

void readRemoteValues(const Reader& reader, const Json& values, CloudEmulatorSettings& settings)
{
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) {
            settings.remoteValues[key] = value.get<std::string>();
        } else {
            reader.warn(key.c_str(), "must be a text: left out");
        }
    }
}

} // namespace

CloudEmulatorSettings CloudEmulatorSettings::readFrom(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / kFileName;
    std::error_code ignored;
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
    const Reader reader(json, "", where);
    reader.text("name", settings.name);
    reader.flag("completesOnWorker", settings.completesOnWorker);
    if (const Json* section = reader.find("dependencies", "an object", &Json::is_object)) {
        readDependencies(Reader(*section, "dependencies.", where), settings);
    }
    if (const Json* section = reader.find("signIn", "an object", &Json::is_object)) {
        readSignIn(Reader(*section, "signIn.", where), settings);
    }
    if (const Json* section = reader.find("fetch", "an object", &Json::is_object)) {
        const Reader fetch(*section, "fetch.", where);
        fetch.seconds("delay", settings.fetchDelay);
        fetch.flag("succeeds", settings.fetchSucceeds);
    }
    if (const Json* section = reader.find("remoteValues", "an object", &Json::is_object)) {
        readRemoteValues(Reader(*section, "remoteValues.", where), *section, settings);
    }
    return settings;
}

} // namespace engine
