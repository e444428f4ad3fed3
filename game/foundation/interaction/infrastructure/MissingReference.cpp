#include "game/foundation/interaction/infrastructure/MissingReference.h"

#include "engine/core/Component.h"

std::runtime_error MissingReference(const engine::Component& user, const std::string& field)
{
    return std::runtime_error(user.logName() + ": '" + field + "' is not set or no longer exists");
}
