#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/FieldReader.h"

// How one parameter value is written in JSON and read back: ints and longs
// as whole numbers, bools as true or false, texts as strings, floats as the
// shortest number that reads back to the same float ("NaN", "Infinity" and
// "-Infinity" as strings, which JSON has no number for). A read of another
// kind, or out of the type's range, gives none.
template <class T>
struct LocalValueJson;

template <>
struct LocalValueJson<int> {
    static constexpr const char* kName = "int";
    static engine::Json write(int value) { return value; }
    static std::optional<int> read(const engine::Json& json);
};

template <>
struct LocalValueJson<bool> {
    static constexpr const char* kName = "bool";
    static engine::Json write(bool value) { return value; }
    static std::optional<bool> read(const engine::Json& json);
};

template <>
struct LocalValueJson<std::int64_t> {
    static constexpr const char* kName = "long";
    static engine::Json write(std::int64_t value) { return value; }
    static std::optional<std::int64_t> read(const engine::Json& json);
};

template <>
struct LocalValueJson<std::string> {
    static constexpr const char* kName = "string";
    static engine::Json write(const std::string& value) { return value; }
    static std::optional<std::string> read(const engine::Json& json);
};

template <>
struct LocalValueJson<float> {
    static constexpr const char* kName = "float";
    static engine::Json write(float value);
    static std::optional<float> read(const engine::Json& json);
};
