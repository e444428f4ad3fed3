#include "engine/di/Installer.h"

namespace engine {

void Installer::inject(Resolver&) {}

void Installer::install(Container& container)
{
    inject(container);
    installBindings(container);
}

} // namespace engine
