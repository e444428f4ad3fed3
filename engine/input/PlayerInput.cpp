#include "engine/input/PlayerInput.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

namespace {

void join(std::vector<std::string>& into, const std::vector<std::string>& more, bool unique)
{
    for (const std::string& item : more) {
        if (!unique || std::find(into.begin(), into.end(), item) == into.end()) {
            into.push_back(item);
        }
    }
}

} // namespace

PlayerInput::PlayerInput(Runtime&) {}

void PlayerInput::add(const InputState& state)
{
    if (glm::length(state.joystick) > glm::length(state_.joystick)) {
        state_.joystick = state.joystick;
    }
    state_.look += state.look;
    join(state_.taps, state.taps, false);
    join(state_.keysPressed, state.keysPressed, false);
    join(state_.keysReleased, state.keysReleased, false);
    join(state_.keysHeld, state.keysHeld, true);
}

} // namespace engine
