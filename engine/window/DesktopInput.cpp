/*
 * Turns SDL keyboard and mouse events into one InputState that builds up between calls to
 * takeFrame. The constructor resolves key names to keycodes once, and handle then sorts events
 * into press and release for keyboard keys, pressKey and releaseKey for mouse buttons, and look
 * for motion. A keyboard key can act in three ways at once: under its own name, as a joystick
 * direction and as a bound button. The joystick is recomputed from the held direction keys
 * whenever one of them changes.
 */
#include "engine/window/DesktopInput.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <glm/geometric.hpp>

#include "engine/base/Log.h"

namespace engine {

namespace {

template <class T>
void removeValue(std::vector<T>& list, const T& value)
{
    // std::remove compares against the value while it shifts elements, so the value must not be a
    // reference into the same list.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// The names the game reads mouse buttons by; none for the other buttons.
const char* mouseButtonName(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return "MouseLeft";
    case SDL_BUTTON_RIGHT:
        return "MouseRight";
    case SDL_BUTTON_MIDDLE:
        return "MouseMiddle";
    default:
        return nullptr;
    }
}

// A key's own name as SDL gives it ("E", "F1", "Space"); empty for keys
// SDL has no name for.
std::string keyName(int keycode)
{
    return SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
}

} // namespace

DesktopInput::DesktopInput(const KeyBindings& bindings, const std::string& source)
    : lookPerPixel_(bindings.lookPerPixel)
{
    const auto keycode = [&](const std::string& name) {
        const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
        if (code == SDLK_UNKNOWN) {
            Log::warning("unknown key name \"" + name + "\" is left out of the key map", source);
        }
        return static_cast<int>(code);
    };
    const std::pair<const std::vector<std::string>*, Direction> directions[] = {
        {&bindings.up, Up}, {&bindings.down, Down}, {&bindings.left, Left}, {&bindings.right, Right}};
    for (const auto& [names, direction] : directions) {
        for (const std::string& name : *names) {
            // Unknown names must not reach the map, or they would all share the entry for
            // SDLK_UNKNOWN.
            if (const int code = keycode(name); code != SDLK_UNKNOWN) {
                // A key may be listed under several directions and then pushes in each of them.
                directionKeys_[code].push_back(direction);
            }
        }
    }
    for (const auto& [name, button] : bindings.buttons) {
        if (const int code = keycode(name); code != SDLK_UNKNOWN) {
            // One key works one button: if two entries resolve to the same keycode, the later one
            // wins.
            buttonKeys_[code] = button;
        }
    }
}

void DesktopInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        // Auto-repeat is not a new press: one tap per press of the key.
        if (!event.key.repeat) {
            press(event.key.keysym.sym);
        }
        break;
    case SDL_KEYUP:
        release(event.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (const char* name = mouseButtonName(event.button.button)) {
            pressKey(name);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (const char* name = mouseButtonName(event.button.button)) {
            releaseKey(name);
        }
        break;
    case SDL_MOUSEMOTION:
        // Screen y grows downwards; looking up is positive.
        frame_.look +=
            Vector2{static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)} *
            lookPerPixel_;
        break;
    default:
        break;
    }
}

InputState DesktopInput::takeFrame()
{
    InputState frame = frame_;
    // Only what happened during the frame is cleared; keysHeld and joystick describe a lasting
    // state and stay until a release changes them.
    frame_.look = {0.0f, 0.0f};
    frame_.taps.clear();
    frame_.keysPressed.clear();
    frame_.keysReleased.clear();
    return frame;
}

void DesktopInput::releaseAll()
{
    // Walks a copy, because release removes the code from heldDirectionKeys_. Once the list is
    // empty the joystick is back at zero.
    for (const int code : std::vector<int>(heldDirectionKeys_)) {
        release(code);
    }
    // Keys the loop above let go have already left keysHeld, so none is reported as released
    // twice.
    for (const std::string& key : std::vector<std::string>(frame_.keysHeld)) {
        frame_.keysReleased.push_back(key);
    }
    frame_.keysHeld.clear();
}

void DesktopInput::pressKey(const std::string& key)
{
    // A key already held is not reported again, so two keyboard keys on one button give a single
    // press.
    if (!key.empty() && !frame_.keyHeld(key)) {
        frame_.keysPressed.push_back(key);
        frame_.keysHeld.push_back(key);
    }
}

void DesktopInput::releaseKey(const std::string& key)
{
    // Only a held key can be released, so a late key-up after releaseAll reports nothing.
    // keysPressed is left alone: a key pressed and released within one frame appears in both
    // lists.
    if (!key.empty() && frame_.keyHeld(key)) {
        removeValue(frame_.keysHeld, key);
        frame_.keysReleased.push_back(key);
    }
}

void DesktopInput::press(int keycode)
{
    pressKey(keyName(keycode));
    if (directionKeys_.contains(keycode)) {
        // Each code is held once; a duplicate Left against one Right would give -1 instead of
        // cancelling to 0.
        if (std::find(heldDirectionKeys_.begin(), heldDirectionKeys_.end(), keycode) ==
            heldDirectionKeys_.end()) {
            heldDirectionKeys_.push_back(keycode);
        }
        updateJoystick();
    }
    if (auto button = buttonKeys_.find(keycode); button != buttonKeys_.end()) {
        const std::string& key = button->second;
        // The tap is recorded on every press, even when another key already holds the button and
        // pressKey therefore does nothing.
        frame_.taps.push_back(key);
        pressKey(key);
    }
}

void DesktopInput::release(int keycode)
{
    releaseKey(keyName(keycode));
    if (directionKeys_.contains(keycode)) {
        removeValue(heldDirectionKeys_, keycode);
        updateJoystick();
    }
    if (auto button = buttonKeys_.find(keycode); button != buttonKeys_.end()) {
        const std::string& key = button->second;
        // Two keyboard keys may work one button; it stays held while either is.
        const bool otherHeld = std::any_of(buttonKeys_.begin(), buttonKeys_.end(), [&](const auto& binding) {
            return binding.first != keycode && binding.second == key &&
                   SDL_GetKeyboardState(nullptr)[SDL_GetScancodeFromKey(binding.first)];
        });
        if (!otherHeld) {
            releaseKey(key);
        }
    }
}

void DesktopInput::updateJoystick()
{
    Vector2 stick{0.0f, 0.0f};
    for (const int code : heldDirectionKeys_) {
        // at() finds every code, since press only adds codes that are in directionKeys_ and the
        // map is not changed after construction.
        for (const Direction direction : directionKeys_.at(code)) {
            switch (direction) {
            case Up:
                stick.y += 1.0f;
                break;
            case Down:
                stick.y -= 1.0f;
                break;
            case Left:
                stick.x -= 1.0f;
                break;
            case Right:
                stick.x += 1.0f;
                break;
            }
        }
    }
    // Clamping comes before the length check so that two keys for one direction count as one: two
    // Up keys and Right give (1, 2), then (1, 1), and finally about (0.71, 0.71).
    stick = glm::clamp(stick, Vector2{-1.0f}, Vector2{1.0f});
    // Diagonals push as far as straight lines do, as a thumb on the stick.
    if (const float length = glm::length(stick); length > 1.0f) {
        stick /= length;
    }
    frame_.joystick = stick;
}

} // namespace engine
