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
// is filled by ENGINE_REGISTER_INSTALLER next to each installer class; tests
// may keep registries of their own.
class InstallerRegistry {
public:
    using Factory = std::function<std::unique_ptr<Installer>()>;

    static InstallerRegistry& instance();

    // A name registered twice is kept as an error for create(), since
    // registration runs before main, where nothing can report it.
    void add(const std::string& name, Factory factory);
    bool contains(const std::string& name) const;
    // Throws ContainerError naming `name` when it is unknown or ambiguous.
    std::unique_ptr<Installer> create(const std::string& name) const;
    std::vector<std::string> names() const;

    template <class T>
    struct Registrar {
        explicit Registrar(const char* name)
        {
            InstallerRegistry::instance().add(name, [] { return std::make_unique<T>(); });
        }
    };

private:
    std::map<std::string, Factory> factories_;
    std::set<std::string> duplicates_;
};

} // namespace engine

// Registers installer class `Type` (default-constructible) under its own name.
// Use it in the .cpp file of the installer, in the installer's namespace.
#define ENGINE_REGISTER_INSTALLER(Type)                                                                      \
    static const ::engine::InstallerRegistry::Registrar<Type> engineInstallerRegistrar##Type                 \
    {                                                                                                        \
#Type                                                                                                \
    }
