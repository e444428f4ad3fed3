#include "engine/ui/AuthoredCall.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// {"ref": id} to an object, {"ref": id, "component": "Type"} to a component;
// resolved once every object of the batch exists.
void readReferenceArgument(MethodArgument& argument, const Json& value, ArgumentKind kind,
                           FieldReader& reader)
{
    const int id = detail::referenceId(value, reader);
    const std::string componentName = detail::referenceComponent(value);
    if (kind == ArgumentKind::Component && componentName.empty()) {
        reader.fail("the argument must name its component: {\"ref\": id, \"component\": \"Type\"}");
    }
    reader.defer([&argument, &reader, id, componentName, kind] {
        Object* object = reader.objectWithId(id);
        if (!object) {
            reader.fail("the argument refers to no object with id " + std::to_string(id) + " in this file");
        }
        if (kind == ArgumentKind::Object) {
            argument = Ref<Object>{*object};
            return;
        }
        Component* component = detail::componentOn(*object, componentName, [](Component& c) { return &c; });
        if (!component) {
            reader.fail("the argument's object " + std::to_string(id) + " has no component '" +
                        componentName + "'");
        }
        argument = Ref<Component>{*component};
    });
}

void readArgument(MethodArgument& argument, const Json* value, ArgumentKind kind, const std::string& method,
                  FieldReader& reader)
{
    const bool given = value && !value->is_null();
    const auto mismatch = [&] {
        reader.fail("method '" + method + "' takes " + argumentKindName(kind) +
                    (given ? ", not " + value->dump() : ", and no argument is given"));
    };
    if (kind == ArgumentKind::None) {
        if (given) {
            reader.fail("method '" + method + "' takes no argument, not " + value->dump());
        }
        argument = std::monostate{};
        return;
    }
    if (!given) {
        mismatch();
    }
    switch (kind) {
    case ArgumentKind::Bool:
        if (!value->is_boolean()) {
            mismatch();
        }
        argument = value->get<bool>();
        return;
    case ArgumentKind::Int:
        if (!value->is_number_integer()) {
            mismatch();
        }
        argument = value->get<int>();
        return;
    case ArgumentKind::Float:
        if (!value->is_number()) {
            mismatch();
        }
        argument = value->get<float>();
        return;
    case ArgumentKind::String:
        if (!value->is_string()) {
            mismatch();
        }
        argument = value->get<std::string>();
        return;
    case ArgumentKind::Object:
    case ArgumentKind::Component:
        readReferenceArgument(argument, *value, kind, reader);
        return;
    case ArgumentKind::None:
        return;
    }
}

} // namespace

void AuthoredCall::invoke() const
{
    Component* component = target.get();
    if (!component || component->destroyRequested()) {
        return;
    }
    component->invokeMethodGuarded(method, argument);
}

void FieldCodec<AuthoredCall>::assign(AuthoredCall& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail(
            "a call must be {\"target\": {\"ref\": id, \"component\": \"Type\"}, \"method\": \"Name\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key != "target" && key != "method" && key != "argument") {
            reader.fail("unknown key \"" + key + "\" in a call");
        }
    }
    if (!value.contains("target") || !value.contains("method") || !value["method"].is_string()) {
        reader.fail("a call needs a \"target\" and a \"method\" name");
    }
    const Json& reference = value["target"];
    const int id = detail::referenceId(reference, reader);
    const std::string componentName = detail::referenceComponent(reference);
    if (componentName.empty()) {
        reader.fail("a call's target must name its component: {\"ref\": id, \"component\": \"Type\"}");
    }
    const ComponentType* type = ComponentRegistry::global().find(componentName);
    if (!type) {
        reader.fail("a call's target has an unknown component type '" + componentName + "'");
    }
    target.method = value["method"].get<std::string>();
    const MethodEntry* entry = type->findMethod(target.method);
    if (!entry) {
        reader.fail("no method '" + target.method + "' on " + componentName);
    }
    readArgument(target.argument, value.contains("argument") ? &value["argument"] : nullptr, entry->argument,
                 target.method, reader);

    target.target = {};
    reader.defer([&target, &reader, id, componentName] {
        Object* object = reader.objectWithId(id);
        if (!object) {
            reader.fail("a call's target refers to no object with id " + std::to_string(id) +
                        " in this file");
        }
        Component* component = detail::componentOn(*object, componentName, [](Component& c) { return &c; });
        if (!component) {
            reader.fail("a call's target object " + std::to_string(id) + " has no component '" +
                        componentName + "'");
        }
        target.target = Ref<Component>{*component};
    });
}

} // namespace engine
