#include "engine/platform/AdvertSimulationSettings.h"

#include <exception>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr NumberRange kSeconds{0.0, 3600.0};
constexpr NumberRange kCount{0.0, 1000000.0};
constexpr NumberRange kCode{-2147483648.0, 2147483647.0};
constexpr NumberRange kRevenue{0.0, 1000000.0};

// Reads the members of one JSON object into settings, warning (with the
// key's full name) about each member of the wrong type and leaving its
// default.
class SettingsReader {
public:
    SettingsReader(const Json& object, std::string prefix, const std::string& where)
        : object_(object), prefix_(std::move(prefix)), where_(where)
    {
    }

    void flag(const char* key, bool& target) const
    {
        if (const Json* value = find(key, "true or false", &Json::is_boolean)) {
            target = value->get<bool>();
        }
    }
    void number(const char* key, NumberRange range, double& target) const
    {
        if (const Json* value = find(key, "a number", &Json::is_number)) {
            target = checkedNumber(value->get<double>(), range, target, name(key), where_);
        }
    }
    void integer(const char* key, NumberRange range, int& target) const
    {
        if (const Json* value = find(key, "a whole number", &Json::is_number_integer)) {
            target = static_cast<int>(
                checkedNumber(value->get<double>(), range, static_cast<double>(target), name(key), where_));
        }
    }
    void text(const char* key, std::string& target) const
    {
        if (const Json* value = find(key, "a text", &Json::is_string)) {
            target = value->get<std::string>();
        }
    }
    // A text, or null for none.
    void optionalText(const char* key, std::optional<std::string>& target) const
    {
        const auto found = object_.find(key);
        if (found != object_.end() && found->is_null()) {
            target.reset();
            return;
        }
        if (const Json* value = find(key, "a text or null", &Json::is_string)) {
            target = value->get<std::string>();
        }
    }
    // A member that is itself an object, read by another reader.
    const Json* section(const char* key) const { return find(key, "an object", &Json::is_object); }
    std::string name(const char* key) const { return prefix_ + key; }
    const std::string& where() const { return where_; }

private:
    const Json* find(const char* key, const char* expected, bool (Json::*isRight)() const noexcept) const
    {
        const auto found = object_.find(key);
        if (found == object_.end()) {
            return nullptr;
        }
        if (!((*found).*isRight)()) {
            Log::warning("\"" + name(key) + "\" must be " + expected + ": using its default", where_);
            return nullptr;
        }
        return &*found;
    }

    const Json& object_;
    std::string prefix_;
    const std::string& where_;
};

void readError(const SettingsReader& reader, const char* codeKey, const char* messageKey, AdvertError& error)
{
    reader.integer(codeKey, kCode, error.code);
    reader.text(messageKey, error.message);
}

void readKind(const SettingsReader& parent, const char* key, AdvertKindSimulation& kind)
{
    const Json* object = parent.section(key);
    if (!object) {
        return;
    }
    const SettingsReader reader(*object, parent.name(key) + ".", parent.where());
    reader.flag("available", kind.available);
    reader.number("loadDelay", kSeconds, kind.loadDelay);
    reader.flag("fills", kind.fills);
    reader.integer("failedLoads", kCount, kind.failedLoads);
    readError(reader, "loadErrorCode", "loadErrorMessage", kind.loadError);
    reader.number("openDelay", kSeconds, kind.openDelay);
    reader.flag("opens", kind.opens);
    readError(reader, "openErrorCode", "openErrorMessage", kind.openError);
    reader.number("length", kSeconds, kind.length);
    reader.flag("paysValue", kind.paysValue);
    reader.number("revenue", kRevenue, kind.revenue);
    reader.optionalText("currency", kind.currency);
    reader.text("revenuePrecision", kind.revenuePrecision);
}

} // namespace

AdvertKindSimulation AdvertSimulationSettings::longRewarded()
{
    AdvertKindSimulation rewarded;
    rewarded.length = 10.0;
    return rewarded;
}

AdvertKindSimulation& AdvertSimulationSettings::of(AdvertKind kind)
{
    switch (kind) {
    case AdvertKind::Interstitial:
        return interstitial;
    case AdvertKind::Rewarded:
        return rewarded;
    case AdvertKind::AppOpen:
        break;
    }
    return appOpen;
}

const AdvertKindSimulation& AdvertSimulationSettings::of(AdvertKind kind) const
{
    return const_cast<AdvertSimulationSettings&>(*this).of(kind);
}

AdvertSimulationSettings AdvertSimulationSettings::readFrom(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / kFileName;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return {};
    }
    Json json;
    try {
        json = readJsonFile(file);
    } catch (const std::exception& error) {
        Log::error(std::string("advert simulation settings unreadable, using the defaults: ") + error.what(),
                   file.string());
        return {};
    }
    if (!json.is_object()) {
        Log::error("advert simulation settings must be one JSON object: using the defaults", file.string());
        return {};
    }
    return fromJson(json, file.string());
}

AdvertSimulationSettings AdvertSimulationSettings::fromJson(const nlohmann::ordered_json& json,
                                                            const std::string& where)
{
    AdvertSimulationSettings settings;
    const SettingsReader reader(json, "", where);
    if (const Json* start = reader.section("initialise")) {
        const SettingsReader initialise(*start, "initialise.", where);
        initialise.number("delay", kSeconds, settings.initialiseDelay);
        initialise.flag("succeeds", settings.initialiseSucceeds);
        readError(initialise, "errorCode", "errorMessage", settings.initialiseError);
    }
    reader.text("logTag", settings.logTag);
    readKind(reader, "interstitial", settings.interstitial);
    readKind(reader, "rewarded", settings.rewarded);
    readKind(reader, "appOpen", settings.appOpen);
    return settings;
}

} // namespace engine
