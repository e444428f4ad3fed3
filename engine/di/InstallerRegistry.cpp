#include "engine/di/InstallerRegistry.h"

namespace engine {

InstallerRegistry& InstallerRegistry::instance()
{
    static InstallerRegistry registry;
    return registry;
}

void InstallerRegistry::add(const std::string& name, Factory factory)
{
    if (!factories_.emplace(name, std::move(factory)).second) {
        duplicates_.insert(name);
    }
}

bool InstallerRegistry::contains(const std::string& name) const
{
    return factories_.contains(name);
}

std::unique_ptr<Installer> InstallerRegistry::create(const std::string& name) const
{
    const auto found = factories_.find(name);
    if (found == factories_.end()) {
        throw ContainerError("unknown installer '" + name + "'");
    }
    if (duplicates_.contains(name)) {
        throw ContainerError("installer '" + name + "' is registered more than once");
    }
    std::unique_ptr<Installer> installer = found->second();
    if (!installer) {
        throw ContainerError("the factory of installer '" + name + "' gave null");
    }
    return installer;
}

std::vector<std::string> InstallerRegistry::names() const
{
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories_) {
        all.push_back(name);
    }
    return all;
}

} // namespace engine
