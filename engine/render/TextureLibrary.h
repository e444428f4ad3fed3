#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Runtime;
class Texture;

// Pictures of the content folder as textures, decoded on first use and kept
// by path, so each is read (and uploaded by the window) once. A missing or
// broken picture gives one warning naming the file and no texture: whatever
// shows it draws its flat colour. Reached as runtime.service<TextureLibrary>();
// nothing is decoded until something asks, so a headless run decodes nothing.
class TextureLibrary {
public:
    explicit TextureLibrary(Runtime& runtime);
    explicit TextureLibrary(std::filesystem::path contentRoot);

    // A picture by content path ("sprites/ui/play.png"); null when missing or
    // broken.
    std::shared_ptr<const Texture> picture(const std::string& contentPath);
    // A sprite by name: "ui/play" is sprites/ui/play.png, .jpg or .jpeg; a
    // name that ends in one of those is a content path as it stands. Null
    // for "" and for a sprite without a readable picture.
    std::shared_ptr<const Texture> sprite(const std::string& name);

    // The content path a sprite name stands for (the first that exists);
    // the .png path when none does.
    std::string spritePath(const std::string& name) const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> pictures_;
    std::map<std::string, std::string, std::less<>> spritePaths_;
};

} // namespace engine
