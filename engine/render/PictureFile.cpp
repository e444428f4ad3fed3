#include "engine/render/PictureFile.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "engine/data/Files.h"

namespace engine {

Picture PictureFile::read(const std::filesystem::path& file)
{
    std::string text;
    try {
        text = Files::readText(file);
    } catch (const FileError& error) {
        throw std::runtime_error("the picture " + file.string() + " cannot be opened: " + error.what());
    }
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return decode(bytes, file.string());
}

Picture PictureFile::decode(std::span<const std::uint8_t> bytes, const std::string& name)
{
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error("the picture " + name + " is too large to read");
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        throw std::runtime_error("the picture " + name + " cannot be read: " + stbi_failure_reason());
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::memcpy(picture.rgba.data(), pixels, picture.rgba.size());
    stbi_image_free(pixels);
    return picture;
}

} // namespace engine
