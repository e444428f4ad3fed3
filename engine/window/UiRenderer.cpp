/*
 * Draws the interface as tinted triangles in pixels that count up from the bottom left. draw()
 * takes the elements in order and sends each graphic to the image, raw image or text path; these
 * build x, y, u, v vertices, bind a texture to unit 0 and end in Impl::drawTriangles(). Pictures
 * go through the shared GlTextures, while rendered texts sit in a cache of their own, stamped with
 * the frame number and swept after each draw.
 */
#include "engine/window/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GlTextures.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Steps per sweep, not per full turn: a fill of 0.5 covers 180 degrees in steps of 2.5, and a
// nearly full one takes steps of almost 5.
constexpr int kRadialSteps = 72;

// On a screen 800 wide, pixel 0 lands at -1, 400 at 0 and 800 at 1. y is not flipped, so it counts
// upwards.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 uv;
uniform vec2 screen;
out vec2 texel;
void main()
{
    texel = uv;
    gl_Position = vec4(pixel / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec2 texel;
uniform vec4 tint;
uniform int textured;
uniform sampler2D picture;
out vec4 fragment;
void main()
{
    fragment = textured != 0 ? texture(picture, texel) * tint : tint;
}
)";

// Files that cover Chinese come first; the plain Noto Sans covers the rest.
const std::array<const char*, 4> kChineseFonts{"NotoSansCJK-Regular.ttc", "NotoSansCJKsc-Regular.otf",
                                               "NotoSansSC-Regular.otf", "NotoSansCJKSC-Regular.otf"};
const char* const kLatinFont = "NotoSans-Regular.ttf";

// A text rendered to its own GL texture. The size is the rendered surface's, in pixels, and places
// the text; lastFrame is the Impl::frame that last drew it.
struct TextTexture {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
};

} // namespace

// The GL objects, open fonts and cached texts behind the renderer. The context must be current
// both when it is made and when it is destroyed.
struct UiRenderer::Impl {
    Impl(GlTextures& gpuTextures, TextureLibrary& pictures);

    GlTextures& textures;
    TextureLibrary& library;
    GlProgram program{"interface", kVertexShader, kFragmentShader};
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    // File and face are set by the UiRenderer constructor before the first font() call; a later
    // change would not reach fonts already open.
    std::filesystem::path fontFile;
    int fontFace = 0;
    std::map<int, TTF_Font*> fonts;
    std::map<std::string, TextTexture> texts;
    std::uint64_t frame = 0;
    // Size of the frame being drawn, kept at 1 or more because the vertex shader divides by it.
    float width = 1.0f;
    float height = 1.0f;

    // Records the layout once: 16 bytes per vertex, with x and y at offset 0, u and v at offset 8.
    // The buffer has to be bound while the pointers are set, as the vertex array remembers it from
    // then.
    void makeVertexArray()
    {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glBindVertexArray(0);
    }

