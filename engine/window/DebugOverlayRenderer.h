#pragma once

#include <filesystem>

union SDL_Event;
struct SDL_Window;
struct ImFont;

namespace engine {

class DebugOverlay;

// Draws the debug overlay's last frame over everything with Dear ImGui:
// each command at its own pixel rectangle (no ImGui windows), cut to its
// clip, texts shaped by the overlay and measured with the font drawn here.
class DebugOverlayRenderer {
public:
    // Needs the window's OpenGL context to be current. Installs its font's
    // measure in the overlay until destroyed.
    DebugOverlayRenderer(SDL_Window* window, void* glContext, const std::filesystem::path& fontFile,
                         DebugOverlay& overlay);
    ~DebugOverlayRenderer();
    DebugOverlayRenderer(const DebugOverlayRenderer&) = delete;
    DebugOverlayRenderer& operator=(const DebugOverlayRenderer&) = delete;

    // Every window event, so ImGui's own state follows the window.
    void processEvent(const SDL_Event& event);
    void draw(int width, int height);

private:
    DebugOverlay& overlay_;
    ImFont* font_ = nullptr;
    // ImGui's size for a style's font size of 1.
    float emScale_ = 1.0f;
};

} // namespace engine
