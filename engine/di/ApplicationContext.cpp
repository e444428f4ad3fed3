/*
 * Turns an ordered list of installer names into a filled container. The list comes from the caller
 * or from a JSON context file, and its names are checked against the registry before any installer
 * is created. Installers then add their bindings in list order, and eager instances are made last.
 * Problems with the list or its file surface as ContainerError.
 */
#include "engine/di/ApplicationContext.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/data/Files.h"

namespace engine {

void ApplicationContext::build(const std::vector<std::string>& installerNames, Container& container,
                               const InstallerRegistry& registry)
{
    for (const std::string& name : installerNames) {
        if (!registry.contains(name)) {
            throw ContainerError("unknown installer '" + name + "' in the context list");
        }
    }
    for (const std::string& name : installerNames) {
        std::shared_ptr<Installer> installer = registry.create(name);
        // Kept before install runs, so factories that refer to the installer can rely on it for
        // the container's whole life. A name listed twice is installed twice.
        container.keepAlive(installer);
        installer->install(container);
    }
    // Waits for the last installer, so an eager instance may depend on a binding that a later
    // installer adds.
    container.createEagerInstances();
}

std::vector<std::string> ApplicationContext::readInstallerList(const std::filesystem::path& file)
{
    const std::string where = "context file '" + file.string() + "'";
    // A regular file of sensible size only: a pipe in its place must not hang the start.
    std::string text;
    try {
        text = Files::readText(file);
    } catch (const FileError& error) {
        throw ContainerError("cannot read " + where + ": " + error.what());
    }

    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContainerError(where + " is not valid JSON: " + error.what());
    }
    // The order of the tests matters: [] with a key throws on an array, and on a missing key it
    // would insert a null.
    if (!document.is_object() || !document.contains("installers") || !document["installers"].is_array()) {
        throw ContainerError(where + " has no \"installers\" list");
    }
    std::vector<std::string> names;
    const nlohmann::ordered_json& list = document["installers"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) {
            // Positions count from 0: in ["A", 5] the fault is reported as installers[1].
            throw ContainerError(where + ": installers[" + std::to_string(i) + "] is not a name");
        }
        names.push_back(list[i].get<std::string>());
    }
    return names;
}

void ApplicationContext::buildFromFile(const std::filesystem::path& file, Container& container,
                                       const InstallerRegistry& registry)
{
    const std::vector<std::string> names = readInstallerList(file);
    // build checks the names again, but its message cannot say which file they came from.
    for (const std::string& name : names) {
        if (!registry.contains(name)) {
            throw ContainerError("unknown installer '" + name + "' in context file '" + file.string() + "'");
        }
    }
    build(names, container, registry);
}

} // namespace engine
