/*
 * Holds the component types and finds them by name or by class, giving null for an unknown one.
 * The name map owns the entries and the class map points into them; the registry has no way to
 * remove an entry, so found pointers last as long as it does.
 */
#include "engine/core/ComponentType.h"

#include <stdexcept>

namespace engine {

const MethodEntry* ComponentType::findMethod(std::string_view method) const
{
    const auto found = methods.find(method);
    return found == methods.end() ? nullptr : &found->second;
}

const RoutineEntry* ComponentType::findRoutine(std::string_view routine) const
{
    const auto found = routines.find(routine);
    return found == routines.end() ? nullptr : &found->second;
}

const FieldEntry* ComponentType::findField(std::string_view field) const
{
    const auto found = fields.find(field);
    return found == fields.end() ? nullptr : &found->second;
}

ComponentRegistry& ComponentRegistry::global()
{
    // Built on the first call, so code that registers types during static initialization does not
    // depend on the order of source files.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(std::unique_ptr<ComponentType> type)
{
    // Tested before either map is written, so a duplicate name leaves the registry unchanged.
    if (byName_.contains(type->name)) {
        throw std::logic_error("component type '" + type->name + "' is registered twice");
    }
    // Must come before the move below, which leaves `type` null.
    byType_[type->type] = type.get();
    byName_.emplace(type->name, std::move(type));
}

const ComponentType* ComponentRegistry::find(std::string_view name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const
{
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentRegistry::names() const
{
    std::vector<std::string> all;
    for (const auto& [name, type] : byName_) {
        all.push_back(name);
    }
    return all;
}

} // namespace engine
