/*
 * Turns log calls into engine log lines. Log and LogWithTitle look their colour up in the authored
 * table through GetColor and apply it with StringExtension, while warnings and errors go out as
 * plain text. All four test logEnabled first, so a disabled logger drops errors too and builds no
 * strings.
 */
#include "game/foundation/utils/logger/BLogger.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/utils/extensions/StringExtension.h"

namespace {

int channelByte(float channel)
{
    return engine::roundToInt(static_cast<double>(std::clamp(channel, 0.0f, 1.0f)) * 255.0);
}

std::string contextOf(const engine::Object* context)
{
    return context ? context->path() : std::string();
}

} // namespace

void BLogger::describe(engine::TypeBuilder<BLogger>& type)
{
    type.field("colors", &BLogger::colors).field("logEnabled", &BLogger::logEnabled);
}

std::string BLogger::GetColor(LoggerColor _color) const
{
    const auto found = std::find_if(colors.begin(), colors.end(), [_color](const LoggerColorData& entry) {
        return entry.colorName == _color;
    });
    if (found == colors.end()) {
        return defaultColor;
    }
    // Holds "#", three pairs and the terminator; alpha is left out. Channels 1, 0.2 and 0 give
    // "#FF3300".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channelByte(found->color.r),
                  channelByte(found->color.g), channelByte(found->color.b));
    return text;
}

void BLogger::Log(const std::string& _output, LoggerColor color, const engine::Object* context)
{
    if (!logEnabled) {
        return;
    }
    engine::Log::info(StringExtension::Color(_output, GetColor(color)), contextOf(context));
}

void BLogger::LogWithTitle(const std::string& title, const std::string& _output, LoggerColor color,
                           const engine::Object* context)
{
    if (!logEnabled) {
        return;
    }
    const std::string c = GetColor(color);
    // Title and text are coloured separately, so the " : " between them stays outside both.
    const std::string heading =
        StringExtension::Color(StringExtension::Size(StringExtension::Bold(title), 12), c);
    engine::Log::info(heading + " : " + StringExtension::Color(_output, c), contextOf(context));
}

void BLogger::LogWarning(const std::string& _output)
{
    if (logEnabled) {
        engine::Log::warning(_output);
    }
}

void BLogger::LogError(const std::string& _output)
{
    if (logEnabled) {
        engine::Log::error(_output);
    }
}
