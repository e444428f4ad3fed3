#pragma once

#include <functional>
#include <string>

#include "engine/base/Log.h"

namespace engine {

class Runtime;

// The simulated advert on screen: a full-screen panel naming the advert,
// its placement and the seconds left, with a close button, drawn through
// the debug overlay that the window shows (headless nothing draws it).
class SimulatedAdvertOverlay {
public:
    explicit SimulatedAdvertOverlay(Runtime& runtime);

    // Shows the panel until hide(); `close` runs when its button is clicked.
    void show(std::string title, double endsAt, std::function<void()> close);
    void hide();
    bool shown() const { return shown_; }

private:
    void draw();

    Runtime& runtime_;
    bool shown_ = false;
    std::string title_;
    double endsAt_ = 0.0;
    std::function<void()> close_;
    Log::Registration drawer_;
};

} // namespace engine
