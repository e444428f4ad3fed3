#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/window/PngFile.h"

namespace engine {

class Runtime;

struct WindowOptions {
    std::string title = "Game";
    int width = 1280;
    int height = 720;
    // The key map; a missing file leaves the joystick keys at their defaults
    // and binds no button.
    std::filesystem::path keyBindings;
};

// The game in a desktop window: an OpenGL 3.3 view of the scene through its
// active camera with the interface drawn over it, keyboard and mouse as the
// touch controls, and the audio manager's voices on the sound device. It
// plugs into the frame: events are read in the platform phase (a close
// quits the game, minimising pauses it, clicks go to the interface as
// pointer events, keys and mouse movement into PlayerInput, the active
// camera becomes the audio listener), and the frame is drawn and shown in
// the render phase. Destroy it before its runtime.
class DesktopWindow {
public:
    // A window over the runtime, or none when it cannot be opened (no
    // display, no OpenGL 3.3, no interface font), with the reason in `reason`.
    // A faulty key map throws, naming the file and the key at fault.
    static std::unique_ptr<DesktopWindow> open(Runtime& runtime, const WindowOptions& options,
                                               std::string& reason);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Draws the current state and reads it back, rows from the top.
    Picture capture();
    // capture() written as a PNG; throws naming the file when it cannot.
    void saveScreenshot(const std::filesystem::path& file);

private:
    struct Impl;

    explicit DesktopWindow(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace engine
