#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contenttest {

// A media file that authored data names: the name as written (a path inside
// the content folder) and the data file that names it, relative to the
// content folder.
struct MediaReference {
    std::string media;
    std::string namedBy;
};

// Every media file that the JSON files under `content` name: each string that
// ends in a media extension (.wav, .ogg, .png, .mp4), and each non-empty value
// of a key ending in "sprite" or "icon" (sprites are named by content path,
// so an image must not be named by anything else). Addresses ("scheme://")
// are not content files. Files in name order, names in file order.
std::vector<MediaReference> mediaReferences(const std::filesystem::path& content);

// One line for each media file named under `content` that is not a path
// inside it, does not exist or does not decode:
// "'<name>' (named by <file>) <what is wrong>".
std::vector<std::string> namedMediaFaults(const std::filesystem::path& content);

} // namespace contenttest
