#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/di/Installer.h"

namespace engine {

// Installer types by name, for the context list. The process-wide registry
// is filled at start-up by the modules' registration lists (registerInstaller);
// tests may keep registries of their own.
class InstallerRegistry {
public:
    using Factory = std::function<std::unique_ptr<Installer>()>;

    static InstallerRegistry& instance();

    // A name registered twice is kept as an error for create(), so that the
    // context naming it reports the ambiguity.
    void add(const std::string& name, Factory factory);
    bool contains(const std::string& name) const;
    // Throws ContainerError naming `name` when it is unknown or ambiguous.
    std::unique_ptr<Installer> create(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> factories_;
    std::set<std::string> duplicates_;
};

// Registers default-constructible installer class T under `name` (the name
// content/context.json uses) into `registry`.
template <class T>
void registerInstaller(InstallerRegistry& registry, const std::string& name)
{
    registry.add(name, [] { return std::make_unique<T>(); });
}

} // namespace engine
