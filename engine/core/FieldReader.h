/*
 * Converts authored JSON values into typed component fields. FieldCodec is specialised per field
 * type, and each assign checks the JSON's kind, reports a mismatch through the FieldReader and
 * otherwise writes the target. Composite codecs build on the simpler ones, so a list of enums
 * needs no code of its own. Most values are complete when assign returns, but a Ref is filled in
 * two steps: the id is read at once, and the object is looked up in a deferred fixup when the
 * whole batch exists.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Only declared here. Code that instantiates the codec for a component Ref needs the full
// definition of Component, because the fixup uses dynamic_cast.
class Object;
class Component;
class Template;

// What a field setter may ask of the loader that is filling a batch.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    // Throws the load error naming the file, object, component and field.
    [[noreturn]] virtual void fail(const std::string& problem) const = 0;
    // Runs `fixup` once every object of the batch exists (references).
    virtual void defer(std::function<void()> fixup) = 0;
    // The object of the batch with that id; only valid inside a fixup.
    virtual Object* objectWithId(int id) const = 0;
    // A template by content path, loaded once and shared.
    virtual std::shared_ptr<const Template> loadTemplate(const std::string& path) = 0;
};

// Left undefined on purpose of the lookup: a field whose type has no specialisation fails to
// compile instead of being skipped at load time.
template <class T>
struct FieldCodec;

namespace detail {

// Tells at compile time whether a field type is a Ref, whatever it refers to.
template <class T>
struct IsRef : std::false_type {
};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
};

float readNumber(const Json& value, FieldReader& reader);
std::array<float, 4> readFloats(const Json& value, std::size_t count, FieldReader& reader);
int referenceId(const Json& value, FieldReader& reader);
std::string referenceComponent(const Json& value);
Component* componentOn(Object& object, const std::string& typeName,
                       const std::function<Component*(Component&)>& matches);

} // namespace detail

// Only JSON true and false are accepted; 0, 1 and "true" are errors.
template <>
struct FieldCodec<bool> {
    static void assign(bool& target, const Json& value, FieldReader& reader)
    {
        if (!value.is_boolean()) {
            reader.fail("expected true or false");
        }
        target = value.get<bool>();
    }
};

// A number written with a fraction part is a float in JSON terms, so 3.0 is refused here although
// it is whole.
template <>
struct FieldCodec<int> {
    static void assign(int& target, const Json& value, FieldReader& reader)
    {
        if (!value.is_number_integer()) {
            reader.fail("expected a whole number");
        }
        target = value.get<int>();
    }
};

template <>
struct FieldCodec<std::int64_t> {
    static void assign(std::int64_t& target, const Json& value, FieldReader& reader)
    {
        if (!value.is_number_integer()) {
            reader.fail("expected a whole number");
        }
        target = value.get<std::int64_t>();
    }
};

// Unlike the integer codecs, this takes both 3 and 3.5.
template <>
struct FieldCodec<float> {
    static void assign(float& target, const Json& value, FieldReader& reader)
    {
        target = detail::readNumber(value, reader);
    }
};

template <>
struct FieldCodec<double> {
    static void assign(double& target, const Json& value, FieldReader& reader)
    {
        if (!value.is_number()) {
            reader.fail("expected a number");
        }
        target = value.get<double>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void assign(std::string& target, const Json& value, FieldReader& reader)
    {
        if (!value.is_string()) {
            reader.fail("expected a text");
        }
        target = value.get<std::string>();
    }
};

template <>
struct FieldCodec<Vector2> {
    static void assign(Vector2& target, const Json& value, FieldReader& reader)
    {
        const auto v = detail::readFloats(value, 2, reader);
        target = {v[0], v[1]};
    }
};

template <>
struct FieldCodec<Vector3> {
    static void assign(Vector3& target, const Json& value, FieldReader& reader)
    {
        const auto v = detail::readFloats(value, 3, reader);
        target = {v[0], v[1], v[2]};
    }
};

// Rotations are authored as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quaternion> {
    static void assign(Quaternion& target, const Json& value, FieldReader& reader)
    {
        const auto v = detail::readFloats(value, 3, reader);
        // The three angles are converted once at load, so the field holds only the resulting
        // quaternion.
        target = math::fromEuler({v[0], v[1], v[2]});
    }
};

// Colours are [r, g, b] or [r, g, b, a], each 0-1.
template <>
struct FieldCodec<Color> {
    static void assign(Color& target, const Json& value, FieldReader& reader)
    {
        // Anything but a list of three is checked as a list of four, so a list of five fails with
        // "expected a list of 4 numbers".
        const std::size_t count = value.is_array() && value.size() == 3 ? 3 : 4;
        const auto v = detail::readFloats(value, count, reader);
        // [1, 0.5, 0] gets alpha 1, fully opaque; [1, 0.5, 0, 0.2] keeps its own 0.2.
        target = {v[0], v[1], v[2], count == 4 ? v[3] : 1.0f};
    }
};

// Enums by number, or by name where the enum has names (EnumNames); a
// named enum takes only the numbers and names of its table.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void assign(E& target, const Json& value, FieldReader& reader)
    {
        // Decided at compile time by whether the enum has a names table. If the table holds values
        // 0 and 2, then 1 is refused and the error lists the valid names. An enum without a table
        // takes an integer as it is, and text falls through to the failure at the end.
        if constexpr (NamedEnum<E>) {
            if (value.is_number_integer()) {
                // Read as long long, the type enumFromNumber compares in, so the number is not
                // narrowed before the lookup.
                const auto number = value.get<long long>();
                const std::optional<E> found = enumFromNumber<E>(number);
                if (!found) {
                    reader.fail("no value " + std::to_string(number) + " (one of " + enumNameList<E>() + ")");
                }
                target = *found;
                return;
            }
            if (value.is_string()) {
                const auto text = value.get<std::string>();
                const std::optional<E> found = enumFromName<E>(text);
                if (!found) {
                    reader.fail("unknown value \"" + text + "\"");
                }
                target = *found;
                return;
            }
        } else if (value.is_number_integer()) {
            target = static_cast<E>(value.get<int>());
            return;
        }
        // Reached only for JSON of the wrong kind; the accepted cases have returned above.
        reader.fail("expected an enum value");
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void assign(std::vector<T>& target, const Json& value, FieldReader& reader)
    {
        if (!value.is_array()) {
            reader.fail("expected a list");
        }
        // Sized once, so fixups of reference elements keep valid addresses.
        target.clear();
        // The old elements were cleared first, so each one starts from its default value and
        // nothing from an earlier list shows through. Growing the vector element by element could
        // move it and leave the fixups with stale addresses.
        target.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldCodec<T>::assign(target[i], value[i], reader);
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void assign(std::optional<T>& target, const Json& value, FieldReader& reader)
    {
        if (value.is_null()) {
            target.reset();
            return;
        }
        T inner{};
        FieldCodec<T>::assign(inner, value, reader);
        target = std::move(inner);
    }
};

// References to objects and components of the same batch: {"ref": id} or
// {"ref": id, "component": "Type"}; null for none.
template <class T>
struct FieldCodec<Ref<T>> {
    // The JSON's form is checked at once, but whether the object exists is known only in the
    // fixup, so a reference may point to an object that appears later in the file.
    static void assign(Ref<T>& target, const Json& value, FieldReader& reader)
    {
        // Until the fixup runs, the field holds an empty reference, not an earlier value.
        target = {};
        if (value.is_null()) {
            return;
        }
        const int id = detail::referenceId(value, reader);
        const std::string componentName = detail::referenceComponent(value);
        // The fixup keeps the addresses of the field and the reader, so both must stay in place
        // until it has run. The id and component name are locals of this call and are therefore
        // copied.
        reader.defer([&target, &reader, id, componentName] {
            Object* object = reader.objectWithId(id);
            if (!object) {
                reader.fail("no object with id " + std::to_string(id) + " in this file");
            }
            // A reference to an Object takes the object itself and does not use the component
            // name.
            if constexpr (std::is_same_v<T, Object>) {
                target = Ref<Object>{*object};
            } else {
                // The cast in the matcher makes the search pass over components of other types.
                // Without a name, the first component that is a T wins; with one, the type name
                // must match as well.
                Component* found = detail::componentOn(
                    *object, componentName, [](Component& c) -> Component* { return dynamic_cast<T*>(&c); });
                // The search returns a Component pointer, so it is cast once more to get the T
                // that the Ref needs.
                T* typed = found ? dynamic_cast<T*>(found) : nullptr;
                if (!typed) {
                    reader.fail("object " + std::to_string(id) + " has no matching component" +
                                (componentName.empty() ? std::string{} : " '" + componentName + "'"));
                }
                target = Ref<T>{*typed};
            }
        });
    }
};

// A template reference: {"template": "templates/x.json"}.
template <>
struct FieldCodec<std::shared_ptr<const Template>> {
    // Defined in FieldReader.cpp, next to the other codec code that needs no template parameter.
    static void assign(std::shared_ptr<const Template>& target, const Json& value, FieldReader& reader);
};

} // namespace engine
