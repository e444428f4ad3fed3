#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One value of an analytics event's parameter, or none: a text, a number or
// a truth value, as the caller passed it.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : value_(std::move(text)) {}
    AnalyticsValue(const char* text) : value_(std::string(text)) {}
    AnalyticsValue(double number) : value_(number) {}
    AnalyticsValue(float number) : value_(static_cast<double>(number)) {}
    AnalyticsValue(std::int64_t number) : value_(number) {}
    AnalyticsValue(int number) : value_(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(bool truth) : value_(truth) {}

    bool absent() const { return std::holds_alternative<std::monostate>(value_); }
    // The value's default text form: a text as it is, numbers as the game
    // writes them ("1.5", "42"), "True" or "False"; none gives "".
    std::string text() const;

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    std::variant<std::monostate, std::string, double, std::int64_t, bool> value_;
};

// An event's named parameters, in the order they were given.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
