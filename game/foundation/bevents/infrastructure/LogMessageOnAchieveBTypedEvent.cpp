/*
 * Logs the payload of an achieved text event as the message itself, together with the path of the
 * object that carries the component.
 */
#include "game/foundation/bevents/infrastructure/LogMessageOnAchieveBTypedEvent.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"

void LogMessageOnAchieveBTypedEvent::describe(engine::TypeBuilder<LogMessageOnAchieveBTypedEvent>& type)
{
    type.base<OnAchieveBTypedEvent<std::string>>("OnAchieveBTypedEvent");
}

void LogMessageOnAchieveBTypedEvent::OnAchieve(const std::string& value)
{
    engine::Log::info(value, object().path());
}
