#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

namespace {

bool holds(const std::vector<std::string>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

bool InputState::tapped(std::string_view key) const
{
    return holds(taps, key);
}

bool InputState::keyPressed(std::string_view key) const
{
    return holds(keysPressed, key);
}

bool InputState::keyReleased(std::string_view key) const
{
    return holds(keysReleased, key);
}

bool InputState::keyHeld(std::string_view key) const
{
    return holds(keysHeld, key);
}

} // namespace engine
