#pragma once

#include "engine/data/Files.h"

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFloat.h"

namespace engine {

// A JSON file that is not valid JSON (or cannot be written as such); the
// message names the file and, for a parse, the line and column, and never
// quotes the file's text.
class JsonFileError : public FileError {
public:
    JsonFileError(std::filesystem::path path, const std::string& message, std::size_t byte = 0);

    // 1-based byte offset where parsing stopped; 0 when not a parse error.
    std::size_t byte() const { return byte_; }

private:
    std::size_t byte_ = 0;
};

// Where a parse stopped and why (" at line 3, column 10: syntax error while
// parsing value - invalid literal"), never quoting the text read, which may
// hold a secret or a player's data.
std::string describeParseError(const nlohmann::json::parse_error& error);
// What a text whose number overflows a double (1e400) is, as the library
// reports it apart from its parse errors.
inline constexpr const char* kNumberOutOfRange = "a number is out of range";

// Members keep the order of the file.
// Throws FileError when the file cannot be read, JsonFileError when it is not JSON.
nlohmann::ordered_json readJsonFile(const std::filesystem::path& path);

// Pretty: two-space indent and a final newline; else one compact line.
// Written by atomic replace (Files::writeAtomic).
void writeJsonFileAtomic(const std::filesystem::path& path, const nlohmann::ordered_json& json,
                         bool pretty = true, FileAccess access = FileAccess::Default);

} // namespace engine
