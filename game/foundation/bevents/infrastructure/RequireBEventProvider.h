#pragma once

#include <memory>

#include "game/foundation/bevents/application/IBEventProvider.h"

namespace engine {
class Component;
}

// The injected provider of `user`; an error naming the component when the
// container had none to give, so a missing binding costs one callback
// rather than a null dereference.
IBEventProvider& RequireBEventProvider(const std::shared_ptr<IBEventProvider>& provider,
                                       const engine::Component& user);
