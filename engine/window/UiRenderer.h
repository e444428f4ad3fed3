#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Image;
class Text;
class UiSystem;
struct UiElement;

// Draws the interface over the scene, bottom first: images as quads of
// their tint (filled to their amount), texts with the interface font. Pixels
// count from the bottom-left corner, as the interface model lays them out.
class UiRenderer {
public:
    // Needs the window's OpenGL context to be current and SDL_ttf started.
    // Throws when the font cannot be opened.
    explicit UiRenderer(const std::filesystem::path& fontFile);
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
    // What a text shows: rich-text tags (<b>, <i>, <color=...>, <size=...>)
    // taken out when `rich` is on.
    static std::string shownText(std::string_view text, bool rich);

private:
    struct Impl;

    void drawImage(const Image& image, const UiElement& element);
    void drawText(const Text& text, const UiElement& element);

    std::unique_ptr<Impl> impl_;
};

} // namespace engine
