/*
 * Builds the simulated mediation service's settings from JSON laid over the built-in defaults.
 * readFrom() deals with the file itself and falls back to plain defaults when it is absent or
 * unusable; fromJson() then walks the sections, with one shared routine for the three advert
 * kinds. Values are written straight into a settings object that already holds its defaults, so
 * whatever is not read keeps its default.
 */
#include "engine/platform/AdvertSimulationSettings.h"

#include <exception>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"
#include "engine/platform/SettingsObjectReader.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr NumberRange kSeconds{0.0, 3600.0};
constexpr NumberRange kCount{0.0, 1000000.0};
// The limits of a 32-bit int, since the code ends up in AdvertError::code; negative codes such as
// the default -23 are valid.
constexpr NumberRange kCode{-2147483648.0, 2147483647.0};
constexpr NumberRange kRevenue{0.0, 1000000.0};

// The key names are passed in because one section can hold two errors, one for loading and one for
// opening.
void readError(const SettingsObjectReader& reader, const char* codeKey, const char* messageKey,
               AdvertError& error)
{
    reader.integer(codeKey, kCode, error.code);
    reader.text(messageKey, error.message);
}

// Changes `kind` in place. Without a section it stays as it came, so an absent "rewarded" section
// still leaves the 10 second length.
void readKind(const SettingsObjectReader& parent, const char* key, AdvertKindSimulation& kind)
{
    const Json* object = parent.section(key);
    if (!object) {
        return;
    }
    // The nested reader's prefix is built from the parent's name for this section, so its warnings
    // can tell "rewarded.length" from "interstitial.length".
    const SettingsObjectReader reader(*object, parent.name(key) + ".", parent.where());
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

// Starts from the common defaults and changes only the length, from 5 to 10 seconds.
AdvertKindSimulation AdvertSimulationSettings::longRewarded()
{
    AdvertKindSimulation rewarded;
    rewarded.length = 10.0;
    return rewarded;
}

// Returns a reference into this object, so writing through it changes the settings. A value
// outside the enumerators also ends at appOpen.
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
    // The other overload only picks a member and writes nothing, so dropping const here changes no
    // settings.
    return const_cast<AdvertSimulationSettings&>(*this).of(kind);
}

AdvertSimulationSettings AdvertSimulationSettings::readFrom(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / kFileName;
    std::error_code ignored;
    // With an error code the check does not throw; a check that fails counts as no file and gives
    // the defaults without a log line.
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
    const SettingsObjectReader reader(json, "", where);
    if (const Json* start = reader.section("initialise")) {
        const SettingsObjectReader initialise(*start, "initialise.", where);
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
