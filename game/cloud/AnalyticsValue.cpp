/*
 * Renders the held alternative as text, choosing the form at compile time for each type the
 * variant can hold.
 */
#include "game/cloud/AnalyticsValue.h"

#include "engine/base/Numbers.h"

std::string AnalyticsValue::text() const
{
    return std::visit(
        [](const auto& value) -> std::string {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<Value, bool>) {
                return engine::boolText(value);
            } else if constexpr (std::is_same_v<Value, std::int64_t>) {
                return std::to_string(value);
            } else {
                // Only double is left here: the constructors have already widened float, so 1.5f
                // and 1.5 reach this line as the same number.
                return engine::numberText(value);
            }
        },
        value_);
}
