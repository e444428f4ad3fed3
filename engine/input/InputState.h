#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// The player's input for one frame, as the engine hands it to the game.
// Held values (joystick, keys) last across frames; the rest is this frame's.
struct InputState {
    // The on-screen joystick, each axis in [-1, 1]; (0, 0) when released.
    glm::vec2 joystick{0.0f, 0.0f};
    // This frame's look movement: the sum of the frame's look events.
    glm::vec2 look{0.0f, 0.0f};
    // HUD button keys tapped this frame, in the order they came.
    std::vector<std::string> taps;
    // Keys pressed and released this frame (a key may be in both), and the
    // keys held once this frame's events are in, in the order pressed.
    std::vector<std::string> keysPressed;
    std::vector<std::string> keysReleased;
    std::vector<std::string> keysHeld;

    bool tapped(std::string_view key) const;
    bool keyPressed(std::string_view key) const;
    bool keyReleased(std::string_view key) const;
    bool keyHeld(std::string_view key) const;
};

} // namespace engine
