#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// What an injection point asks of the dependency-injection container. The
// container implements it; the component registry calls it, so the scene
// code and the container need not know each other.
class Resolver {
public:
    virtual ~Resolver() = default;

    // The single instance bound to `type`, cast to that type. A required
    // point with no binding, several bindings or a cycle throws
    // ContainerError naming the types; an optional one gives null when unbound.
    virtual std::shared_ptr<void> resolveErased(std::type_index type, const std::string& typeName,
                                                bool optional) = 0;
    // Every instance bound to `type`, in binding order; empty when unbound.
    virtual std::vector<std::shared_ptr<void>> resolveAllErased(std::type_index type,
                                                                const std::string& typeName) = 0;
};

} // namespace engine
