#include "engine/render/TextureLibrary.h"

#include <array>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> kPictureExtensions{".png", ".jpg", ".jpeg"};

bool namesAPictureFile(const std::string& name)
{
    for (std::string_view extension : kPictureExtensions) {
        if (name.ends_with(extension)) {
            return true;
        }
    }
    return false;
}

} // namespace

TextureLibrary::TextureLibrary(Runtime& runtime) : TextureLibrary(runtime.content().root()) {}

TextureLibrary::TextureLibrary(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

std::shared_ptr<const Texture> TextureLibrary::picture(const std::string& contentPath)
{
    if (auto found = pictures_.find(contentPath); found != pictures_.end()) {
        return found->second;
    }
    std::shared_ptr<const Texture> texture;
    try {
        texture = std::make_shared<const Texture>(PictureFile::read(root_ / contentPath));
    } catch (const std::exception& error) {
        Log::warning(std::string(error.what()) + "; it draws as its flat colour", contentPath);
    }
    pictures_.emplace(contentPath, texture);
    return texture;
}

std::shared_ptr<const Texture> TextureLibrary::sprite(const std::string& name)
{
    if (name.empty()) {
        return nullptr;
    }
    auto path = spritePaths_.find(name);
    if (path == spritePaths_.end()) {
        path = spritePaths_.emplace(name, spritePath(name)).first;
    }
    return picture(path->second);
}

std::string TextureLibrary::spritePath(const std::string& name) const
{
    if (namesAPictureFile(name)) {
        return name;
    }
    for (std::string_view extension : kPictureExtensions) {
        std::string candidate = "sprites/" + name + std::string(extension);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(root_ / candidate, ignored)) {
            return candidate;
        }
    }
    return "sprites/" + name + ".png";
}

} // namespace engine
