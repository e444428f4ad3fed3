#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace contenttest {

// The bytes of a file, read by position: numbers little- or big-endian and
// four-character codes. Reads past the end give 0 and an empty code; callers
// check the size first.
class Bytes {
public:
    explicit Bytes(std::vector<unsigned char> data) : data_(std::move(data)) {}

    std::size_t size() const { return data_.size(); }
    bool has(std::size_t at, std::size_t count) const
    {
        return at <= data_.size() && count <= data_.size() - at;
    }
    std::uint8_t u8(std::size_t at) const { return has(at, 1) ? data_[at] : 0; }
    std::uint32_t le(std::size_t at, std::size_t count) const;
    std::uint64_t be(std::size_t at, std::size_t count) const;
    std::string_view text(std::size_t at, std::size_t count) const;
    const unsigned char* data() const { return data_.data(); }

private:
    std::vector<unsigned char> data_;
};

} // namespace contenttest
