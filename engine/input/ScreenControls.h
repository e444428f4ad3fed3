#pragma once

#include <filesystem>
#include <functional>

namespace engine {

class Runtime;

// What the game asks of the screen besides drawing: whether the system
// cursor is locked to the window (and hidden), and pictures of what it
// shows. The window, when there is one, applies the lock and takes the
// pictures; a headless run keeps the lock's state and has nothing to take.
// Reached as runtime.service<ScreenControls>().
class ScreenControls {
public:
    // Writes a PNG of the frame shown to the file; false when it could not.
    using Capturer = std::function<bool(const std::filesystem::path&)>;

    ScreenControls() = default;
    explicit ScreenControls(Runtime& runtime);

    bool cursorLocked() const { return cursorLocked_; }
    void setCursorLocked(bool locked) { cursorLocked_ = locked; }

    // A PNG of the frame shown; false when there is no screen to take it
    // from or the file could not be written.
    bool captureScreenshot(const std::filesystem::path& file) const;
    // The back end that takes the pictures; an empty one takes none.
    void setCapturer(Capturer capturer) { capturer_ = std::move(capturer); }

private:
    bool cursorLocked_ = false;
    Capturer capturer_;
};

} // namespace engine
