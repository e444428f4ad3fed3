#pragma once

#include <filesystem>

#include "engine/render/Picture.h"

namespace engine {

class PngFile {
public:
    // Writes the picture; throws naming the path when it cannot.
    static void write(const std::filesystem::path& path, const Picture& picture);
    // Reads a PNG (or any picture PictureFile reads) as RGBA; throws naming
    // the path when it cannot.
    static Picture read(const std::filesystem::path& path);
};

} // namespace engine
