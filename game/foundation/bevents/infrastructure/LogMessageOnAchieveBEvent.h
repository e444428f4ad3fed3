#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/infrastructure/OnAchieveBEvent.h"

// Writes its authored message to the log when its event is achieved.
class LogMessageOnAchieveBEvent final : public OnAchieveBEvent {
public:
    static void describe(engine::TypeBuilder<LogMessageOnAchieveBEvent>& type);

    void OnAchieve() override;

    std::string message;
};
