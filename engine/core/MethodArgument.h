/*
 * Carries one loosely typed argument to a method called by name and turns it back into the
 * parameter's C++ type. argumentKindOf reads the kind from the value at run time, while
 * argumentKindFor derives it from the parameter type at compile time. The two must agree before
 * argumentAs unpacks the value, since std::get throws on the wrong alternative.
 */
#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class Object;
class Component;

// The one optional argument of a method called by name.
enum class ArgumentKind { None, Bool, Int, Float, String, Object, Component };

using MethodArgument =
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Ref<Component>>;

ArgumentKind argumentKindOf(const MethodArgument& argument);
const char* argumentKindName(ArgumentKind kind);

template <class A>
constexpr ArgumentKind argumentKindFor()
{
    if constexpr (std::is_same_v<A, bool>) {
        return ArgumentKind::Bool;
    } else if constexpr (std::is_same_v<A, int>) {
        return ArgumentKind::Int;
    } else if constexpr (std::is_enum_v<A>) {
        // Authored as the enumerator's number.
        static_assert(!std::is_convertible_v<A, int> && std::is_same_v<std::underlying_type_t<A>, int>,
                      "only scoped enums over int are passed by number");
        return ArgumentKind::Int;
    } else if constexpr (std::is_same_v<A, float>) {
        return ArgumentKind::Float;
    } else if constexpr (std::is_same_v<A, std::string>) {
        return ArgumentKind::String;
    } else if constexpr (std::is_same_v<A, Ref<Object>>) {
        return ArgumentKind::Object;
    } else {
        // Types matched by no branch above land here, so a parameter such as double stops the
        // build.
        static_assert(std::is_convertible_v<A, Ref<Component>>,
                      "unsupported argument type for a method by name");
        return ArgumentKind::Component;
    }
}

// Converts the argument to the method's parameter type; the caller has
// checked the kinds match.
template <class A>
A argumentAs(const MethodArgument& argument)
{
    // The variant holds just the base handle, so a derived handle comes from a dynamic cast; a
    // destroyed component, or one of another class, becomes an empty handle.
    if constexpr (argumentKindFor<A>() == ArgumentKind::Component) {
        return std::get<Ref<Component>>(argument).template as<typename A::element_type>();
    } else if constexpr (std::is_enum_v<A>) {
        return static_cast<A>(std::get<int>(argument));
    } else {
        return std::get<A>(argument);
    }
}

} // namespace engine
