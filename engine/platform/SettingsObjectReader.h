#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"

namespace engine {

// Reads the members of one JSON object of a simulation's settings file into
// settings, warning (with the key's full name and the file) about each
// member of the wrong type or out of its range and leaving its default. A
// member missing is no fault: it keeps its default silently.
class SettingsObjectReader {
public:
    using Json = nlohmann::ordered_json;

    SettingsObjectReader(const Json& object, std::string prefix, const std::string& where)
        : object_(object), prefix_(std::move(prefix)), where_(where)
    {
    }

    // The member, when it is there and of the right kind; else none, with a
    // warning when it is there but of another kind.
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
    // A list of texts, taken whole or not at all.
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
    // A member that is itself an object, read by another reader.
    const Json* section(const char* key) const { return find(key, "an object", &Json::is_object); }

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

} // namespace engine
