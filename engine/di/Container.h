#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Handled.h"
#include "engine/base/Resolver.h"
#include "engine/di/TypeName.h"

namespace engine {

// A binding that cannot be made or resolved: unbound, bound several times
// where one was asked for, a cycle, a missing template. The message names
// the types (and the template path) concerned.
class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The component a template binding asks for: its class, and a cast that
// gives the address of that class (or of an interface it implements) in a
// candidate, or null when the candidate is none.
struct TemplateComponentMatch {
    std::type_index type;
    std::function<void*(Handled&)> cast;
};

// Instantiates `templatePath` as a survivor under the context root, injects
// all its components and returns the first component the match accepts,
// addressed as the match's type. The scene owns the component: the pointer
// returned must not own it. Null or a throw means the template or its
// component is missing.
using TemplateComponentFactory = std::function<std::shared_ptr<void>(
    const std::string& templatePath, const TemplateComponentMatch& match, const std::string& typeName)>;

template <class... Interfaces>
class BindingBuilder;

// The dependency-injection container of the application context. Every
// binding is one instance, made at the first request (lazy) or when the
// context is built (eager), and kept for the container's life. One binding
// may serve several interfaces; several bindings of one interface form an
// ordered list. Used from the main thread only.
class Container : public Resolver {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    // Binding. The returned builder names the target: to, toSelf, toFactory,
    // toInstance or toTemplateComponent; then eager() or lazy() (the default).
    template <class... Interfaces>
    BindingBuilder<Interfaces...> bind();
    // The concrete type bound as itself, built from the bindings of Deps.
    template <class Impl, class... Deps>
    BindingBuilder<Impl> bindSelf();

    // Resolution. resolve throws ContainerError when `I` is unbound, tryResolve
    // gives null then; both throw when `I` has several bindings.
    template <class I>
    std::shared_ptr<I> resolve();
    template <class I>
    std::shared_ptr<I> tryResolve();
    // Every binding of `I` in binding order; empty when unbound.
    template <class I>
    std::vector<std::shared_ptr<I>> resolveAll();
    template <class I>
    bool hasBinding() const;

    // Calls `method` on `object` with each argument resolved: a
    // std::shared_ptr<X> argument from the single binding of X, a
    // std::vector<std::shared_ptr<X>> from the list of X. Plain-class bindings
    // call their class's `construct` this way; factories may call it too.
    template <class Object, class Owner, class... Args>
    void injectInto(Object& object, void (Owner::*method)(Args...));

    // Type-erased forms, for the component registry and other callers that
    // know a type only at run time.
    std::shared_ptr<void> resolveErased(std::type_index type, const std::string& typeName,
                                        bool optional) override;
    std::vector<std::shared_ptr<void>> resolveAllErased(std::type_index type,
                                                        const std::string& typeName) override;
    bool hasBindingErased(std::type_index type) const;

    // Context building.
    void setTemplateFactory(TemplateComponentFactory factory);
    // Makes every eager binding not made yet, in binding order. A binding
    // left without a target is an error here, so the slip shows at start-up.
    void createEagerInstances();
    // Keeps `owner` (an installer whose factories refer to it) alive as long
    // as the container; released after every instance.
    void keepAlive(std::shared_ptr<void> owner);

    std::size_t bindingCount() const { return bindings_.size(); }

private:
    template <class... Interfaces>
    friend class BindingBuilder;

    // Gives a pointer addressing the binding's implementation type.
    using Maker = std::function<std::shared_ptr<void>(Container&)>;
    // Turns the implementation pointer into one addressing an interface.
    using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

    enum class State { NotMade, Making, Made };

    struct Binding {
        std::vector<std::type_index> interfaces;
        std::vector<std::string> interfaceNames;
        std::vector<Caster> casters; // parallel to interfaces
        std::string implName;
        Maker make;
        bool eager = false;
        State state = State::NotMade;
        std::shared_ptr<void> instance;
    };

    // One entry per binding being made, innermost last: the binding and the
    // type it was asked for as, so a cycle or a missing dependency names the
    // whole chain.
    struct MakingEntry {
        std::size_t binding;
        std::string requestedAs;
    };

    std::size_t addBinding(std::vector<std::type_index> interfaces, std::vector<std::string> names);
    void setTarget(std::size_t index, std::string implName, Maker make, std::vector<Caster> casters);
    void setEager(std::size_t index, bool eager);
    std::shared_ptr<void> instanceOf(std::size_t index, std::type_index type, const std::string& typeName);
    void make(std::size_t index, const std::string& requestedAs);
    std::shared_ptr<void> makeTemplateComponent(const std::string& templatePath,
                                                const TemplateComponentMatch& match,
                                                const std::string& componentName);
    std::string describe(const Binding& binding) const;
    std::string chainSuffix() const;

    // Declared first so it is released last, after the instances.
    std::vector<std::shared_ptr<void>> keptAlive_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<std::size_t>> byInterface_;
    std::vector<MakingEntry> making_;
    std::vector<std::size_t> creationOrder_;
    TemplateComponentFactory templateFactory_;
};

} // namespace engine

#include "engine/di/BindingBuilder.h"

namespace engine {

namespace detail {

// How injectInto fills one argument of a method.
template <class Arg>
struct InjectedArgument {
    static_assert(sizeof(Arg) == 0,
                  "an injected argument is std::shared_ptr<X> or std::vector<std::shared_ptr<X>>");
};

template <class X>
struct InjectedArgument<std::shared_ptr<X>> {
    static std::shared_ptr<X> get(Container& container) { return container.resolve<X>(); }
};

template <class X>
struct InjectedArgument<std::vector<std::shared_ptr<X>>> {
    static std::vector<std::shared_ptr<X>> get(Container& container) { return container.resolveAll<X>(); }
};

} // namespace detail

template <class... Interfaces>
BindingBuilder<Interfaces...> Container::bind()
{
    const std::size_t index =
        addBinding({std::type_index(typeid(Interfaces))...}, {typeName<Interfaces>()...});
    return BindingBuilder<Interfaces...>(*this, index);
}

template <class Impl, class... Deps>
BindingBuilder<Impl> Container::bindSelf()
{
    BindingBuilder<Impl> builder = bind<Impl>();
    builder.template toSelf<Deps...>();
    return builder;
}

template <class I>
std::shared_ptr<I> Container::resolve()
{
    return std::static_pointer_cast<I>(resolveErased(typeid(I), typeName<I>(), false));
}

template <class I>
std::shared_ptr<I> Container::tryResolve()
{
    return std::static_pointer_cast<I>(resolveErased(typeid(I), typeName<I>(), true));
}

template <class I>
std::vector<std::shared_ptr<I>> Container::resolveAll()
{
    std::vector<std::shared_ptr<I>> typed;
    for (std::shared_ptr<void>& instance : resolveAllErased(typeid(I), typeName<I>())) {
        typed.push_back(std::static_pointer_cast<I>(std::move(instance)));
    }
    return typed;
}

template <class I>
bool Container::hasBinding() const
{
    return hasBindingErased(typeid(I));
}

template <class Object, class Owner, class... Args>
void Container::injectInto(Object& object, void (Owner::*method)(Args...))
{
    static_assert(std::is_base_of_v<Owner, Object>, "the method belongs to another class");
    // Braced initialisation resolves the arguments left to right, so lazy
    // dependencies are made in the order the method lists them.
    std::tuple<std::remove_cvref_t<Args>...> arguments{
        detail::InjectedArgument<std::remove_cvref_t<Args>>::get(*this)...};
    std::apply([&](auto&... argument) { (object.*method)(std::move(argument)...); }, arguments);
}

} // namespace engine
