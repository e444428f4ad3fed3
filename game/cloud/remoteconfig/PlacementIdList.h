#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A list of placement ids as remote configuration sends it: decimal 32-bit
// integers separated by ";" ("0; 2;5"), empty pieces skipped, each piece
// trimmed of white space; ids keep their order and repeats.
struct PlacementIdList {
    std::vector<std::int32_t> ids;
    // The pieces that are not such a number, as they came (untrimmed).
    std::vector<std::string> rejected;

    static PlacementIdList parse(std::string_view text);
};
