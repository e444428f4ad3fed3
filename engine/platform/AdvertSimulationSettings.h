#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/platform/AdvertError.h"
#include "engine/platform/AdvertKind.h"

namespace engine {

// How the simulated mediation service answers for one advert kind. Times
// are seconds of real time.
struct AdvertKindSimulation {
    // False: the service has no advert object of this kind.
    bool available = true;
    double loadDelay = 1.0;
    // False: every load fails with loadError.
    bool fills = true;
    // The first this many loads fail with loadError even when it fills.
    int failedLoads = 0;
    AdvertError loadError{204, "No Fill"};
    double openDelay = 0.25;
    // False: every show fails with openError once the open delay is over.
    bool opens = true;
    AdvertError openError{-23, "Failed to display advert"};
    // How long the advert stays on screen before it closes by itself.
    double length = 5.0;
    // False: the impression is reported without a value.
    bool paysValue = true;
    double revenue = 0.002;
    std::optional<std::string> currency = std::string("USD");
    std::string revenuePrecision = "estimated";
};

// Every answer of the simulated mediation service: its start-up and each
// kind. Read from the user data folder (adverts.json) and changed by tests.
struct AdvertSimulationSettings {
    static constexpr const char* kFileName = "adverts.json";

    double initialiseDelay = 0.5;
    bool initialiseSucceeds = true;
    AdvertError initialiseError{-1, "Mediation could not start"};
    std::string logTag = "[MAS] ";
    AdvertKindSimulation interstitial;
    AdvertKindSimulation rewarded = longRewarded();
    AdvertKindSimulation appOpen;

    AdvertKindSimulation& of(AdvertKind kind);
    const AdvertKindSimulation& of(AdvertKind kind) const;

    // The settings of <dataFolder>/adverts.json over the defaults; without
    // the file, the defaults. A file that cannot be read or is not a JSON
    // object is an error naming it, and the defaults are used; a value of
    // the wrong type or out of its range is a warning naming its key, and
    // that key's default is used.
    static AdvertSimulationSettings readFrom(const std::filesystem::path& dataFolder);
    // The same over a JSON object already read; `where` names its file.
    static AdvertSimulationSettings fromJson(const nlohmann::ordered_json& json, const std::string& where);

private:
    // Rewarded adverts run longer than the others by default.
    static AdvertKindSimulation longRewarded();
};

} // namespace engine
