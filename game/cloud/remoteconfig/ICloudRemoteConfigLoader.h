#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/di/TypeName.h"

// Reads one remote-configuration value by name as a string, bool, double,
// 32-bit or 64-bit integer: true with the value, or false with the type's
// default (a missing or unreadable value, each an error line naming it).
// Any other type is an invalid operation (std::logic_error).
class ICloudRemoteConfigLoader {
public:
    virtual ~ICloudRemoteConfigLoader() = default;

    template <class T>
    bool TryLoadValue(const std::string& parameterName, T& value)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return TryLoadString(parameterName, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return TryLoadBool(parameterName, value);
        } else if constexpr (std::is_same_v<T, double>) {
            return TryLoadDouble(parameterName, value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return TryLoadInt(parameterName, value);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return TryLoadInt64(parameterName, value);
        } else {
            throw std::logic_error("El tipo " + engine::typeName(typeid(T)) + " no es soportado.");
        }
    }

protected:
    virtual bool TryLoadString(const std::string& parameterName, std::string& value) = 0;
    virtual bool TryLoadBool(const std::string& parameterName, bool& value) = 0;
    virtual bool TryLoadDouble(const std::string& parameterName, double& value) = 0;
    virtual bool TryLoadInt(const std::string& parameterName, std::int32_t& value) = 0;
    virtual bool TryLoadInt64(const std::string& parameterName, std::int64_t& value) = 0;
};