    // The maps hold bare handles, so textures and fonts are released by hand. The program member
    // is destroyed after this body and still needs the context.
    ~Impl()
    {
        for (auto& [key, entry] : texts) {
            glDeleteTextures(1, &entry.texture);
        }
        for (auto& [size, font] : fonts) {
            TTF_CloseFont(font);
        }
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    // Opens a size on first use and keeps it. The clamp gives a text scaled down to 0 a font of
    // size 1. Throws when the font cannot be opened.
    TTF_Font* font(int pixelSize)
    {
        pixelSize = std::clamp(pixelSize, 1, 512);
        if (auto found = fonts.find(pixelSize); found != fonts.end()) {
            return found->second;
        }
        TTF_Font* opened = TTF_OpenFontIndex(fontFile.c_str(), pixelSize, fontFace);
        if (!opened) {
            throw std::runtime_error("the interface font " + fontFile.string() +
                                     " cannot be opened: " + TTF_GetError());
        }
        fonts.emplace(pixelSize, opened);
        return opened;
    }

    // Vertices as x, y, u, v; `textured`: with the texture bound to unit 0.
    void drawTriangles(const std::vector<float>& vertices, const Color& tint, bool textured)
    {
        program.use();
        program.set("screen", Vector2{width, height});
        program.set("tint", tint);
        program.set("textured", textured ? 1 : 0);
        program.set("picture", 0);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // Replaces the buffer's whole contents, so one buffer serves shapes of different sizes.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STREAM_DRAW);
        // Four floats make a vertex: 24 floats draw 6 vertices, which is two triangles. An empty
        // list draws nothing.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
        glBindVertexArray(0);
    }

    // Texts not drawn in the last frame give their textures back, so that a
    // ticking counter does not pile textures up.
    void dropUnusedTexts()
    {
        // Has to run after the elements are drawn: draw() raises frame first, and until a text is
        // drawn again its stamp is the old one.
        for (auto entry = texts.begin(); entry != texts.end();) {
            if (entry->second.lastFrame != frame) {
                glDeleteTextures(1, &entry->second.texture);
                entry = texts.erase(entry);
            } else {
                ++entry;
            }
        }
    }
};

UiRenderer::Impl::Impl(GlTextures& gpuTextures, TextureLibrary& pictures)
    : textures(gpuTextures), library(pictures)
{
    makeVertexArray();
}

UiRenderer::UiRenderer(const std::filesystem::path& fontFile, GlTextures& textures, TextureLibrary& library)
    : impl_(std::make_unique<Impl>(textures, library))
{
    impl_->fontFile = fontFile;
    // A collection holds one face per region; the Simplified Chinese one
    // draws the game's Chinese as its players expect.
    if (fontFile.extension() == ".ttc") {
        // Ends at the first index that does not open; without a match face 0 stays chosen.
        for (int face = 0; face < 8; ++face) {
            TTF_Font* probe = TTF_OpenFontIndex(fontFile.c_str(), 12, face);
            if (!probe) {
                break;
            }
            const char* family = TTF_FontFaceFamilyName(probe);
            // Worked out before the font is closed, as the name belongs to the open font.
            const bool simplified = family && std::string_view(family).ends_with(" SC");
            TTF_CloseFont(probe);
            if (simplified) {
                impl_->fontFace = face;
                break;
            }
        }
    }
    // Opening one size now makes an unusable font fail at construction instead of in the middle of
    // a frame. The face must be chosen by then, because font() caches by size alone.
    impl_->font(14);
}

// Defined where Impl is complete, which unique_ptr needs in order to delete it.
UiRenderer::~UiRenderer() = default;

void UiRenderer::draw(const UiSystem& ui, int width, int height)
{
    impl_->width = static_cast<float>(std::max(width, 1));
    impl_->height = static_cast<float>(std::max(height, 1));
    ++impl_->frame;
    glViewport(0, 0, width, height);
    // Without a depth test, later elements cover earlier ones, so the order of ui.elements() is
    // the stacking order.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiElement& element : ui.elements()) {
        // A text skipped here is not stamped, so its texture is dropped at the end of the frame
        // and rendered afresh when it shows again.
        if (!element.graphic || element.alpha <= 0.0f) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(element.graphic.get())) {
            drawImage(*image, element);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(element.graphic.get())) {
            drawRawImage(*raw, element);
        } else if (const auto* text = dynamic_cast<const Text*>(element.graphic.get())) {
            drawText(*text, element);
        }
    }
    impl_->dropUnusedTexts();
}

namespace {

// Triangles in pixels as x, y, u, v over `rect`, whose corners map to the
// picture's; the picture's first row is its top.
std::vector<float> texturedVertices(const std::vector<Vector2>& shape, const Rect& rect)
{
    std::vector<float> vertices;
    vertices.reserve(shape.size() * 4);
    for (const Vector2& point : shape) {
        // Measured against the whole rect, not the shape: one that covers the left quarter gets u
        // from 0 to 0.25, so a partial fill crops the picture instead of squeezing it. A rect
        // without width or height skips the division.
        const float u = rect.width > 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
        const float v = rect.height > 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
        vertices.insert(vertices.end(), {point.x, point.y, u, 1.0f - v});
    }
    return vertices;
}

} // namespace

void UiRenderer::drawImage(const Image& image, const UiElement& element)
{
    const std::shared_ptr<const Texture> sprite = impl_->library.sprite(image.sprite());
    Rect rect = element.screenRect;
    if (sprite && image.preserveAspect()) {
        // The fill then works on the fitted rect, so the amount counts along the visible picture
        // and not the empty margins.
        rect = preservedAspect(rect, sprite->width(), sprite->height());
    }
    const std::vector<Vector2> shape =
        fillShape(rect, static_cast<int>(image.fillMethod()), image.fillAmount());
    Color tint = image.color();
    // The element's alpha takes the place of the colour's own.
    tint.a = element.alpha;
    // Without a usable sprite this is false, and the shape is filled with the plain tint.
    const bool textured = impl_->textures.bind(sprite, false);
    impl_->drawTriangles(texturedVertices(shape, rect), tint, textured);
}

void UiRenderer::drawRawImage(const RawImage& image, const UiElement& element)
{
    std::shared_ptr<const Texture> texture = image.texture();
    // The path is looked up when no texture was set directly.
    if (!texture && !image.texturePath().empty()) {
        texture = impl_->library.picture(image.texturePath());
    }
    const Rect& rect = element.screenRect;
    Color tint = image.color();
    tint.a = element.alpha;
    const bool textured = impl_->textures.bind(texture, false);
    // An amount of 1 gives the full quad whatever the method, so the 0 has no effect.
    impl_->drawTriangles(texturedVertices(fillShape(rect, 0, 1.0f), rect), tint, textured);
}

