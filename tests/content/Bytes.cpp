/*
 * Reads numbers and text from a file's bytes by position; a range that does not fit whole gives 0
 * or an empty view.
 */
#include "tests/content/Bytes.h"

namespace contenttest {

std::uint32_t Bytes::le(std::size_t at, std::size_t count) const
{
    if (!has(at, count)) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        // From the last byte down: bytes 10 02 give 0x02, then 0x0210.
        value = (value << 8) | data_[at + i - 1];
    }
    return value;
}

std::uint64_t Bytes::be(std::size_t at, std::size_t count) const
{
    if (!has(at, count)) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | data_[at + i];
    }
    return value;
}

std::string_view Bytes::text(std::size_t at, std::size_t count) const
{
    if (!has(at, count)) {
        return {};
    }
    // The view points into data_ and owns nothing.
    return {reinterpret_cast<const char*>(data_.data() + at), count};
}

} // namespace contenttest
