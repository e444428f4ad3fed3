#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// A fetched value as the fetch components log it: "True" or "False",
// integers in decimal, texts as they are.
template <class T>
std::string remoteValueLogText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else {
        return value;
    }
}
