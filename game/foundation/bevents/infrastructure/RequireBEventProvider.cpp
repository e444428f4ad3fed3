/*
 * Turns an injected pointer that may be null into a reference, or throws std::runtime_error with
 * the component's log name in front.
 */
#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

#include <stdexcept>

#include "engine/core/Component.h"

IBEventProvider& RequireBEventProvider(const std::shared_ptr<IBEventProvider>& provider,
                                       const engine::Component& user)
{
    if (!provider) {
        throw std::runtime_error(user.logName() + ": no IBEventProvider was injected");
    }
    // The reference shares no ownership: the caller's shared_ptr has to stay alive while it is
    // used.
    return *provider;
}
