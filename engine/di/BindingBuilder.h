#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/di/Container.h"

namespace engine {

// Names what one binding of Container::bind<Interfaces...>() is made of and
// when. Every interface must be a base of (or the same as) the target type;
// the instance is cast to each one separately, so multiple inheritance
// gives the right address for every interface.
template <class... Interfaces>
class BindingBuilder {
public:
    static_assert(sizeof...(Interfaces) > 0, "a binding serves at least one interface");

    // Targets: exactly one per binding.
    // Impl(std::shared_ptr<Deps>..., given...), each Dep resolved from its
    // binding; then Impl::construct(...) when Impl declares one (see
    // Container::injectInto).
    template <class Impl, class... Deps, class... Given>
    BindingBuilder& to(Given&&... given);
    // The single interface is the concrete type, built as by to<>.
    template <class... Deps>
    BindingBuilder& toSelf();
    // `factory(container)` returns the std::shared_ptr<Impl> to keep.
    template <class Factory>
    BindingBuilder& toFactory(Factory factory);
    template <class Impl>
    BindingBuilder& toInstance(std::shared_ptr<Impl> instance);
    // The component of type Impl in a copy of the template, through the
    // container's template factory.
    template <class Impl>
    BindingBuilder& toTemplateComponent(std::string templatePath);

    // When the instance is made: at the first request (default) or when the
    // application context is built.
    BindingBuilder& eager();
    BindingBuilder& lazy();

private:
    friend class Container;

    BindingBuilder(Container& container, std::size_t index) : container_(container), index_(index) {}

    template <class Impl>
    void setTarget(Container::Maker&& make);

    Container& container_;
    std::size_t index_;
};

namespace detail {

template <class Impl, class Interface>
std::shared_ptr<void> castToInterface(const std::shared_ptr<void>& instance)
{
    // The erased pointer addresses an Impl; the implicit upcast adjusts it to
    // the Interface subobject.
    std::shared_ptr<Interface> typed = std::static_pointer_cast<Impl>(instance);
    return typed;
}

template <class Impl>
void callConstructIfDeclared(Container& container, Impl& instance)
{
    if constexpr (requires { &Impl::construct; }) {
        container.injectInto(instance, &Impl::construct);
    }
}

} // namespace detail

template <class... Interfaces>
template <class Impl, class... Deps, class... Given>
BindingBuilder<Interfaces...>& BindingBuilder<Interfaces...>::to(Given&&... given)
{
    setTarget<Impl>([... given = std::forward<Given>(given)](Container& container) {
        // Braced initialisation resolves the dependencies left to right.
        std::tuple<std::shared_ptr<Deps>...> dependencies{container.resolve<Deps>()...};
        std::shared_ptr<Impl> instance =
            std::apply([&](auto&... dependency) { return std::make_shared<Impl>(dependency..., given...); },
                       dependencies);
        detail::callConstructIfDeclared(container, *instance);
        return std::static_pointer_cast<void>(instance);
    });
    return *this;
}

template <class... Interfaces>
template <class... Deps>
BindingBuilder<Interfaces...>& BindingBuilder<Interfaces...>::toSelf()
{
    static_assert(sizeof...(Interfaces) == 1, "a self binding names only the concrete type");
    using Self = std::tuple_element_t<0, std::tuple<Interfaces...>>;
    return to<Self, Deps...>();
}

template <class... Interfaces>
template <class Factory>
BindingBuilder<Interfaces...>& BindingBuilder<Interfaces...>::toFactory(Factory factory)
{
    using Result = std::invoke_result_t<Factory&, Container&>;
    using Impl = typename Result::element_type;
    static_assert(std::is_same_v<Result, std::shared_ptr<Impl>>, "a factory returns a std::shared_ptr");
    setTarget<Impl>([factory = std::move(factory)](Container& container) mutable {
        return std::static_pointer_cast<void>(factory(container));
    });
    return *this;
}

template <class... Interfaces>
template <class Impl>
BindingBuilder<Interfaces...>& BindingBuilder<Interfaces...>::toInstance(std::shared_ptr<Impl> instance)
{
    if (!instance) {
        throw ContainerError("the instance bound to " + typeName<Impl>() + " is null");
    }
    setTarget<Impl>(
        [instance = std::move(instance)](Container&) { return std::static_pointer_cast<void>(instance); });
    return *this;
}

template <class... Interfaces>
template <class Impl>
BindingBuilder<Interfaces...>& BindingBuilder<Interfaces...>::toTemplateComponent(std::string templatePath)
{
    setTarget<Impl>([templatePath = std::move(templatePath)](Container& container) {
        // Any component that is an Impl, or implements it, will do.
        const TemplateComponentMatch match{
            typeid(Impl), [](Handled& candidate) -> void* { return dynamic_cast<Impl*>(&candidate); }};
        return container.makeTemplateComponent(templatePath, match, typeName<Impl>());
    });
    return *this;
}

template <class... Interfaces>
BindingBuilder<Interfaces...>& BindingBuilder<Interfaces...>::eager()
{
    container_.setEager(index_, true);
    return *this;
}

template <class... Interfaces>
BindingBuilder<Interfaces...>& BindingBuilder<Interfaces...>::lazy()
{
    container_.setEager(index_, false);
    return *this;
}

template <class... Interfaces>
template <class Impl>
void BindingBuilder<Interfaces...>::setTarget(Container::Maker&& make)
{
    static_assert((std::is_convertible_v<Impl*, Interfaces*> && ...),
                  "the bound type must be a public base of the target type");
    container_.setTarget(index_, typeName<Impl>(), std::move(make),
                         {&detail::castToInterface<Impl, Interfaces>...});
}

} // namespace engine
