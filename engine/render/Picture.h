#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA picture of 8 bits a channel, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // One pixel's red, green, blue and alpha; (0, 0) is the top-left corner.
    const std::uint8_t* at(int x, int y) const
    {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

} // namespace engine
