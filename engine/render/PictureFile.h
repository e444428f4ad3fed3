#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

// Pictures decoded from PNG or JPEG (and the other formats stb_image reads)
// into RGBA, rows from the top.
class PictureFile {
public:
    // Throws, naming the file and the decoder's reason, when the file is
    // missing or is no picture.
    static Picture read(const std::filesystem::path& file);
    // The same from bytes in memory; `name` says where they came from.
    static Picture decode(std::span<const std::uint8_t> bytes, const std::string& name);
};

} // namespace engine
