/*
 * Sends each line to the bound logger or, when the pointer is null, to the engine log.
 */
#include "game/cloud/CloudLogLines.h"

#include "engine/base/Log.h"
#include "game/foundation/utils/logger/IBLogger.h"

void CloudLogLines::titled(const std::shared_ptr<IBLogger>& logger, LoggerColor color,
                           const std::string& text, const engine::Object* context)
{
    if (logger) {
        logger->LogWithTitle(kTitle, text, color, context);
    } else {
        // The title is joined to the text here, so "ready" becomes "CLOUD : ready"; the colour and
        // the context object are dropped on this path.
        engine::Log::info(std::string(kTitle) + " : " + text);
    }
}

void CloudLogLines::info(const std::shared_ptr<IBLogger>& logger, const std::string& text)
{
    if (logger) {
        logger->Log(text, LoggerColor::WHITE);
    } else {
        engine::Log::info(text);
    }
}

void CloudLogLines::error(const std::shared_ptr<IBLogger>& logger, const std::string& text)
{
    if (logger) {
        logger->LogError(text);
    } else {
        engine::Log::error(text);
    }
}
