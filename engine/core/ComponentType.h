#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/MethodArgument.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Resolver;

// Which per-frame callbacks a type overrides, so the loop visits only those.
enum CallbackFlags : unsigned {
    kCallsUpdate = 1u << 0,
    kCallsLateUpdate = 1u << 1,
    kCallsFixedUpdate = 1u << 2,
};

struct FieldEntry {
    std::function<void(Component&, const Json&, FieldReader&)> assign;
};

struct MethodEntry {
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(Component&, const MethodArgument&)> call;
};

struct RoutineEntry {
    ArgumentKind argument = ArgumentKind::None;
    std::function<Routine(Component&, const MethodArgument&)> make;
};

struct InjectionEntry {
    std::function<void(Component&, Resolver&)> inject;
};

// The registry entry of one component class: how to make it, its authored
// fields, its methods and routines callable by name and its injection points.
// Everything that builds or calls components by name uses this one entry.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldEntry, std::less<>> fields;
    std::map<std::string, MethodEntry, std::less<>> methods;
    std::map<std::string, RoutineEntry, std::less<>> routines;
    std::vector<InjectionEntry> injections;
    std::vector<std::function<void(Component&)>> afterLoad;
    std::vector<std::string> bases;
    unsigned callbacks = 0;

    const MethodEntry* findMethod(std::string_view method) const;
    const RoutineEntry* findRoutine(std::string_view routine) const;
    const FieldEntry* findField(std::string_view field) const;
};

// Process-wide table of component types by name and by class.
class ComponentRegistry {
public:
    static ComponentRegistry& global();

    void add(std::unique_ptr<ComponentType> type);
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::map<std::type_index, const ComponentType*> byType_;
};

} // namespace engine
