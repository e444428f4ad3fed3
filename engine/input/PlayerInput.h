#pragma once

#include "engine/input/InputState.h"

namespace engine {

class Runtime;

// The player's input of the current frame, wherever it comes from: the
// window's keyboard and mouse, or an input script played back headless. The
// sources publish in the platform phase; the game reads it afterwards, in
// its updates. Reached as runtime.service<PlayerInput>().
class PlayerInput {
public:
    PlayerInput() = default;
    // As a service of the run; it needs nothing from the runtime.
    explicit PlayerInput(Runtime& runtime);

    const InputState& state() const { return state_; }
    // Replaces the frame's input. Each source publishes once per frame; a
    // second source of the same frame goes through `add` instead.
    void publish(InputState state) { state_ = std::move(state); }
    // Folds another source's input of this frame in: the joystick of the
    // one held further from the centre, looks summed, lists joined in order.
    void add(const InputState& state);

private:
    InputState state_;
};

} // namespace engine
