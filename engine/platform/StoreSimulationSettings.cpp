#include "engine/platform/StoreSimulationSettings.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"
#include "engine/data/Files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr NumberRange kSeconds{0.0, 3600.0};

// Reads the members of the settings object, warning (with the key) about
// each member of the wrong type and leaving its default.
class StoreSettingsReader {
public:
    StoreSettingsReader(const Json& object, const std::string& where) : object_(object), where_(where) {}

    void flag(const char* key, bool& target) const
    {
        if (const Json* value = find(key, "true or false", &Json::is_boolean)) {
            target = value->get<bool>();
        }
    }
    void seconds(const char* key, double& target) const
    {
        if (const Json* value = find(key, "a number", &Json::is_number)) {
            target = checkedNumber(value->get<double>(), kSeconds, target, key, where_);
        }
    }
    void text(const char* key, std::string& target) const
    {
        if (const Json* value = find(key, "a text", &Json::is_string)) {
            target = value->get<std::string>();
        }
    }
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
    template <class E>
    void name(const char* key, E& target) const
    {
        if (const Json* value = find(key, "a text", &Json::is_string)) {
            if (const std::optional<E> named = enumFromName<E>(value->get<std::string>())) {
                target = *named;
            } else {
                Log::warning("\"" + std::string(key) + "\" must be one of " + enumNameList<E>() +
                                 ": using its default",
                             where_);
            }
        }
    }
    void textMap(const char* key, std::map<std::string, std::string>& target) const
    {
        const Json* value = find(key, "an object", &Json::is_object);
        if (!value) {
            return;
        }
        for (const auto& [id, price] : value->items()) {
            if (price.is_string()) {
                target[id] = price.get<std::string>();
            } else {
                Log::warning("\"" + std::string(key) + "." + id + "\" must be a text: ignored", where_);
            }
        }
    }
    void textSet(const char* key, std::set<std::string>& target) const
    {
        const Json* value = find(key, "a list of texts", &Json::is_array);
        if (!value) {
            return;
        }
        for (const Json& id : *value) {
            if (id.is_string()) {
                target.insert(id.get<std::string>());
            } else {
                Log::warning("\"" + std::string(key) + "\" must hold texts only: an entry is ignored",
                             where_);
            }
        }
    }

private:
    const Json* find(const char* key, const char* expected, bool (Json::*isRight)() const noexcept) const
    {
        const auto found = object_.find(key);
        if (found == object_.end()) {
            return nullptr;
        }
        if (!((*found).*isRight)()) {
            Log::warning("\"" + std::string(key) + "\" must be " + expected + ": using its default", where_);
            return nullptr;
        }
        return &*found;
    }

    const Json& object_;
    const std::string& where_;
};

} // namespace

StoreSimulationSettings StoreSimulationSettings::readFrom(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / kFileName;
    if (!Files::exists(file)) {
        return {};
    }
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
    const StoreSettingsReader read(json, where);
    read.seconds("servicesDelay", settings.servicesDelay);
    read.flag("servicesStart", settings.servicesStart);
    read.text("servicesError", settings.servicesError);
    read.seconds("initialiseDelay", settings.initialiseDelay);
    read.flag("initialises", settings.initialises);
    read.name("initialiseFailure", settings.initialiseFailure);
    read.optionalText("initialiseMessage", settings.initialiseMessage);
    read.seconds("purchaseDelay", settings.purchaseDelay);
    read.name("purchase", settings.purchase);
    read.name("purchaseFailure", settings.purchaseFailure);
    read.optionalText("purchaseMessage", settings.purchaseMessage);
    read.seconds("restoreDelay", settings.restoreDelay);
    read.flag("restoreSucceeds", settings.restoreSucceeds);
    read.flag("restoresOnRequest", settings.restoresOnRequest);
    read.text("defaultPrice", settings.defaultPrice);
    read.textMap("prices", settings.prices);
    read.textSet("unavailable", settings.unavailable);
    read.textSet("unknown", settings.unknown);
    read.seconds("reviewDelay", settings.review.delay);
    read.flag("reviewRequestSucceeds", settings.review.requestSucceeds);
    read.text("reviewRequestError", settings.review.requestError);
    read.flag("reviewLaunchSucceeds", settings.review.launchSucceeds);
    read.text("reviewLaunchError", settings.review.launchError);
    return settings;
}

} // namespace engine
