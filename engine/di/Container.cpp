/*
 * Stores bindings, makes their instances on demand and hands each out as the interface it was
 * asked for. Bindings sit in one growing list and are known by their index; a second table maps an
 * interface type to the indices that serve it. A request goes from that table through instanceOf
 * to make, whose maker may resolve further types and so re-enter the container. The stack of
 * bindings in progress reveals cycles and supplies the chain quoted in errors. Finished instances
 * are recorded in order, which the destructor walks backwards.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

std::string joined(const std::vector<std::string>& names, const char* separator)
{
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) {
            text += separator;
        }
        text += name;
    }
    return text;
}

} // namespace

Container::~Container()
{
    // Later instances may use earlier ones until they go, so they are
    // released in the reverse of the order they were made in.
    for (auto index = creationOrder_.rbegin(); index != creationOrder_.rend(); ++index) {
        // When A needs B, B is finished first and the order is [B, A], so A is let go before B.
        // This drops only the container's share; an instance held elsewhere lives on.
        bindings_[*index]->instance.reset();
    }
}

// `optional` excuses a missing binding only. Several bindings, a cycle or a failing maker still
// throw.
std::shared_ptr<void> Container::resolveErased(std::type_index type, const std::string& typeName,
                                               bool optional)
{
    const auto found = byInterface_.find(type);
    if (found == byInterface_.end()) {
        if (optional) {
            return nullptr;
        }
        throw ContainerError("no binding for " + typeName + chainSuffix());
    }
    const std::vector<std::size_t>& indices = found->second;
    if (indices.size() > 1) {
        throw ContainerError(typeName + " has " + std::to_string(indices.size()) +
                             " bindings; resolve it as a list" + chainSuffix());
    }
    return instanceOf(indices.front(), type, typeName);
}

std::vector<std::shared_ptr<void>> Container::resolveAllErased(std::type_index type,
                                                               const std::string& typeName)
{
    std::vector<std::shared_ptr<void>> instances;
    const auto found = byInterface_.find(type);
    if (found == byInterface_.end()) {
        return instances;
    }
    // Copied: a maker may bind the same interface again, growing this list.
    const std::vector<std::size_t> indices = found->second;
    for (const std::size_t index : indices) {
        // One failing binding ends the whole call with its error, though instances already made
        // stay made for later requests.
        instances.push_back(instanceOf(index, type, typeName));
    }
    return instances;
}

// Tells only that a binding was declared; it may still lack a target.
bool Container::hasBindingErased(std::type_index type) const
{
    return byInterface_.contains(type);
}

void Container::setTemplateFactory(TemplateComponentFactory factory)
{
    templateFactory_ = std::move(factory);
}

void Container::createEagerInstances()
{
    // Lazy bindings are checked as well, and all of them before the first eager instance is made.
    for (const std::unique_ptr<Binding>& binding : bindings_) {
        if (!binding->make) {
            throw ContainerError("the binding of " + describe(*binding) + " has no target");
        }
    }
    // A maker may add bindings and so reallocate bindings_, hence the index and the size read anew
    // each round. The reference below stays good because each Binding is its own heap object.
    // Eager bindings added on the way are made too.
    for (std::size_t index = 0; index < bindings_.size(); ++index) {
        Binding& binding = *bindings_[index];
        // An earlier instance may already have pulled this one in as a dependency.
        if (binding.eager && binding.state == State::NotMade) {
            make(index, binding.interfaceNames.front());
        }
    }
}

void Container::keepAlive(std::shared_ptr<void> owner)
{
    keptAlive_.push_back(std::move(owner));
}

std::size_t Container::addBinding(std::vector<std::type_index> interfaces, std::vector<std::string> names)
{
    // The position is the binding's lasting identity: builders, byInterface_, making_ and
    // creationOrder_ all refer to it, so entries must never be removed or reordered.
    const std::size_t index = bindings_.size();
    auto binding = std::make_unique<Binding>();
    binding->interfaces = std::move(interfaces);
    binding->interfaceNames = std::move(names);
    for (const std::type_index& type : binding->interfaces) {
        std::vector<std::size_t>& indices = byInterface_[type];
        // bind<I, I>() names I once.
        if (indices.empty() || indices.back() != index) {
            indices.push_back(index);
        }
    }
    bindings_.push_back(std::move(binding));
    return index;
}

void Container::setTarget(std::size_t index, std::string implName, Maker make, std::vector<Caster> casters)
{
    Binding& binding = *bindings_[index];
    // A maker marks the target as set, so a second to, toFactory or the like on one binding is
    // refused and the first target stays.
    if (binding.make) {
        throw ContainerError("the binding of " + describe(binding) + " already has a target");
    }
    binding.implName = std::move(implName);
    binding.make = std::move(make);
    binding.casters = std::move(casters);
}

void Container::setEager(std::size_t index, bool eager)
{
    bindings_[index]->eager = eager;
}

std::shared_ptr<void> Container::instanceOf(std::size_t index, std::type_index type,
                                            const std::string& typeName)
{
    const Binding& binding = *bindings_[index];
    if (binding.state != State::Made) {
        make(index, typeName);
    }
    // The type is found because byInterface_ was filled from this same list. Its position picks
    // the caster: for bind<A, B>, a request for B gives position 1 and casters[1], which turns the
    // implementation pointer into one addressing B.
    const auto position = std::find(binding.interfaces.begin(), binding.interfaces.end(), type);
    return binding.casters[static_cast<std::size_t>(position - binding.interfaces.begin())](binding.instance);
}

// Moves a binding from NotMade through Making to Made, or back to NotMade on failure. Meeting
// Making on entry means the maker has, directly or through others, asked for its own binding.
void Container::make(std::size_t index, const std::string& requestedAs)
{
    Binding& binding = *bindings_[index];
    if (binding.state == State::Making) {
        std::vector<std::string> chain;
        // The chain starts at the first entry for this binding, leaving out what merely led to the
        // cycle. If A needs B, B needs C and C needs B, making_ holds A, B, C and the message
        // reads "B -> C -> B".
        auto entry = std::find_if(making_.begin(), making_.end(),
                                  [index](const MakingEntry& making) { return making.binding == index; });
        for (; entry != making_.end(); ++entry) {
            chain.push_back(entry->requestedAs);
        }
        chain.push_back(requestedAs);
        throw ContainerError("dependency cycle: " + joined(chain, " -> "));
    }
    if (!binding.make) {
        throw ContainerError("the binding of " + describe(binding) + " has no target" + chainSuffix());
    }

    // The binding stays unmade when its maker throws, so the error repeats
    // on the next request rather than leaving a half-made instance.
    struct MakingScope {
        Container& container;
        std::size_t index;
        bool made = false;
        ~MakingScope()
        {
            // Nested makes have removed their own entries by now, on success or throw, so the last
            // entry is this one.
            container.making_.pop_back();
            if (!made) {
                container.bindings_[index]->state = State::NotMade;
            }
        }
    };
    // Taken before the push, so it names only the bindings that wanted this one and not the
    // binding itself.
    const std::string neededBy = chainSuffix();
    binding.state = State::Making;
    making_.push_back({index, requestedAs});
    MakingScope scope{*this, index};

    std::shared_ptr<void> instance;
    try {
        instance = binding.make(*this);
    } catch (const ContainerError&) {
        // Passed on unchanged, since wrapping it at each level would bury the first cause under
        // one prefix per dependent.
        throw;
    } catch (const std::exception& error) {
        throw ContainerError("making " + describe(binding) + " failed: " + error.what() + neededBy);
    }
    // Without this test the binding would count as made and hand out null on every later request.
    if (!instance) {
        throw ContainerError("the factory of " + describe(binding) + " gave null" + neededBy);
    }
    binding.instance = std::move(instance);
    binding.state = State::Made;
    scope.made = true;
    // Recorded only after the maker returned, so everything it resolved on the way stands earlier
    // in the list.
    creationOrder_.push_back(index);
}

std::shared_ptr<void> Container::makeTemplateComponent(const std::string& templatePath,
                                                       const TemplateComponentMatch& match,
                                                       const std::string& componentName)
{
    // The factory is looked up when the component is made, not when it is bound, so
    // setTemplateFactory may follow the binding but must precede the first request.
    if (!templateFactory_) {
        throw ContainerError("no template factory to make " + componentName + " from template '" +
                             templatePath + "'");
    }
    std::shared_ptr<void> component;
    try {
        component = templateFactory_(templatePath, match, componentName);
    } catch (const std::exception& error) {
        // Any standard exception, a ContainerError included, gains the template path here; make
        // then lets the result through as it is.
        throw ContainerError("template '" + templatePath + "' for " + componentName +
                             " could not be instantiated: " + error.what());
    }
    if (!component) {
        throw ContainerError("template '" + templatePath + "' has no component " + componentName);
    }
    return component;
}

std::string Container::describe(const Binding& binding) const
{
    std::string text = joined(binding.interfaceNames, ", ");
    const bool selfOnly =
        binding.interfaceNames.size() == 1 && binding.interfaceNames.front() == binding.implName;
    if (!binding.implName.empty() && !selfOnly) {
        text += " (" + binding.implName + ")";
    }
    return text;
}

// Empty when nothing is being made; otherwise it brings its own leading space, as in " (while
// making A -> B)", so callers append it directly.
std::string Container::chainSuffix() const
{
    if (making_.empty()) {
        return {};
    }
    std::vector<std::string> chain;
    for (const MakingEntry& entry : making_) {
        chain.push_back(entry.requestedAs);
    }
    return " (while making " + joined(chain, " -> ") + ")";
}

} // namespace engine
