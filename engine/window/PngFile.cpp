/*
 * Writes RGBA pictures as PNG after checking that the buffer matches the stated size, and hands
 * reading over to PictureFile.
 */
#include "engine/window/PngFile.h"

#include <stdexcept>

#include <stb/stb_image_write.h>

#include "engine/render/PictureFile.h"

namespace engine {

void PngFile::write(const std::filesystem::path& path, const Picture& picture)
{
    // A 2 x 3 picture needs exactly 24 bytes. The encoder reads by width and height alone, so a
    // shorter buffer would be overrun. The cast makes the product std::size_t, not int.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        throw std::invalid_argument("a picture of " + std::to_string(picture.width) + " x " +
                                    std::to_string(picture.height) + " pixels cannot be written to " +
                                    path.string());
    }
    std::error_code ignored;
    if (path.has_parent_path()) {
        // An error here is dropped because the write below then fails and reports the path.
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    if (stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                       picture.width * 4) == 0) {
        throw std::runtime_error("the picture cannot be written to " + path.string());
    }
}

Picture PngFile::read(const std::filesystem::path& path)
{
    return PictureFile::read(path);
}

} // namespace engine
