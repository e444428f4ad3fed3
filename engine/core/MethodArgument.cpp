/*
 * Tells which kind of value a by-name argument holds, and words the errors raised for a wrong kind
 * or a destroyed target. The mismatch error takes both its nouns from argumentKindName, so those
 * texts must read well after "takes" and "not".
 */
#include "engine/core/MethodArgument.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/di/TypeName.h"

namespace engine {

ArgumentKind argumentKindOf(const MethodArgument& argument)
{
    // Indexed by the variant's active alternative, so the order must match MethodArgument's: an
    // argument holding a float has index 3 and gives Float.
    static constexpr ArgumentKind kinds[] = {
        ArgumentKind::None,   ArgumentKind::Bool,   ArgumentKind::Int,      ArgumentKind::Float,
        ArgumentKind::String, ArgumentKind::Object, ArgumentKind::Component};
    return kinds[argument.index()];
}

const char* argumentKindName(ArgumentKind kind)
{
    switch (kind) {
    case ArgumentKind::None:
        return "no argument";
    case ArgumentKind::Bool:
        return "a bool";
    case ArgumentKind::Int:
        return "an int";
    case ArgumentKind::Float:
        return "a float";
    case ArgumentKind::String:
        return "a string";
    case ArgumentKind::Object:
        return "an object";
    case ArgumentKind::Component:
        return "a component";
    }
    return "an unknown argument";
}

namespace detail {

void throwArgumentMismatch(const std::string& method, ArgumentKind expected, ArgumentKind given)
{
    throw std::invalid_argument("method '" + method + "' takes " + argumentKindName(expected) + ", not " +
                                argumentKindName(given));
}

void throwDestroyed(const std::type_info& type)
{
    const std::string message = "use of a destroyed " + typeName(type);
    // Logged before the throw, so the message is recorded whatever the catching code does.
    Log::error(message);
    throw DestroyedObjectError(message);
}

} // namespace detail
} // namespace engine
