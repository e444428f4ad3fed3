#pragma once

#include "engine/input/InputState.h"

namespace engine {

class Runtime;

// The player's input of the current frame, wherever it comes from: the
// window's keyboard and mouse, an input script, or both. Whoever runs the
// frame loop clears it first in the platform phase (publish({})), the
// sources add theirs after that, and the game reads it in its updates.
// Reached as runtime.service<PlayerInput>().
class PlayerInput {
public:
    PlayerInput() = default;
    // As a service of the run; it needs nothing from the runtime.
    explicit PlayerInput(Runtime& runtime);

    const InputState& state() const { return state_; }
    // Replaces the frame's input.
    void publish(InputState state) { state_ = std::move(state); }
    // Folds another source's input of this frame in: the joystick of the
    // one held further from the centre, looks summed, lists joined in order.
    void add(const InputState& state);

private:
    InputState state_;
};

} // namespace engine
