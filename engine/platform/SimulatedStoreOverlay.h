#pragma once

#include <functional>
#include <string>

#include "engine/base/Log.h"

namespace engine {

class Runtime;

// The simulated store's confirmation: a panel naming the product and its
// price with Buy and Cancel buttons, drawn through the debug overlay that
// the window shows.
class SimulatedStoreOverlay {
public:
    explicit SimulatedStoreOverlay(Runtime& runtime);

    // Shows the panel until hide(); `answer` runs with true for Buy, false for
    // Cancel.
    void show(std::string question, std::function<void(bool)> answer);
    void hide();
    bool shown() const { return shown_; }

private:
    void draw();

    Runtime& runtime_;
    bool shown_ = false;
    std::string question_;
    std::function<void(bool)> answer_;
    Log::Registration drawer_;
};

} // namespace engine
