#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The desktop stand-ins for touch, from content/input.json: keys that push
// the on-screen joystick, the look speed of the mouse, and the keys that
// work a HUD button (pressing one sends the button's key, as tapping the
// button does). Keys are named as SDL names them ("W", "Up", "Escape",
// "Space", "Return").
struct KeyBindings {
    std::vector<std::string> up{"W", "Up"};
    std::vector<std::string> down{"S", "Down"};
    std::vector<std::string> left{"A", "Left"};
    std::vector<std::string> right{"D", "Right"};
    // Look movement per pixel of mouse movement; up and right are positive.
    float lookPerPixel = 0.1f;
    // Keyboard key -> HUD button key.
    std::map<std::string, std::string> buttons;

    // The file's bindings. A missing file gives the defaults above with no
    // buttons; a faulty one throws, naming the file and the key at fault. A
    // look speed outside 0 to 100 is a warning, and the default is used.
    static KeyBindings load(const std::filesystem::path& file);
};

} // namespace engine
