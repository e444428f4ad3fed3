#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One value of an enum and the name that authored data and log lines give it.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// The names of an enum's values: the one way an enum is given names, for
// fields authored by name and for log lines. Specialise with a `names` table
// of {value, "name"}; values may have holes (a number that is no value) and
// need not be in order:
//
//     template <>
//     struct engine::EnumNames<Fruit> {
//         static constexpr EnumName<Fruit> names[]{{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
//     };
//
// A table that gives one name or one value twice does not compile.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    EnumNames<E>::names;
};

namespace detail {

template <NamedEnum E>
constexpr bool enumNamesAreDistinct()
{
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        for (std::size_t j = i + 1; j < std::size(names); ++j) {
            if (names[i].value == names[j].value || names[i].name == names[j].name) {
                return false;
            }
        }
    }
    return true;
}

template <NamedEnum E>
constexpr void checkEnumNames()
{
    static_assert(enumNamesAreDistinct<E>(), "an enum's names table gives one value or one name twice");
}

} // namespace detail

// The name of a value; none for a number the table does not list.
template <NamedEnum E>
constexpr std::optional<std::string_view> findEnumName(E value)
{
    detail::checkEnumNames<E>();
    for (const EnumName<E>& entry : EnumNames<E>::names) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

// The name of a value as log lines show it: its name, or its number for a
// number the table does not list.
template <NamedEnum E>
std::string enumName(E value)
{
    const std::optional<std::string_view> name = findEnumName(value);
    return name ? std::string(*name) : std::to_string(static_cast<long long>(value));
}

// The value of that name; none for a name the table does not list.
template <NamedEnum E>
constexpr std::optional<E> enumFromName(std::string_view name)
{
    detail::checkEnumNames<E>();
    for (const EnumName<E>& entry : EnumNames<E>::names) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The value of that number; none for a number that is no value of the table.
template <NamedEnum E>
constexpr std::optional<E> enumFromNumber(long long number)
{
    detail::checkEnumNames<E>();
    for (const EnumName<E>& entry : EnumNames<E>::names) {
        if (static_cast<long long>(entry.value) == number) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The names in table order, separated by ", " (for error messages).
template <NamedEnum E>
std::string enumNameList()
{
    std::string list;
    for (const EnumName<E>& entry : EnumNames<E>::names) {
        if (!list.empty()) {
            list += ", ";
        }
        list += entry.name;
    }
    return list;
}

} // namespace engine
