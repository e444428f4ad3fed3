#include "game/world/enemy/VuzTypes.h"

namespace {

template <class E>
std::string nameOf(E value)
{
    const auto index = static_cast<std::size_t>(value);
    const auto& names = engine::EnumNames<E>::names;
    if (index < names.size()) {
        return std::string(names[index]);
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::string vuzStateName(VuzState state)
{
    return nameOf(state);
}

std::string vuzTargetName(VuzTarget target)
{
    return nameOf(target);
}

bool isVuzBusyState(VuzState state)
{
    return state == VuzState::SLEEP || state == VuzState::DEAD || state == VuzState::HIT ||
           state == VuzState::TOMB || state == VuzState::ATTACK;
}
