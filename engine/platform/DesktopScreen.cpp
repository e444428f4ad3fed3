/*
 * Keeps size and safe area together under one mutex that each accessor takes. A custom safe area
 * has to be set after the size, because setSize() replaces it.
 */
#include "engine/platform/DesktopScreen.h"

namespace engine {

void DesktopScreen::setSize(int width, int height)
{
    std::lock_guard lock(mutex_);
    width_ = width;
    height_ = height;
    safeArea_ = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void DesktopScreen::setSafeArea(ScreenRect area)
{
    std::lock_guard lock(mutex_);
    // Stored as given, without clipping to the current size.
    safeArea_ = area;
}

int DesktopScreen::width() const
{
    std::lock_guard lock(mutex_);
    return width_;
}

int DesktopScreen::height() const
{
    std::lock_guard lock(mutex_);
    return height_;
}

ScreenRect DesktopScreen::safeArea() const
{
    std::lock_guard lock(mutex_);
    return safeArea_;
}

} // namespace engine
