#pragma once

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

// The service bound to I in the current run's container; when nothing is
// bound yet, `Fallback` is bound to I and given, so every component of the
// run shares the one stand-in until a real binding exists.
template <class I, class Fallback>
std::shared_ptr<I> resolveOrFallback(const std::shared_ptr<I>& injected)
{
    if (injected) {
        return injected;
    }
    engine::Container& container = engine::Runtime::current()->container();
    if (std::shared_ptr<I> bound = container.tryResolve<I>()) {
        return bound;
    }
    auto fallback = std::make_shared<Fallback>();
    container.bind<I>().toInstance(fallback);
    return fallback;
}
