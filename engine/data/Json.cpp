#include "engine/data/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <string>
#include <string_view>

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

std::string describeParseError(const nlohmann::json::parse_error& error)
{
    std::string text = plainMessage(error);
    // The library quotes the token it stopped in; the position says enough.
    const std::size_t excerpt = text.find("; last read:");
    if (excerpt != std::string::npos) {
        text.erase(excerpt);
    }
    // " at line 3, column 10: ..." follows the kind.
    constexpr std::string_view kKind = "parse error";
    if (text.starts_with(kKind)) {
        text.erase(0, kKind.size());
    }
    return text;
}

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
        throw JsonFileError(path, "invalid JSON in '" + path.string() + "'" + describeParseError(error),
                            error.byte);
    } catch (const nlohmann::ordered_json::out_of_range&) {
        throw JsonFileError(path, "invalid JSON in '" + path.string() + "': " + kNumberOutOfRange);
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

} // namespace engine
