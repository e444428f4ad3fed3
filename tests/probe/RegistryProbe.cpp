// Loaded into the game executable with LD_PRELOAD by the registry test: when
// the process exits, it writes every component type and installer registered
// in it, one a line ("component Name", "installer Name"), to the file named
// by GAME_REGISTRY_PROBE_OUT. It links only the registries themselves, so it
// loads no module the game does not.

#include <cstdlib>
#include <fstream>

#include "engine/core/ComponentType.h"
#include "engine/di/InstallerRegistry.h"

namespace {

void writeRegistry()
{
    const char* out = std::getenv("GAME_REGISTRY_PROBE_OUT");
    if (out == nullptr || *out == '\0') {
        return;
    }
    std::ofstream file(out);
    for (const std::string& name : engine::ComponentRegistry::global().names()) {
        file << "component " << name << "\n";
    }
    for (const std::string& name : engine::InstallerRegistry::instance().names()) {
        file << "installer " << name << "\n";
    }
}

// Runs after the libraries the game itself needs, which are loaded after a
// preloaded one and so initialised before it.
[[gnu::constructor]] void writeRegistryAtExit()
{
    std::atexit(writeRegistry);
}

} // namespace
