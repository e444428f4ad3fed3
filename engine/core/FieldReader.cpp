/*
 * Holds the parts of the field codecs that do not depend on the field's type: number and list
 * checks, the parsing of references and the search for a component on an object. Bad input ends in
 * reader.fail, which throws, so the code after each check can rely on the JSON's shape.
 */
#include "engine/core/FieldReader.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
namespace detail {

// Whole numbers are accepted too: 3 is read as 3.0f.
float readNumber(const Json& value, FieldReader& reader)
{
    if (!value.is_number()) {
        reader.fail("expected a number");
    }
    return value.get<float>();
}

// The count must be at most 4, the size of the array; slots beyond it stay 0.
std::array<float, 4> readFloats(const Json& value, std::size_t count, FieldReader& reader)
{
    if (!value.is_array() || value.size() != count) {
        reader.fail("expected a list of " + std::to_string(count) + " numbers");
    }
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        numbers[i] = readNumber(value[i], reader);
    }
    return numbers;
}

int referenceId(const Json& value, FieldReader& reader)
{
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_number_integer()) {
        reader.fail("expected a reference {\"ref\": id} or null");
    }
    // Unknown keys are an error, so a misspelt "component" is reported instead of being ignored.
    for (const auto& [key, member] : value.items()) {
        if (key != "ref" && key != "component") {
            reader.fail("unknown reference key \"" + key + "\"");
        }
        if (key == "component" && !member.is_string()) {
            reader.fail("a reference's \"component\" must be a type name");
        }
    }
    return value["ref"].get<int>();
}

// Call after referenceId, which has checked that "component" is a string if present.
std::string referenceComponent(const Json& value)
{
    return value.contains("component") ? value["component"].get<std::string>() : std::string{};
}

// Returns the first match in component order; an empty type name leaves the choice to `matches`
// alone.
Component* componentOn(Object& object, const std::string& typeName,
                       const std::function<Component*(Component&)>& matches)
{
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.componentAt(i);
        if ((typeName.empty() || component.type().name == typeName) && matches(component)) {
            return &component;
        }
    }
    return nullptr;
}

} // namespace detail

void FieldCodec<std::shared_ptr<const Template>>::assign(std::shared_ptr<const Template>& target,
                                                         const Json& value, FieldReader& reader)
{
    if (value.is_null()) {
        target.reset();
        return;
    }
    // Exactly one key is allowed, so extra members are reported.
    if (!value.is_object() || value.size() != 1 || !value.contains("template") ||
        !value["template"].is_string()) {
        reader.fail("expected a template reference {\"template\": path} or null");
    }
    target = reader.loadTemplate(value["template"].get<std::string>());
}

} // namespace engine
