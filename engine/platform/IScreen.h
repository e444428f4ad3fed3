#pragma once

namespace engine {

// A rectangle of the screen in pixels, origin at the bottom left.
struct ScreenRect {
    bool operator==(const ScreenRect&) const = default;

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The screen the game draws on.
class IScreen {
public:
    virtual ~IScreen() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The part of the screen free of notches and rounded corners.
    virtual ScreenRect safeArea() const = 0;
};

} // namespace engine
