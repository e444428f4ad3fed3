/*
 * Stores the screen's measures and derives safe-area anchors from them.
 */
#include "engine/ui/UiScreen.h"

#include <algorithm>

namespace engine {

void UiScreen::setSize(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

Rect UiScreen::safeArea() const
{
    return safeArea_.value_or(Rect{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)});
}

SafeAreaAnchors UiScreen::safeAreaAnchors() const
{
    // Avoids dividing by zero. Otherwise, on a screen 1000 wide, a safe area starting at 100 gives
    // a left anchor of 0.1.
    if (width_ == 0 || height_ == 0) {
        return {};
    }
    const Rect area = safeArea();
    const Vector2 screen = size();
    return {area.min() / screen, area.max() / screen};
}

} // namespace engine
