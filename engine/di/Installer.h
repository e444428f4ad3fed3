#pragma once

#include <memory>
#include <utility>

#include "engine/base/Resolver.h"
#include "engine/di/Container.h"

namespace engine {

// One step of building the application context: it adds bindings to the
// container. Installers are registered by name (registerInstaller)
// and listed in order in content/context.json.
class Installer {
public:
    virtual ~Installer() = default;

    // Fills the installer's own fields from bindings made by earlier
    // installers; runs before installBindings. Does nothing by default.
    virtual void inject(Resolver& resolver);
    virtual void installBindings(Container& container) = 0;

    // inject, then installBindings.
    void install(Container& container);

protected:
    // Runs a sub-installer on the same container. The container keeps it
    // alive, since the factories it binds may refer to it.
    template <class Sub, class... Args>
    void installSub(Container& container, Args&&... args);
};

template <class Sub, class... Args>
void Installer::installSub(Container& container, Args&&... args)
{
    auto sub = std::make_shared<Sub>(std::forward<Args>(args)...);
    container.keepAlive(sub);
    sub->install(container);
}

} // namespace engine
