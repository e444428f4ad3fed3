#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class Texture;

// The window's OpenGL copies of the engine's textures: each uploaded when
// first drawn and again only after its revision moved (a video frame), and
// given back once the engine texture is gone. Needs the window's context to
// be current for its whole life.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Binds the texture's copy to texture unit 0, uploading it as needed,
    // repeating beyond its edges or clamped to them. False (nothing bound)
    // for no texture or one without pixels.
    bool bind(const std::shared_ptr<const Texture>& texture, bool repeat);
    // Gives back the copies of engine textures that are gone.
    void dropUnused();

    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned int name = 0;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        bool repeat = false;
    };

    void upload(const Texture& texture, Entry& entry);
    static void release(Entry& entry);

    std::map<const Texture*, Entry> entries_;
};

} // namespace engine
