#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/MethodArgument.h"
#include "engine/core/Ref.h"

namespace engine {

// One call an author wired to an interface event in scene data: a method
// by name on a component, with a constant argument. Authored as
//     {"target": {"ref": id, "component": "Type"}, "method": "Name", "argument": value}
// ("argument" left out for a method without one); the method and the
// argument's kind are checked against the type's method table at load.
struct AuthoredCall {
    Ref<Component> target;
    std::string method;
    MethodArgument argument;

    // Calls the method through the method table, guarded: a failure is
    // logged. A target that is gone or going is skipped.
    void invoke() const;
};

template <>
struct FieldCodec<AuthoredCall> {
    static void assign(AuthoredCall& target, const Json& value, FieldReader& reader);
};

} // namespace engine
