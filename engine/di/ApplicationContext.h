#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/InstallerRegistry.h"

namespace engine {

// Builds the application context before the first scene: the installers of
// the context list run in order on one container, then every eager binding
// not made by then is made, in binding order.
class ApplicationContext {
public:
    // For each installer: create it, inject its own fields, run its bind
    // step. Every name is checked before any installer runs; an unknown one
    // is a ContainerError naming it. Installers stay alive with the container.
    static void build(const std::vector<std::string>& installerNames, Container& container,
                      const InstallerRegistry& registry = InstallerRegistry::instance());

    // The ordered installer list of a context file ({"installers": ["A", "B"]}).
    // Throws ContainerError naming the file when it is unreadable or malformed.
    static std::vector<std::string> readInstallerList(const std::filesystem::path& file);

    // readInstallerList, then build; an unknown name is reported with the file.
    static void buildFromFile(const std::filesystem::path& file, Container& container,
                              const InstallerRegistry& registry = InstallerRegistry::instance());
};

} // namespace engine
