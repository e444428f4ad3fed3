#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/window/KeyBindings.h"

union SDL_Event;

namespace engine {

// Keyboard and mouse as the touch controls they stand in for: the bound
// direction keys hold the joystick, mouse movement looks, and a key bound to
// a HUD button taps it (its key is also pressed, held and released with the
// keyboard key, for buttons that act while held). Every key and the mouse
// buttons are also pressed, held and released by their own names (SDL's key
// names; "MouseLeft", "MouseRight", "MouseMiddle"), for the game's desktop
// keys.
class DesktopInput {
public:
    // Key names SDL does not know are left out with a warning naming
    // `source` and the name.
    DesktopInput(const KeyBindings& bindings, const std::string& source);

    void handle(const SDL_Event& event);
    // The input gathered since the last call; held keys and the joystick
    // carry over.
    InputState takeFrame();
    // Everything released (the window lost the keyboard).
    void releaseAll();

private:
    enum Direction { Up, Down, Left, Right };

    void press(int keycode);
    void release(int keycode);
    void pressKey(const std::string& key);
    void releaseKey(const std::string& key);
    void updateJoystick();

    std::map<int, std::vector<Direction>> directionKeys_;
    std::map<int, std::string> buttonKeys_;
    // Direction keys held now.
    std::vector<int> heldDirectionKeys_;
    float lookPerPixel_ = 0.1f;
    InputState frame_;
};

} // namespace engine
