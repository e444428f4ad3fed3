#include "engine/core/MethodArgument.h"

#include <cxxabi.h>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

ArgumentKind argumentKindOf(const MethodArgument& argument)
{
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
namespace {

std::string demangle(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace

std::string readableTypeName(const std::type_info& type)
{
    return demangle(type.name());
}

void throwArgumentMismatch(const std::string& method, ArgumentKind expected, ArgumentKind given)
{
    throw std::invalid_argument("method '" + method + "' takes " + argumentKindName(expected) + ", not " +
                                argumentKindName(given));
}

void throwDestroyed(const char* typeName)
{
    const std::string message = "use of a destroyed " + demangle(typeName);
    Log::error(message);
    throw DestroyedObjectError(message);
}

} // namespace detail
} // namespace engine
