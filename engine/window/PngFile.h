#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// An RGBA picture of 8 bits a channel, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // One pixel's red, green, blue and alpha; (0, 0) is the top-left corner.
    const std::uint8_t* at(int x, int y) const
    {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

class PngFile {
public:
    // Writes the picture; throws naming the path when it cannot.
    static void write(const std::filesystem::path& path, const Picture& picture);
    // Reads a PNG as RGBA; throws naming the path when it cannot.
    static Picture read(const std::filesystem::path& path);
};

} // namespace engine
