#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/base/Resolver.h"

namespace engine {

// Readable C++ names ("game::AudioService") for the messages the container
// and the component registry write; compiler-mangled names are no help there.
std::string typeName(const std::type_info& type);
std::string typeName(std::type_index type);

template <class T>
std::string typeName()
{
    return typeName(typeid(T));
}

// Typed forms of the Resolver call, for code that only holds a Resolver
// (an installer's own fields, a component's injection points).
template <class T>
std::shared_ptr<T> resolveFrom(Resolver& resolver)
{
    return std::static_pointer_cast<T>(resolver.resolveErased(typeid(T), typeName<T>(), false));
}

template <class T>
std::shared_ptr<T> tryResolveFrom(Resolver& resolver)
{
    return std::static_pointer_cast<T>(resolver.resolveErased(typeid(T), typeName<T>(), true));
}

} // namespace engine
