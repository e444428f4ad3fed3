#include "engine/data/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <string>

namespace engine {

namespace {

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the rest reads well on its own.
std::string plainMessage(const nlohmann::ordered_json::exception& error)
{
    std::string text = error.what();
    if (!text.empty() && text.front() == '[') {
        const std::size_t end = text.find("] ");
        if (end != std::string::npos) {
            text.erase(0, end + 2);
        }
    }
    return text;
}

} // namespace

JsonFileError::JsonFileError(std::filesystem::path path, const std::string& message, std::size_t byte)
    : FileError(std::move(path), message), byte_(byte)
{
}

nlohmann::ordered_json readJsonFile(const std::filesystem::path& path)
{
    const std::string text = Files::readText(path);
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        // The library's text carries the line and column of the fault.
        throw JsonFileError(path, "invalid JSON in '" + path.string() + "': " + plainMessage(error),
                            error.byte);
    }
}

void writeJsonFileAtomic(const std::filesystem::path& path, const nlohmann::ordered_json& json, bool pretty,
                         FileAccess access)
{
    std::string text;
    try {
        text = json.dump(pretty ? 2 : -1);
    } catch (const nlohmann::ordered_json::exception& error) {
        // Only text that is not UTF-8 fails here; the file is left untouched.
        throw JsonFileError(path, "cannot write '" + path.string() + "' as JSON: " + plainMessage(error));
    }
    if (pretty) {
        text += '\n';
    }
    Files::writeAtomic(path, text, access);
}

nlohmann::ordered_json floatToJson(float value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double shortest = 0.0;
    const auto read = std::from_chars(buffer.data(), written.ptr, shortest);
    if (read.ec != std::errc() || static_cast<float>(shortest) != value) {
        shortest = static_cast<double>(value);
    }
    return shortest;
}

std::optional<float> floatFromJson(const nlohmann::ordered_json& json)
{
    if (json.is_number()) {
        const double value = json.get<double>();
        // Beyond this a double no longer rounds to a finite float.
        constexpr double kFloatRange = 0x1.ffffffp+127;
        if (std::isfinite(value) && std::fabs(value) >= kFloatRange) {
            return std::nullopt;
        }
        return static_cast<float>(value);
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

} // namespace engine
