/*
 * Turns the JSON key map into a KeyBindings value that starts from the defaults. load() walks the
 * top-level sections in file order, with keyList() checking each joystick list and fail() naming
 * the file and key in the error. The first fault throws, and since the bindings are a local value,
 * a caller does not see a half-read map.
 */
#include "engine/window/KeyBindings.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/NumberRange.h"
#include "engine/base/QuotedText.h"
#include "engine/data/Files.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Look movement per pixel: beyond this the view spins at a touch.
constexpr NumberRange kLookPerPixel{0.0, 100.0};

// Keys of nested values arrive as a dotted path, such as "joystick.up".
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& key, const std::string& problem)
{
    throw std::runtime_error(file.string() + ": \"" + escapedText(key) + "\" " + problem);
}

// An empty array is accepted and gives an empty list. The names are checked for being non-empty
// strings, not for being keys that SDL knows.
std::vector<std::string> keyList(const Json& value, const std::filesystem::path& file, const std::string& key)
{
    if (!value.is_array()) {
        fail(file, key, "is not a list of key names");
    }
    std::vector<std::string> keys;
    for (const Json& name : value) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            fail(file, key, "holds something that is not a key name");
        }
        keys.push_back(name.get<std::string>());
    }
    return keys;
}

} // namespace

KeyBindings KeyBindings::load(const std::filesystem::path& file)
{
    KeyBindings bindings;
    std::error_code missing;
    // The error_code overload does not throw; a path that cannot be examined counts as missing too
    // and gives the defaults.
    if (!std::filesystem::exists(file, missing)) {
        return bindings;
    }
    std::string text;
    try {
        text = Files::readText(file);
    } catch (const FileError& error) {
        throw std::runtime_error(std::string(error.what()));
    }
    Json document;
    try {
        // Parsing throws on malformed text; the message gets the file's name in front, which the
        // parser does not know.
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
    if (!document.is_object()) {
        throw std::runtime_error(file.string() + ": the key map is not an object");
    }
    for (const auto& [section, value] : document.items()) {
        if (section == "joystick") {
            if (!value.is_object()) {
                fail(file, section, "is not an object of directions");
            }
            for (const auto& [direction, keys] : value.items()) {
                const std::string where = section + "." + direction;
                if (direction == "up") {
                    bindings.up = keyList(keys, file, where);
                } else if (direction == "down") {
                    bindings.down = keyList(keys, file, where);
                } else if (direction == "left") {
                    bindings.left = keyList(keys, file, where);
                } else if (direction == "right") {
                    bindings.right = keyList(keys, file, where);
                } else {
                    fail(file, where, "is not a direction (up, down, left, right)");
                }
            }
        } else if (section == "lookPerPixel") {
            if (!value.is_number()) {
                fail(file, section, "is not a number");
            }
            // A fresh KeyBindings supplies the default, so the number stays written in one place,
            // the struct.
            const double fallback = KeyBindings{}.lookPerPixel;
            bindings.lookPerPixel = static_cast<float>(
                checkedNumber(value.get<double>(), kLookPerPixel, fallback, section, file.string()));
        } else if (section == "buttons") {
            if (!value.is_object()) {
                fail(file, section, "is not an object of key names to button keys");
            }
            for (const auto& [key, button] : value.items()) {
                if (!button.is_string() || button.get<std::string>().empty()) {
                    fail(file, section + "." + key, "is not a button key");
                }
                bindings.buttons[key] = button.get<std::string>();
            }
        } else {
            // Unknown sections throw, so a misspelt name is reported instead of quietly leaving
            // the defaults.
            fail(file, section, "is unknown (joystick, lookPerPixel, buttons)");
        }
    }
    return bindings;
}

} // namespace engine
