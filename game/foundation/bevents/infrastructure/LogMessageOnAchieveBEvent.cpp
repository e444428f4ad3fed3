/*
 * Logs the message at info level together with its object's path, which tells apart components
 * that share the same text.
 */
#include "game/foundation/bevents/infrastructure/LogMessageOnAchieveBEvent.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"

void LogMessageOnAchieveBEvent::describe(engine::TypeBuilder<LogMessageOnAchieveBEvent>& type)
{
    type.base<OnAchieveBEvent>("OnAchieveBEvent").field("message", &LogMessageOnAchieveBEvent::message);
}

void LogMessageOnAchieveBEvent::OnAchieve()
{
    engine::Log::info(message, object().path());
}