// Renders a text in white on first sight, caches the texture and draws it as one tinted quad.
// Later frames with the same key skip SDL_ttf and go straight to the placing.
void UiRenderer::drawText(const Text& text, const UiElement& element)
{
    const std::string shown = shownText(text.text(), text.richText());
    if (shown.empty()) {
        return;
    }
    const Rect& rect = element.screenRect;
    const Canvas* canvas = Canvas::rootCanvasOf(text.object());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Scaled before rendering, so the glyphs are drawn at their final size instead of being
    // stretched: size 14 at scale 1.5 renders at 21 pixels.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale));
    // Line width in whole pixels; at 0 SDL_ttf breaks lines at newlines alone.
    const int wrap = std::max(static_cast<int>(rect.width), 0);
    const int column = anchorColumn(text.alignment());
    const int row = anchorRow(text.alignment());

    // Holds what this method varies in the rendered pixels. Position, row and colour come in at
    // draw time and are left out, so texts that differ in these alone share an entry.
    const std::string key =
        std::to_string(pixelSize) + "/" + std::to_string(wrap) + "/" + std::to_string(column) + "/" + shown;
    auto found = impl_->texts.find(key);
    if (found == impl_->texts.end()) {
        TTF_Font* font = impl_->font(pixelSize);
        // Set before each render, because texts of one size share the font whatever their
        // alignment.
        TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        // White leaves the tint to give the colour, as the shader multiplies the two.
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
        if (!rendered) {
            Log::warning(std::string("text cannot be drawn: ") + TTF_GetError(), text.object().logName());
            return;
        }
        // RGBA32 means the bytes lie in memory as R, G, B, A on any platform, which is what the
        // upload below reads.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) {
            return;
        }
        TextTexture entry;
        entry.width = rgba->w;
        entry.height = rgba->h;
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // Surface rows may be padded. The pitch is in bytes and GL wants pixels, hence the
        // division by 4. Set back to 0 afterwards, so that later uploads read packed rows again.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        SDL_FreeSurface(rgba);
        found = impl_->texts.emplace(key, entry).first;
    }
    TextTexture& entry = found->second;
    // Stamped for cached and new texts alike; without it dropUnusedTexts() would delete the
    // texture after this draw.
    entry.lastFrame = impl_->frame;

    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    const float left = column == 0   ? rect.x
                       : column == 1 ? rect.x + (rect.width - w) * 0.5f
                                     : rect.x + rect.width - w;
    // The upper edge of the text, with y counting up. Centred in a rect at y 100 and 40 high, a
    // text 20 high gets 100 + 30 = 130 and reaches down to 110.
    const float top = row == 0   ? rect.y + rect.height
                      : row == 1 ? rect.y + (rect.height + h) * 0.5f
                                 : rect.y + h;
    // One corner is rounded and the whole-numbered size added, so texels fall exactly on pixels
    // and the linear filter does not blur the glyphs.
    const float x0 = std::round(left);
    const float y1 = std::round(top);
    const float x1 = x0 + w;
    const float y0 = y1 - h;
    // The surface's first row is its top.
    const std::vector<float> vertices{x0, y0, 0, 1, x1, y0, 1, 1, x1, y1, 1, 0,
                                      x0, y0, 0, 1, x1, y1, 1, 0, x0, y1, 0, 0};
    Color tint = text.color();
    tint.a = element.alpha;
    // GlTextures does not hold this texture, so unit 0 is selected and bound here.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    impl_->drawTriangles(vertices, tint, true);
}

// Gathers the files below the folder by name, then picks by the order of preference and not by the
// order of the walk. The Latin font is accepted with a warning; finding none of them throws.
std::filesystem::path UiRenderer::findInterfaceFont(const std::filesystem::path& fontsRoot)
{
    std::map<std::string, std::filesystem::path> seen;
    std::error_code error;
    // The error_code forms end the walk on an error instead of throwing. A folder that cannot be
    // opened leaves the list empty, which leads to the exception at the end.
    for (auto entry = std::filesystem::recursive_directory_iterator(
             fontsRoot, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            // emplace() keeps the first path met when a file name occurs twice.
            seen.emplace(entry->path().filename().string(), entry->path());
        }
    }
    for (const char* name : kChineseFonts) {
        if (auto found = seen.find(name); found != seen.end()) {
            return found->second;
        }
    }
    if (auto found = seen.find(kLatinFont); found != seen.end()) {
        Log::warning("no Noto Sans CJK font under " + fontsRoot.string() +
                         ": Chinese texts will not show (install fonts-noto-cjk)",
                     found->second.string());
        return found->second;
    }
    std::string looked;
    for (const char* name : kChineseFonts) {
        looked += std::string(name) + ", ";
    }
    throw std::runtime_error("no interface font under " + fontsRoot.string() + " (looked for " + looked +
                             kLatinFont + "; install fonts-noto-cjk)");
}

