/*
 * Walks the JSON files of a content folder, gathers the strings that name media, and checks each
 * named file. collect goes down through objects and arrays, carrying the nearest key along,
 * because a string may count by its key alone. namedMediaFaults then takes each reference, makes
 * sure its path stays inside the folder, and only then looks at the disk.
 */
#include "tests/content/MediaReferences.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tests/content/MediaCheck.h"

namespace contenttest {
namespace {

bool endsWithNoCase(std::string_view text, std::string_view end)
{
    // The length is compared first; otherwise the start of the tail would lie before the text.
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

bool namesAnImage(std::string_view key)
{
    // Matches by ending in any case, so "interactSprite" and "icon" both count, while "icons" does
    // not.
    return endsWithNoCase(key, "sprite") || endsWithNoCase(key, "icon");
}

bool isAddress(std::string_view value)
{
    return value.find("://") != std::string_view::npos;
}

void collect(const nlohmann::json& value, std::string_view key, const std::string& file,
             std::vector<MediaReference>& found)
{
    if (value.is_object()) {
        for (const auto& [childKey, child] : value.items()) {
            collect(child, childKey, file, found);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            // Items have no key of their own and take the array's: both strings of "sprite": ["a",
            // "b"] count as images.
            collect(item, key, file, found);
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!text.empty() && !isAddress(text) && (isMediaFileName(text) || namesAnImage(key))) {
            found.push_back(MediaReference{text, file});
        }
    }
}

} // namespace

std::vector<MediaReference> mediaReferences(const std::filesystem::path& content)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // The directory walk has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<MediaReference> found;
    for (const auto& path : files) {
        const std::string name = path.lexically_relative(content).generic_string();
        std::ifstream in(path);
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(in);
        } catch (const nlohmann::json::parse_error& error) {
            // Thrown again with the file's name, which the parser's error does not know.
            throw std::runtime_error(name + ": not JSON: " + error.what());
        }
        collect(json, {}, name, found);
    }
    return found;
}

std::vector<std::string> namedMediaFaults(const std::filesystem::path& content)
{
    std::vector<std::string> faults;
    for (const MediaReference& reference : mediaReferences(content)) {
        // Resolves dots before the test below: "sounds/../../a.wav" becomes "../a.wav" and is
        // refused, while "sounds/../music/a.ogg" becomes "music/a.ogg".
        const std::filesystem::path name = std::filesystem::path(reference.media).lexically_normal();
        std::optional<std::string> fault;
        // The comparison of begin with end must come before begin is read, as an empty path has no
        // first part.
        if (name.is_absolute() || name.begin() == name.end() || *name.begin() == "..") {
            fault = "is not a path inside the content folder";
        } else if (!std::filesystem::is_regular_file(content / name)) {
            fault = "does not exist";
        } else {
            fault = mediaFault(content / name);
        }
        if (fault) {
            // Quotes the name as written, not the normalized one, so it can be found in the data
            // file. A file named twice gives two lines.
            faults.push_back("'" + reference.media + "' (named by " + reference.namedBy + ") " + *fault);
        }
    }
    return faults;
}

} // namespace contenttest
