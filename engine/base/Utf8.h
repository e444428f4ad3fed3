#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Length in bytes of the well-formed UTF-8 sequence at the start of `text`
// (1 for ASCII), or 0 for an empty text or a lone, overlong, surrogate,
// out-of-range or cut-off sequence.
std::size_t utf8SequenceLength(std::string_view text);

} // namespace engine
