#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Resolver.h"
#include "engine/core/ComponentType.h"
#include "engine/di/TypeName.h"

namespace engine {

class Component;

namespace detail {
[[noreturn]] void throwArgumentMismatch(const std::string& method, ArgumentKind expected, ArgumentKind given);
} // namespace detail

// Fills a component's registry entry. Each component class declares
//     static void describe(engine::TypeBuilder<MyComponent>& type);
// next to itself and is registered by its module's list (registerComponent);
// the loader, delayed calls, routines by name and injection all read the
// entry that builds.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    // An authored field, set from scene data by its name.
    template <class F, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& field(const std::string& name, F C::*member)
    {
        type_.fields[name] =
            FieldEntry{[member](Component& component, const Json& value, FieldReader& reader) {
                FieldCodec<F>::assign(static_cast<T&>(component).*member, value, reader);
            }};
        return *this;
    }

    // A method callable by name, with no argument or one.
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(const std::string& name, void (C::*fn)())
    {
        type_.methods[name] =
            MethodEntry{ArgumentKind::None, [fn, name](Component& c, const MethodArgument& arg) {
                            checkArgument(name, ArgumentKind::None, arg);
                            (static_cast<T&>(c).*fn)();
                        }};
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& method(const std::string& name, void (C::*fn)(A))
    {
        using Arg = std::remove_cvref_t<A>;
        constexpr ArgumentKind kind = argumentKindFor<Arg>();
        type_.methods[name] = MethodEntry{kind, [fn, name](Component& c, const MethodArgument& arg) {
                                              checkArgument(name, kind, arg);
                                              (static_cast<T&>(c).*fn)(argumentAs<Arg>(arg));
                                          }};
        return *this;
    }

    // A routine that can be started and stopped by name.
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& routine(const std::string& name, Routine (C::*fn)())
    {
        type_.routines[name] =
            RoutineEntry{ArgumentKind::None, [fn, name](Component& c, const MethodArgument& arg) {
                             checkArgument(name, ArgumentKind::None, arg);
                             return (static_cast<T&>(c).*fn)();
                         }};
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& routine(const std::string& name, Routine (C::*fn)(A))
    {
        using Arg = std::remove_cvref_t<A>;
        constexpr ArgumentKind kind = argumentKindFor<Arg>();
        type_.routines[name] = RoutineEntry{kind, [fn, name](Component& c, const MethodArgument& arg) {
                                                checkArgument(name, kind, arg);
                                                return (static_cast<T&>(c).*fn)(argumentAs<Arg>(arg));
                                            }};
        return *this;
    }

    // A service the container injects before the component wakes.
    template <class I, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& inject(std::shared_ptr<I> C::*member)
    {
        return addInjection<I>(member, false);
    }
    template <class I, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& injectOptional(std::shared_ptr<I> C::*member)
    {
        return addInjection<I>(member, true);
    }

    // Every service bound to I, in binding order (none when unbound).
    template <class I, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& injectAll(std::vector<std::shared_ptr<I>> C::*member)
    {
        type_.injections.push_back(InjectionEntry{[member](Component& c, Resolver& resolver) {
            static const std::string name = typeName(typeid(I));
            std::vector<std::shared_ptr<I>>& services = static_cast<T&>(c).*member;
            services.clear();
            for (const std::shared_ptr<void>& service : resolver.resolveAllErased(typeid(I), name)) {
                services.push_back(std::static_pointer_cast<I>(service));
            }
        }});
        return *this;
    }

    // Runs after the fields are set and before injection and wake.
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& afterLoad(void (C::*fn)())
    {
        type_.afterLoad.push_back([fn](Component& c) { (static_cast<T&>(c).*fn)(); });
        return *this;
    }

    // Takes in a base class's fields, methods, routines and injections; the
    // derived class's own entries, described after, override by name.
    template <class B>
    requires std::is_base_of_v<B, T> TypeBuilder& base(const std::string& baseName)
    {
        TypeBuilder<B> inherited(type_);
        B::describe(inherited);
        type_.bases.push_back(baseName);
        return *this;
    }

private:
    static void checkArgument(const std::string& name, ArgumentKind expected, const MethodArgument& given)
    {
        const ArgumentKind actual = argumentKindOf(given);
        if (actual != expected) {
            detail::throwArgumentMismatch(name, expected, actual);
        }
    }

    template <class I, class C>
    TypeBuilder& addInjection(std::shared_ptr<I> C::*member, bool optional)
    {
        type_.injections.push_back(InjectionEntry{[member, optional](Component& c, Resolver& resolver) {
            static const std::string name = typeName(typeid(I));
            static_cast<T&>(c).*member =
                std::static_pointer_cast<I>(resolver.resolveErased(typeid(I), name, optional));
        }});
        return *this;
    }

    ComponentType& type_;
};

namespace detail {

template <class T>
concept Describable = requires(TypeBuilder<T>& builder)
{
    T::describe(builder);
};

template <class T>
unsigned callbackFlagsOf();

} // namespace detail

// Registers component class T under `name` (the name scene files use) into
// `registry`: how to make one, its per-frame callbacks and what its describe()
// declares. Each module calls it once per type from its registration list.
template <class T>
void registerComponent(ComponentRegistry& registry, std::string name)
{
    auto type = std::make_unique<ComponentType>();
    type->name = std::move(name);
    type->type = typeid(T);
    type->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    type->callbacks = detail::callbackFlagsOf<T>();
    if constexpr (detail::Describable<T>) {
        TypeBuilder<T> builder(*type);
        T::describe(builder);
    }
    registry.add(std::move(type));
}

} // namespace engine
