/*
 * Draws the debug overlay's recorded commands through Dear ImGui, using its font and foreground
 * draw list but no ImGui windows. The constructor sets up the context, the font and the SDL and
 * OpenGL backends, and hands the overlay a text measure based on the same font, so that layout and
 * drawing agree on widths. Each draw then runs one whole ImGui frame that replays
 * overlay_.lastFrame(). Events reach ImGui separately, through processEvent.
 */
#include "engine/window/DebugOverlayRenderer.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/ui/DebugOverlay.h"

namespace engine {

namespace {

// Glyphs are baked at this size and scaled to each style's size.
constexpr float bakedSize = 32.0f;

ImU32 packed(const Color& color)
{
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

Color lighter(const Color& color, float amount)
{
    // Raises the three colour channels alike, stopping at 1 (0.9 plus 0.25 gives 1), and leaves
    // alpha alone.
    return {std::min(1.0f, color.r + amount), std::min(1.0f, color.g + amount),
            std::min(1.0f, color.b + amount), color.a};
}

} // namespace

DebugOverlayRenderer::DebugOverlayRenderer(SDL_Window* window, void* glContext,
                                           const std::filesystem::path& fontFile, DebugOverlay& overlay)
    : overlay_(overlay)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the overlay is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The game owns the cursor (it hides and locks it for mouse look).
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    // Pairs of first and last code point, closed by a 0. ImGui keeps the pointer and reads it when
    // the atlas is built, after this constructor's locals would be gone, so the array is static.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F,
                                     0x2000, 0x206F, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
    font_ = io.Fonts->AddFontFromFileTTF(fontFile.string().c_str(), bakedSize, nullptr, ranges);
    if (!font_) {
        // A constructor that throws gets no destructor call, so the context is destroyed here; the
        // backends have not started yet.
        ImGui::DestroyContext();
        throw std::runtime_error("the debug overlay cannot load its font " + fontFile.string());
    }
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // ImGui sizes a face by its whole height (ascent to descent), styles by
    // the em as the interface's texts do; SDL_ttf tells the one from the other.
    if (TTF_Font* probe = TTF_OpenFont(fontFile.string().c_str(), 100)) {
        // SDL_ttf gives the descent as a negative number, so subtracting adds it. At size 100, an
        // ascent of 93 and a descent of -24 span 117, which makes emScale_ 1.17. If the probe does
        // not open, emScale_ keeps its initial value.
        const int span = TTF_FontAscent(probe) - TTF_FontDescent(probe);
        TTF_CloseFont(probe);
        if (span > 0) {
            emScale_ = static_cast<float>(span) / 100.0f;
        }
    }
    ImFont* font = font_;
    const float scale = emScale_;
    overlay_.setTextMeasure([font, scale](std::string_view text, float fontSize) {
        // The end pointer is passed because a string_view need not end in a null character. The
        // size is scaled as in draw; a difference would put the caret and aligned text off.
        return font->CalcTextSizeA(fontSize * scale, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    });
}

DebugOverlayRenderer::~DebugOverlayRenderer()
{
    // The measure holds a pointer to the font, which goes with the context, so it is cleared
    // first. The backends shut down while the context they use still exists.
    overlay_.setTextMeasure({});
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugOverlayRenderer::processEvent(const SDL_Event& event)
{
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void DebugOverlayRenderer::draw(int width, int height)
{
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The overlay counts in drawable pixels, so ImGui's display does too.
    ImGuiIO& io = ImGui::GetIO();
    // The SDL backend's NewFrame writes its own display size, so these values must be set after it
    // and before ImGui::NewFrame, which takes them up.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    ImGui::NewFrame();
    ImDrawList* list = ImGui::GetForegroundDrawList();

    for (const DebugCommand& command : overlay_.lastFrame()) {
        const Rect& r = command.rect;
        const Rect& c = command.clip;
        // True intersects this clip with the one in force. Each command pushes it here and pops it
        // at the end of the loop body; the breaks below leave only the switch, so the stack stays
        // balanced.
        list->PushClipRect(ImVec2(c.x, c.y), ImVec2(c.x + c.width, c.y + c.height), true);
        const ImVec2 from(r.x, r.y);
        const ImVec2 to(r.x + r.width, r.y + r.height);
        Color background = command.style.backgroundColor;
        switch (command.kind) {
        // Nothing to draw or open here, since each command carries its own clip.
        case DebugCommandKind::ScrollView:
        case DebugCommandKind::EndScrollView:
            break;
        case DebugCommandKind::ScrollBar:
            list->AddRectFilled(from, to, packed({0.1f, 0.1f, 0.1f, 0.6f}));
            // The thumb is inset by 2 pixels on each side, so one 12 wide shows as 8 wide.
            list->AddRectFilled(
                ImVec2(command.thumb.x + 2, command.thumb.y + 2),
                ImVec2(command.thumb.x + command.thumb.width - 2, command.thumb.y + command.thumb.height - 2),
                packed({0.6f, 0.6f, 0.6f, 0.9f}), 3.0f);
            break;
        case DebugCommandKind::Button:
            if (command.pressed) {
                // Alpha is unchanged, so a button with a fully transparent background stays
                // unfilled even when pressed.
                background = lighter(background, 0.25f);
            }
            [[fallthrough]];
        case DebugCommandKind::Box:
        case DebugCommandKind::TextField:
        case DebugCommandKind::Label:
            if (background.a > 0.0f) {
                list->AddRectFilled(from, to, packed(background),
                                    command.kind == DebugCommandKind::Button ? 3.0f : 0.0f);
            }
            if (command.kind == DebugCommandKind::TextField) {
                const Color edge =
                    command.focused ? Color{0.9f, 0.9f, 0.9f, 1.0f} : Color{0.4f, 0.4f, 0.4f, 1.0f};
                list->AddRect(from, to, packed(edge));
            }
            // A second clip keeps text and caret inside the element; it is popped before the
            // command's own.
            list->PushClipRect(from, to, true);
            for (const DebugTextRun& run : overlay_.layoutText(command.text, r, command.style)) {
                // The face's box, taller than the overlay's line, is centred on it.
                const float size = run.fontSize * emScale_;
                const ImVec2 at(
                    run.position.x,
                    std::round(run.position.y + (DebugOverlay::lineHeight(run.fontSize) - size) * 0.5f));
                const char* begin = run.text.data();
                const char* end = begin + run.text.size();
                list->AddText(font_, size, at, packed(run.color), begin, end);
                // One baked face: bold is the same glyphs again one pixel over.
                if (run.bold) {
                    list->AddText(font_, size, ImVec2(at.x + 1.0f, at.y), packed(run.color), begin, end);
                }
            }
            if (command.kind == DebugCommandKind::TextField && command.focused) {
                const DebugStyle& style = command.style;
                // Where the layout yields no runs, the caret stays at the left padding; otherwise
                // the end of the last run decides.
                float caret = r.x + style.padding;
                for (const DebugTextRun& run : overlay_.layoutText(command.text, r, style)) {
                    caret = run.position.x +
                            font_->CalcTextSizeA(run.fontSize * emScale_, FLT_MAX, 0.0f, run.text.c_str()).x;
                }
                const float size = static_cast<float>(style.fontSize);
                // Centres the caret by the em size, not the face height: in a field 24 high with
                // size 16 it starts 4 pixels down.
                const float top = r.y + (r.height - size) * 0.5f;
                list->AddLine(ImVec2(caret + 1, top), ImVec2(caret + 1, top + size), packed(style.textColor));
            }
            list->PopClipRect();
            break;
        }
        list->PopClipRect();
    }

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine
