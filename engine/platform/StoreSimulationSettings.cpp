/*
 * Turns store.json into the settings the simulated store runs on. readFrom finds and parses the
 * file, and fromJson lays its values over a default-constructed struct, key by key, through a
 * SettingsObjectReader. Small helpers on top of that reader cover enum names, text maps and text
 * sets. A bad value costs only itself, while an exception or a document that is no object gives up
 * the whole file for the defaults.
 */
#include "engine/platform/StoreSimulationSettings.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"
#include "engine/data/Files.h"
#include "engine/platform/SettingsObjectReader.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Shared by the five delay keys: from no wait at all up to one hour.
constexpr NumberRange kSeconds{0.0, 3600.0};

// A name of enum E.
template <class E>
void readName(const SettingsObjectReader& read, const char* key, E& target)
{
    if (const Json* value = read.find(key, "a text", &Json::is_string)) {
        // `target` is written only for a known name: "purchase": "failed" sets Failed, while
        // "lost" warns with the list of names and leaves the default.
        if (const std::optional<E> named = enumFromName<E>(value->get<std::string>())) {
            target = *named;
        } else {
            read.warn(key, "must be one of " + enumNameList<E>());
        }
    }
}

// Texts by key; a member that is no text is ignored.
void readTextMap(const SettingsObjectReader& read, const char* key,
                 std::map<std::string, std::string>& target)
{
    const Json* value = read.section(key);
    if (!value) {
        return;
    }
    for (const auto& [id, price] : value->items()) {
        if (price.is_string()) {
            // Merged entry by entry, so a bad price does not cost the others: with {"a": "1 €",
            // "b": 2}, a is set and b is skipped with a warning.
            target[id] = price.get<std::string>();
        } else {
            Log::warning("\"" + read.name(key) + "." + id + "\" must be a text: ignored", read.where());
        }
    }
}

// A set of texts; an entry that is no text is ignored.
void readTextSet(const SettingsObjectReader& read, const char* key, std::set<std::string>& target)
{
    const Json* value = read.find(key, "a list of texts", &Json::is_array);
    if (!value) {
        return;
    }
    for (const Json& id : *value) {
        if (id.is_string()) {
            // A repeated id is held once, as the target is a set.
            target.insert(id.get<std::string>());
        } else {
            Log::warning("\"" + read.name(key) + "\" must hold texts only: an entry is ignored",
                         read.where());
        }
    }
}

} // namespace

StoreSimulationSettings StoreSimulationSettings::readFrom(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / kFileName;
    // Having no file is an ordinary case, so the defaults are used without a log line.
    if (!Files::exists(file)) {
        return {};
    }
    // Reading the values is inside the try as well: were it to throw, the half-filled settings
    // would be dropped and fresh defaults returned.
    try {
        const Json json = readJsonFile(file);
        if (!json.is_object()) {
            Log::error(file.string() + ": the store settings must be a JSON object: using the defaults");
            return {};
        }
        return fromJson(json, file.string());
    } catch (const std::exception& error) {
        Log::error(std::string(error.what()) + ": using the store's default settings");
        return {};
    }
}

StoreSimulationSettings StoreSimulationSettings::fromJson(const Json& json, const std::string& where)
{
    StoreSimulationSettings settings;
    const SettingsObjectReader read(json, "", where);
    read.number("servicesDelay", kSeconds, settings.servicesDelay);
    read.flag("servicesStart", settings.servicesStart);
    read.text("servicesError", settings.servicesError);
    read.number("initialiseDelay", kSeconds, settings.initialiseDelay);
    read.flag("initialises", settings.initialises);
    readName(read, "initialiseFailure", settings.initialiseFailure);
    read.optionalText("initialiseMessage", settings.initialiseMessage);
    read.number("purchaseDelay", kSeconds, settings.purchaseDelay);
    // This key takes the lower-case names complete, failed and cancelled, while both failure keys
    // take names spelt like their enumerators, such as PaymentDeclined.
    readName(read, "purchase", settings.purchase);
    readName(read, "purchaseFailure", settings.purchaseFailure);
    read.optionalText("purchaseMessage", settings.purchaseMessage);
    read.number("restoreDelay", kSeconds, settings.restoreDelay);
    read.flag("restoreSucceeds", settings.restoreSucceeds);
    read.flag("restoresOnRequest", settings.restoresOnRequest);
    read.text("defaultPrice", settings.defaultPrice);
    readTextMap(read, "prices", settings.prices);
    readTextSet(read, "unavailable", settings.unavailable);
    readTextSet(read, "unknown", settings.unknown);
    // The review keys lie flat in the file under a common prefix, but fill the nested struct that
    // SimulatedStoreReview is built from.
    read.number("reviewDelay", kSeconds, settings.review.delay);
    read.flag("reviewRequestSucceeds", settings.review.requestSucceeds);
    read.text("reviewRequestError", settings.review.requestError);
    read.flag("reviewLaunchSucceeds", settings.review.launchSucceeds);
    read.text("reviewLaunchError", settings.review.launchError);
    return settings;
}

} // namespace engine
