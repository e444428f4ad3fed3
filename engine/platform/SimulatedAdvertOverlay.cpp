/*
 * Draws the simulated advert's panel through a drawer that show() registers with the debug
 * overlay. Each draw works out the seconds left afresh; reaching zero closes nothing here, and the
 * panel stays until hide() is called.
 */
#include "engine/platform/SimulatedAdvertOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/DebugOverlay.h"

namespace engine {

SimulatedAdvertOverlay::SimulatedAdvertOverlay(Runtime& runtime) : runtime_(runtime) {}

void SimulatedAdvertOverlay::show(std::string title, double endsAt, std::function<void()> close)
{
    title_ = std::move(title);
    endsAt_ = endsAt;
    close_ = std::move(close);
    shown_ = true;
    drawer_ = runtime_.service<DebugOverlay>().addDrawer([this] { draw(); });
}

void SimulatedAdvertOverlay::hide()
{
    shown_ = false;
    drawer_ = {};
    close_ = nullptr;
}

void SimulatedAdvertOverlay::draw()
{
    DebugOverlay& overlay = runtime_.service<DebugOverlay>();
    const Vector2 screen = overlay.screenSize();
    DebugStyle panel = DebugStyle::box();
    panel.backgroundColor = {0.05f, 0.05f, 0.08f, 0.97f};
    panel.fontSize = 32;
    panel.alignment = TextAnchor::MiddleCenter;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the end is reached. The max
    // keeps a late frame from showing a negative number.
    const int left = static_cast<int>(std::ceil(std::max(0.0, endsAt_ - runtime_.time().unscaledTime())));
    overlay.box({0.0f, 0.0f, screen.x, screen.y}, title_ + "\n" + std::to_string(left) + " s", panel);

    DebugStyle button = DebugStyle::button();
    button.fontSize = 24;
    const Rect close{screen.x - 150.0f, 20.0f, 130.0f, 56.0f};
    if (overlay.button(close, "Close", button) && close_) {
        // The callback must not call hide() directly, as that would destroy close_ while it runs.
        // The mediation service's callback only queues the close for a later frame.
        close_();
    }
}

} // namespace engine
