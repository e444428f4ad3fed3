#pragma once

#include <array>
#include <string_view>

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"

// The colours a live-ops service may give its log lines.
enum class LoggerColor { WHITE = 0, YELLOW = 1, BLUE = 2, GREEN = 3, RED = 4 };

// One authored colour of the logger.
struct LoggerColorData {
    LoggerColor colorName = LoggerColor::WHITE;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

namespace engine {

template <>
struct EnumNames<LoggerColor> {
    static constexpr EnumName<LoggerColor> names[]{
        {LoggerColor::WHITE, "WHITE"}, {LoggerColor::YELLOW, "YELLOW"}, {LoggerColor::BLUE, "BLUE"},
        {LoggerColor::GREEN, "GREEN"}, {LoggerColor::RED, "RED"},
    };
};

// Authored as {"colorName": "YELLOW" (or its number), "color": [r, g, b, a]}.
template <>
struct FieldCodec<LoggerColorData> {
    static void assign(LoggerColorData& target, const Json& value, FieldReader& reader);
};

} // namespace engine
