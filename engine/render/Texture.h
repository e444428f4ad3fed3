#pragma once

#include <cstdint>

#include "engine/render/Picture.h"

namespace engine {

// Pixels that an interface image, a raw image or a mesh shows: a decoded
// picture, or a render texture that a video player draws its frames into.
// Shared as std::shared_ptr; the window uploads a texture once, and again
// only after its revision moved.
class Texture {
public:
    static constexpr int kMaxSize = 8192;

    // A picture's pixels: created, at the picture's size.
    explicit Texture(Picture picture);
    // A render texture of that size, not created yet: no pixels until create().
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Render texture life
    bool isCreated() const { return created_; }
    // Gives the texture its pixels, opaque black; false (and not created)
    // when a side is not between 1 and kMaxSize.
    bool create();
    // Gives the pixels back; create() makes them again.
    void release();

    // Contents
    // Empty while not created.
    const Picture& pixels() const { return pixels_; }
    // The pixels to draw into (a video frame), at the texture's size; each
    // call moves the revision, so the window uploads them again.
    Picture& pixelsToWrite();
    // Moves with every change of the pixels.
    std::uint64_t revision() const { return revision_; }

private:
    int width_ = 0;
    int height_ = 0;
    bool created_ = false;
    Picture pixels_;
    std::uint64_t revision_ = 1;
};

} // namespace engine