// Returns triangles for the filled part of rect, three points each. The amount is clamped to 0 to
// 1; at 1 each method gives the full quad, and at 0 a real fill method gives no triangles.
std::vector<Vector2> UiRenderer::fillShape(const Rect& rect, int method, float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    const auto quad = [](float x0, float y0, float x1, float y1) {
        return std::vector<Vector2>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
    };
    const FillMethod fill = static_cast<FillMethod>(method);
    if (fill == FillMethod::None || amount >= 1.0f) {
        return quad(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    }
    if (amount <= 0.0f) {
        return {};
    }
    if (fill == FillMethod::Horizontal) {
        // Grows from the left edge: a rect 200 wide at 0.25 is filled for 50 pixels. The vertical
        // fill grows from the bottom in the same way.
        return quad(rect.x, rect.y, rect.x + rect.width * amount, rect.y + rect.height);
    }
    if (fill == FillMethod::Vertical) {
        return quad(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height * amount);
    }
    // Radial: a fan from the centre, clockwise from straight up, each ray
    // ending on the rectangle's edge; the corners are steps of their own so
    // that the edge stays straight.
    const Vector2 centre = rect.center();
    const float halfWidth = rect.width * 0.5f;
    const float halfHeight = rect.height * 0.5f;
    const float sweep = amount * 2.0f * kPi;
    std::vector<float> angles;
    for (int step = 0; step <= kRadialSteps; ++step) {
        angles.push_back(sweep * static_cast<float>(step) / kRadialSteps);
    }
    // Angle from straight up to the top right corner; the other three follow by symmetry. With
    // half sizes 30 and 40 it is about 36.9 degrees, and the others are 143.1, 216.9 and 323.1.
    const float cornerAngle = std::atan2(halfWidth, halfHeight);
    for (float corner : {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2.0f * kPi - cornerAngle}) {
        if (corner < sweep) {
            angles.push_back(corner);
        }
    }
    // The corners were added at the end, and neighbouring angles must follow each other to form
    // the fan.
    std::sort(angles.begin(), angles.end());
    const auto edgePoint = [&](float angle) {
        // Sine for x and cosine for y make 0 point up and growing angles turn clockwise.
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        const float toSide = std::abs(direction.x) > 1e-6f ? halfWidth / std::abs(direction.x) : 1e9f;
        const float toTop = std::abs(direction.y) > 1e-6f ? halfHeight / std::abs(direction.y) : 1e9f;
        // The nearer edge stops the ray. With half sizes 50 and 20, a ray to the right ends after
        // 50, as its distance to the top counts as 1e9.
        return centre + direction * std::min(toSide, toTop);
    };
    std::vector<Vector2> triangles;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        triangles.push_back(centre);
        triangles.push_back(edgePoint(angles[i]));
        triangles.push_back(edgePoint(angles[i + 1]));
    }
    return triangles;
}

// Fits a picture into rect without distortion and centres it. A 50 x 50 picture in a 200 x 100
// rect gets scale min(4, 2) = 2, so it shows 100 x 100 with 50 free on either side. Sizes of zero
// or less return rect unchanged.
Rect UiRenderer::preservedAspect(const Rect& rect, int width, int height)
{
    if (width <= 0 || height <= 0 || rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    const float scale =
        std::min(rect.width / static_cast<float>(width), rect.height / static_cast<float>(height));
    const float shownWidth = static_cast<float>(width) * scale;
    const float shownHeight = static_cast<float>(height) * scale;
    return {rect.x + (rect.width - shownWidth) * 0.5f, rect.y + (rect.height - shownHeight) * 0.5f,
            shownWidth, shownHeight};
}

// Removes the known rich text tags and keeps what they enclose, so "<color=red>Hi</color>" becomes
// "Hi". The styling itself is not applied, and plain text passes through untouched.
std::string UiRenderer::shownText(std::string_view text, bool rich)
{
    if (!rich) {
        return std::string(text);
    }
    static constexpr std::array<std::string_view, 4> kTags{"b", "i", "color", "size"};
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with('/')) {
                    tag.remove_prefix(1);
                }
                // The name ends at the first '=', or is the whole tag without one. It must match
                // exactly, so "<B>" stays in the text.
                const std::string_view name = tag.substr(0, tag.find('='));
                if (std::find(kTags.begin(), kTags.end(), name) != kTags.end()) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // A '<' that opens no known tag is copied as it stands, and the scan goes on with the next
        // character. In "<x<b>" this keeps "<x" and still removes "<b>".
        shown += text[i];
        ++i;
    }
    return shown;
}

} // namespace engine
