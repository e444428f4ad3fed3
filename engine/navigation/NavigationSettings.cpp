/*
 * Reads a scene's navigation section by starting from the default settings and overwriting a field
 * only once its value passes the checks. The numeric keys share one loop over a table of member
 * pointers, while layers has its own branch because its value is a list. A fault is logged and
 * reading goes on with the next entry or key, so one bad value does not cost the others.
 */
#include "engine/navigation/NavigationSettings.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

void reportBad(const std::string& file, const std::string& key, const std::string& what,
               const char* outcome = "the default is kept")
{
    Log::error("navigation setting '" + key + "' " + what + "; " + outcome, file);
}

} // namespace

NavigationSettings NavigationSettings::parse(const Json& section, const std::string& file)
{
    NavigationSettings settings;
    if (!section.is_object()) {
        reportBad(file, "navigation", "is not an object");
        return settings;
    }
    // Each positive length, with the floor under it that keeps Recast's grid
    // meaningful.
    const std::pair<const char*, float NavigationSettings::*> lengths[] = {
        {"agentRadius", &NavigationSettings::agentRadius},  {"agentHeight", &NavigationSettings::agentHeight},
        {"maxClimb", &NavigationSettings::maxClimb},        {"maxSlope", &NavigationSettings::maxSlope},
        {"cellSize", &NavigationSettings::cellSize},        {"cellHeight", &NavigationSettings::cellHeight},
        {"searchExtent", &NavigationSettings::searchExtent}};
    for (const auto& [key, value] : section.items()) {
        bool known = false;
        for (const auto& [name, member] : lengths) {
            if (key != name) {
                continue;
            }
            known = true;
            // These two may be zero; the other lengths must be above it. A maxClimb of 0 is
            // stored, whereas a cellSize of 0 is refused and stays 0.1.
            const bool zeroAllowed = key == "agentRadius" || key == "maxClimb";
            // The type test has to come first, because get<double> throws on a value such as a
            // string.
            if (!value.is_number() || value.get<double>() < 0.0 ||
                (!zeroAllowed && value.get<double>() == 0.0)) {
                reportBad(file, key,
                          zeroAllowed ? "must be a number of at least 0" : "must be a number above 0");
            } else if (key == "maxSlope" && value.get<double>() >= 90.0) {
                reportBad(file, key, "must be below 90 degrees");
            } else {
                settings.*member = value.get<float>();
            }
        }
        if (key == "layers") {
            known = true;
            if (!value.is_array()) {
                reportBad(file, key, "must be a list of layer names");
                continue;
            }
            // Starts empty rather than from the default of everything, so the list replaces that
            // default: an empty list, or one of unknown names alone, selects no layer.
            LayerMask mask = LayerMask::none();
            for (const Json& name : value) {
                // An entry that is not a string takes the same -1 path as an unknown name.
                const int layer = name.is_string() ? LayerMask::nameToLayer(name.get<std::string>()) : -1;
                if (layer < 0) {
                    reportBad(file, key, "names an unknown layer " + name.dump(), "that entry is left out");
                } else {
                    mask = mask.with(layer);
                }
            }
            settings.layers = mask;
        }
        if (!known) {
            reportBad(file, key, "is not a known setting", "it is ignored");
        }
    }
    return settings;
}

} // namespace engine
