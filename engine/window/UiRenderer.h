#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class GlTextures;
class Image;
class RawImage;
class Text;
class TextureLibrary;
class UiSystem;
struct UiElement;

// Draws the interface over the scene, bottom first: images as their sprite
// tinted by their colour (filled to their amount, keeping the sprite's
// proportions when asked) or, without a readable sprite, as quads of the
// flat colour; raw images as their texture; texts with the interface font.
// Pixels count from the bottom-left corner, as the interface model lays
// them out.
class UiRenderer {
public:
    // Needs the window's OpenGL context to be current and SDL_ttf started.
    // Pictures come from `library` and go to the GPU through `textures`.
    // Throws when the font cannot be opened.
    UiRenderer(const std::filesystem::path& fontFile, GlTextures& textures, TextureLibrary& library);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void draw(const UiSystem& ui, int width, int height);

    // The font file that covers every language the game ships (Latin,
    // Cyrillic and Chinese): Noto Sans CJK, found under `fontsRoot`. Only
    // Noto Sans, without Chinese, is a second choice and a warning. Throws,
    // naming the folder and the files looked for, when neither is there.
    static std::filesystem::path
    findInterfaceFont(const std::filesystem::path& fontsRoot = "/usr/share/fonts");
    // The outline of an image filled to `amount` by `method` (a FillMethod
    // by number), as a triangle list in pixels.
    static std::vector<Vector2> fillShape(const Rect& rect, int method, float amount);
    // The largest rectangle of a picture's proportions (`width` x `height`)
    // centred in `rect`; `rect` itself for a picture without pixels.
    static Rect preservedAspect(const Rect& rect, int width, int height);
    // What a text shows: rich-text tags (<b>, <i>, <color=...>, <size=...>)
    // taken out when `rich` is on.
    static std::string shownText(std::string_view text, bool rich);

private:
    struct Impl;

    void drawImage(const Image& image, const UiElement& element);
    void drawRawImage(const RawImage& image, const UiElement& element);
    void drawText(const Text& text, const UiElement& element);

    std::unique_ptr<Impl> impl_;
};

} // namespace engine
