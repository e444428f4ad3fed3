#include "engine/render/Texture.h"

#include <utility>

namespace engine {

Texture::Texture(Picture picture)
    : width_(picture.width), height_(picture.height), created_(!picture.empty()), pixels_(std::move(picture))
{
}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

bool Texture::create()
{
    if (created_) {
        return true;
    }
    if (width_ < 1 || height_ < 1 || width_ > kMaxSize || height_ > kMaxSize) {
        return false;
    }
    pixels_.width = width_;
    pixels_.height = height_;
    pixels_.rgba.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    for (std::size_t alpha = 3; alpha < pixels_.rgba.size(); alpha += 4) {
        pixels_.rgba[alpha] = 255;
    }
    created_ = true;
    ++revision_;
    return true;
}

void Texture::release()
{
    created_ = false;
    pixels_ = Picture{};
    ++revision_;
}

Picture& Texture::pixelsToWrite()
{
    ++revision_;
    return pixels_;
}

} // namespace engine
