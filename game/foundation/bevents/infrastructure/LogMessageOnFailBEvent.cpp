/*
 * Logs a text on failure; the failure callback brings no payload, so the text comes from the
 * component's own `message` field.
 */
#include "game/foundation/bevents/infrastructure/LogMessageOnFailBEvent.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"

void LogMessageOnFailBEvent::describe(engine::TypeBuilder<LogMessageOnFailBEvent>& type)
{
    type.base<OnFailBEvent>("OnFailBEvent").field("message", &LogMessageOnFailBEvent::message);
}

void LogMessageOnFailBEvent::OnFail()
{
    engine::Log::info(message, object().path());
}
