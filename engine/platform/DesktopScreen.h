#pragma once

#include <mutex>

#include "engine/platform/IScreen.h"

namespace engine {

// A desktop screen: the size the window (or the headless run) sets, and a
// safe area that is the whole screen unless set. Thread-safe.
class DesktopScreen final : public IScreen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    DesktopScreen() = default;

    // Also resets the safe area to the whole screen.
    void setSize(int width, int height);
    void setSafeArea(ScreenRect area);

    int width() const override;
    int height() const override;
    ScreenRect safeArea() const override;

private:
    mutable std::mutex mutex_;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    ScreenRect safeArea_{0.0f, 0.0f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
};

} // namespace engine
