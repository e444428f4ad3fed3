#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The anchors that make an element under a full-screen parent cover the
// safe area exactly.
struct SafeAreaAnchors {
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
};

// The screen the interface is laid out on: pixel size, density and the safe
// area (the part no notch or rounded corner hides; the whole screen on a
// desktop). Whoever knows the real screen (the window, a test) sets it.
class UiScreen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Negative sizes count as 0.
    void setSize(int width, int height);

    float dpi() const { return dpi_; }
    void setDpi(float dpi) { dpi_ = dpi; }

    // In pixels from the bottom-left corner; the whole screen until set.
    Rect safeArea() const;
    void setSafeArea(const Rect& pixels) { safeArea_ = pixels; }
    void resetSafeArea() { safeArea_.reset(); }
    // (x / width, y / height) to ((x + w) / width, (y + h) / height); the
    // whole range on a screen of zero size.
    SafeAreaAnchors safeAreaAnchors() const;

private:
    int width_ = 1920;
    int height_ = 1080;
    float dpi_ = 96.0f;
    std::optional<Rect> safeArea_;
};

} // namespace engine
